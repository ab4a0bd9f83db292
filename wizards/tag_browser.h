// The tag browser "Tag Browser (All Tags)": tags picked from the tag list files.
#pragma once

#include "documents/documents.h"
#include "platform/forms.h"

class Form3 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form3(Documents& documents, QWidget* parent = nullptr);

private:
    Documents& m_documents;
};
