#include "editor/about_box.h"

Form4::Form4(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Form4"), {3735, 3270, 7470, 5940}, parent,
                     platform::Form::Border::Fixed),
      m_documents(documents)
{
}
