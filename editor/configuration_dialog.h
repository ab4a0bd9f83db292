// The configuration dialog "Corvane32 Configuration": home folder, user name, editor font.
#pragma once

#include "documents/documents.h"
#include "platform/forms.h"

class Form13 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form13(Documents& documents, QWidget* parent = nullptr);

private:
    Documents& m_documents;
};
