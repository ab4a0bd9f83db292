#include "editor/configuration_dialog.h"

Form13::Form13(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Corvane32 Configuration"), {3660, 3165, 5145, 3045}, parent,
                     platform::Form::Border::Sizable),
      m_documents(documents)
{
}
