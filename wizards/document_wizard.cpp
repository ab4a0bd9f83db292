#include "wizards/document_wizard.h"

Form12::Form12(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Document Wizard"), {3000, 3000, 6000, 4000}, parent,
                     platform::Form::Border::FixedToolWindow),
      m_documents(documents)
{
}
