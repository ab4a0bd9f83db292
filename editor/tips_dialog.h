// The tips dialog "Did you know...": one tip picked at random from the tips file.
#pragma once

#include "documents/documents.h"
#include "platform/forms.h"

class Form16 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form16(Documents& documents, QWidget* parent = nullptr);

private:
    Documents& m_documents;
};
