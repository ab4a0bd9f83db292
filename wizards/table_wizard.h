// The table wizard "Table Wizard".
#pragma once

#include <QWidget>

class Form15 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form15(QWidget* parent = nullptr);
};
