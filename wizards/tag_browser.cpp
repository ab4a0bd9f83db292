#include "wizards/tag_browser.h"

Form3::Form3(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Tag Browser (All Tags)"), {3030, 2805, 6870, 4665}, parent,
                     platform::Form::Border::Sizable),
      m_documents(documents)
{
}
