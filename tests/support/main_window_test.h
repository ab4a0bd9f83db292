// A test with a real main window shown, on top of the scripted prompter and temporary drive root.
#pragma once

#include "documents/document_window.h"
#include "mainwindow/main_window.h"
#include "support/scripted_prompter.h"

#include <memory>

namespace testing_support {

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

    // A saved page opened through File > Open: its caption is the path, with no mark.
    Form2* Open(const QString& name, const QByteArray& bytes)
    {
        WriteFile(name, bytes);
        return Open(name);
    }
    Form2* Open(const QString& name)
    {
        prompts->ExpectOpen(RootPath(name));
        main->FILEOPEN->trigger();
        return ActiveDocument();
    }

    std::unique_ptr<MDIForm1> main;
};

} // namespace testing_support
