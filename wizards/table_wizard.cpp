#include "wizards/table_wizard.h"

Form15::Form15(QWidget* parent) : QWidget(parent, Qt::Dialog) {}
