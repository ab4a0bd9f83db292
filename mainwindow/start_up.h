// A run from its start: the splash window first, then the main window, which this object owns
// once the splash has handed over.
#pragma once

#include "editor/splash_window.h"
#include "mainwindow/main_window.h"

#include <QObject>
#include <QPointer>

#include <memory>

class StartUp final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StartUp)
public:
    // Shows the splash window.
    StartUp();
    ~StartUp() override;

    // The splash until it has handed over, then nullptr.
    Form1* splash() const { return m_splash; }
    // The main window once the splash has handed over, else nullptr.
    MDIForm1* mainWindow() const { return m_main.get(); }

private:
    void handOver();

    QPointer<Form1> m_splash;
    std::unique_ptr<MDIForm1> m_main;
};
