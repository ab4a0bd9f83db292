#include "editor/tips_dialog.h"

Form16::Form16(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Did you know..."), {4320, 3015, 6405, 5085}, parent,
                     platform::Form::Border::Fixed),
      m_documents(documents)
{
}
