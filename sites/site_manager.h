// The site manager "Site Manager".
#pragma once

#include <QWidget>

class Form5 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);
};
