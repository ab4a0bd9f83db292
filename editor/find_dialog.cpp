#include "editor/find_dialog.h"

Form14::Form14(QWidget* parent) : QWidget(parent, Qt::Dialog) {}

void CheckBracketSyntax() {}
