// A test with a real main window shown, on top of the scripted prompter and temporary drive root,
// and the main window's controls reached by their design names.
#pragma once

#include "documents/document_window.h"
#include "mainwindow/main_window.h"
#include "platform/buttons.h"
#include "platform/status_bar.h"
#include "support/scripted_prompter.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QtGlobal>

#include <memory>

namespace testing_support {

// The main window's child of that design name; a name it does not have ends the test program, as
// a test that reaches for a control that is not there can only crash further on.
template <class T> T* Child(const MDIForm1& main, const char* name)
{
    T* child = main.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("the main window has no %s named %s", T::staticMetaObject.className(), name);
    return child;
}

// A menu item or a toolbar button's command, by design name ("FILESAVE", "ShowTagBrowser").
inline QAction* Command(const MDIForm1& main, const char* name)
{
    return Child<QAction>(main, name);
}

// A toolbar button ("SSCommand1", "Command2") or tag button ("Command3"), looked for on the two
// bars only: a dialog has controls of the same names.
inline QAbstractButton* Button(const MDIForm1& main, const char* name)
{
    const QString wanted = QString::fromLatin1(name);
    for (const char* bar : {"Picture1", "Picture2"}) {
        if (auto* button = Child<QWidget>(main, bar)->findChild<QAbstractButton*>(wanted))
            return button;
    }
    qFatal("the main window has no button named %s", name);
}

inline platform::StatusBar* StatusBar(const MDIForm1& main)
{
    return Child<platform::StatusBar>(main, "StatusBar1");
}

inline QString PaneText(const MDIForm1& main, MDIForm1::Pane pane)
{
    return StatusBar(main)->PaneText(int(pane));
}

// The tag bar's buttons, left to right and row by row, Command3 to Command24.
inline QList<platform::CommandButton*> TagButtons(const MDIForm1& main)
{
    return Child<QWidget>(main, "Picture2")->findChildren<platform::CommandButton*>();
}

class MainWindowTest : public ScriptedTest
{
protected:
    void SetUp() override
    {
        ScriptedTest::SetUp();
        main = std::make_unique<MDIForm1>();
        main->show();
    }
    void TearDown() override
    {
        main.reset();
        ScriptedTest::TearDown();
    }

    Documents& documents() { return main->documents(); }
    Form2* NewDocument() { return documents().NewDocument(); }
    Form2* ActiveDocument() { return documents().ActiveDocument(); }

    QAction* Command(const char* name) { return testing_support::Command(*main, name); }
    QAbstractButton* Button(const char* name) { return testing_support::Button(*main, name); }
    QString PaneText(MDIForm1::Pane pane) { return testing_support::PaneText(*main, pane); }

    // A saved page opened through File > Open: its caption is the path, with no mark.
    Form2* Open(const QString& name, const QByteArray& bytes)
    {
        WriteFile(name, bytes);
        return Open(name);
    }
    Form2* Open(const QString& name)
    {
        prompts->ExpectOpen(RootPath(name));
        Command("FILEOPEN")->trigger();
        return ActiveDocument();
    }

    std::unique_ptr<MDIForm1> main;
};

} // namespace testing_support
