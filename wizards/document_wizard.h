// The document wizard "Document Wizard": a starter page from a title, headings, paragraphs and images.
#pragma once

#include "documents/documents.h"
#include "platform/forms.h"

class Form12 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form12(Documents& documents, QWidget* parent = nullptr);

private:
    Documents& m_documents;
};
