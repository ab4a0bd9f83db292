#include "wizards/image_map_wizard.h"

Form9::Form9(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Image Map Wizard"), {3000, 3000, 6000, 4000}, parent,
                     platform::Form::Border::Fixed),
      m_documents(documents)
{
}
