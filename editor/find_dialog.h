// The find dialog "Find Text", and the bracket check.
#pragma once

#include <QWidget>

class Form14 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form14(QWidget* parent = nullptr);
};

void CheckBracketSyntax();
