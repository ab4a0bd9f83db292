// Buttons that report the mouse moving over them, for the hover hints.
#pragma once

#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace platform {

// A plain push button with a caption.
class CommandButton final : public QPushButton
{
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr) : QPushButton(caption, parent)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::TabFocus);
        // Enter clicks only the button a form names as its default, never the first one it has.
        setAutoDefault(false);
    }

signals:
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        emit MouseMove();
        QPushButton::mouseMoveEvent(event);
    }
};

// A three-dimensional button showing a picture or a text.
class PictureButton final : public QToolButton
{
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr) : QToolButton(parent)
    {
        setMouseTracking(true);
        setAutoRaise(false);
        setFocusPolicy(Qt::NoFocus);
    }

signals:
    void MouseMove();

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        emit MouseMove();
        QToolButton::mouseMoveEvent(event);
    }
};

} // namespace platform
