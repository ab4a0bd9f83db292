#include "wizards/colour_wizard.h"

Form6::Form6(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Color Wizard"), {3000, 3000, 6000, 4000}, parent,
                     platform::Form::Border::Fixed),
      m_documents(documents)
{
}
