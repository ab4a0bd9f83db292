#include "wizards/templates_dialog.h"

Form11::Form11(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Templates"), {2430, 2115, 6930, 4140}, parent,
                     platform::Form::Border::Sizable),
      m_documents(documents)
{
}
