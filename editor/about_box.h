// The about box: a background picture and the credits scrolling upwards.
#pragma once

#include "documents/documents.h"
#include "platform/forms.h"

class Form4 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form4(Documents& documents, QWidget* parent = nullptr);

private:
    Documents& m_documents;
};
