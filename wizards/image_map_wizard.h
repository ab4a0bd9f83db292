// The image map wizard "Image Map Wizard": areas drawn on an image, inserted as a client-side map.
#pragma once

#include "documents/documents.h"
#include "platform/forms.h"

class Form9 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form9(Documents& documents, QWidget* parent = nullptr);

private:
    Documents& m_documents;
};
