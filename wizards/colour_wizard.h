// The colour wizard "Color Wizard": the five colours of a page body as a BODY tag.
#pragma once

#include "documents/documents.h"
#include "platform/forms.h"

class Form6 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form6(Documents& documents, QWidget* parent = nullptr);

private:
    Documents& m_documents;
};
