#include "sites/site_manager.h"

Form5::Form5(QWidget* parent) : QWidget(parent, Qt::Dialog) {}
