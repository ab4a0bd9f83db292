/*
 * Shows a centred picture for two seconds, then signals that the main window can take over. The
 * timer and the close event share one flag, so whichever comes first decides between handing over
 * and quitting.
 */
#include "editor/splash_window.h"

#include "platform/look.h"
#include "platform/pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>

Form1::Form1(QWidget* parent)
    : platform::Form(kSplashCaption, {0, 0, 7470, 5985}, parent, platform::Form::Border::FixedToolWindow),
      Timer1(new QTimer(this))
{
    setWindowIcon(ProgramIcon());
    platform::SetFaceColour(this, platform::DialogGrey());
    CentreSplash();
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &Form1::EndSplash);
    Timer1->start();
}

void Form1::CentreSplash()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Adding the area's origin keeps the splash on its own screen when that screen does not start
    // at 0, 0.
    move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
}

void Form1::EndSplash()
{
    if (m_handedOver)
        return;
    // Set before the signal goes out, so a further tick or a close while it is handled neither
    // hands over again nor quits.
    m_handedOver = true;
    hide();
    emit handOver();
    Timer1->stop();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing the splash before the hand-over ends the run; the main window is never shown.
    event->accept();
    if (!m_handedOver) {
        m_handedOver = true;
        Timer1->stop();
        QCoreApplication::quit();
    }
}

void Form1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), SplashPicture(size()));
}
