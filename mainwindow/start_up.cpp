#include "mainwindow/start_up.h"

StartUp::StartUp() : m_splash(new Form1)
{
    connect(m_splash, &Form1::handOver, this, &StartUp::handOver);
    m_splash->show();
}

StartUp::~StartUp()
{
    delete m_splash.data();
}

void StartUp::handOver()
{
    m_main = std::make_unique<MDIForm1>();
    m_main->showMaximized();
    // The splash is done with once it has handed over; it goes when its tick has returned.
    m_splash->deleteLater();
}
