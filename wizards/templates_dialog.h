// The templates dialog "Templates": a new page from a template with fill-in fields.
#pragma once

#include "documents/documents.h"
#include "platform/forms.h"

class Form11 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form11(Documents& documents, QWidget* parent = nullptr);

private:
    Documents& m_documents;
};
