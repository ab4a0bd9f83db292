#include "editor/splash_window.h"

#include "editor/main_window.h"
#include "editor/toolbar_pictures.h"
#include "platform/forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      Timer1(new QTimer(this))
{
    setWindowTitle(kSplashCaption);
    setWindowIcon(ProgramIcon());
    setFixedSize(platform::Twips(7470), platform::Twips(5985));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(grey);
    setAutoFillBackground(true);
    CentreSplash();
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &Form1::EndSplash);
    Timer1->start();
}

Form1::~Form1()
{
    delete m_main;
}

MDIForm1* Form1::MainWindow() const
{
    return m_main;
}

void Form1::CentreSplash()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
}

void Form1::EndSplash()
{
    if (m_handedOver)
        return;
    m_handedOver = true;
    hide();
    m_main = new MDIForm1;
    m_main->showMaximized();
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
