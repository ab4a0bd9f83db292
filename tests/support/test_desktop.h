// A desktop for tests, benchmarks and fuzzers: it records what the program asks of it instead of
// reaching the user's desktop, and TestDesktop installs one for as long as it lives.
#pragma once

#include "platform/desktop.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace testing_support {

class RecordingDesktop final : public platform::Desktop
{
public:
    // Questions go to prompter (Qt's dialogs when none is given).
    RecordingDesktop(const QString& driveRoot, std::unique_ptr<platform::Prompter> prompter)
        : m_driveRoot(driveRoot)
    {
        SetPrompter(std::move(prompter));
    }

    platform::Prompter& Prompts() override { return *m_prompter; }

    bool OpenPage(const QString& resolvedPath) override
    {
        opened << resolvedPath;
        return browser(resolvedPath);
    }

    void Beep() override
    {
        ++beeps;
        if (onBeep)
            onBeep();
    }

    QString DriveRoot() const override { return m_driveRoot; }

    // Installs a prompter (nullptr: Qt's dialogs); returns the one it replaces.
    std::unique_ptr<platform::Prompter> SetPrompter(std::unique_ptr<platform::Prompter> prompter)
    {
        std::unique_ptr<platform::Prompter> previous = std::move(m_prompter);
        m_prompter = prompter ? std::move(prompter) : platform::QtDialogPrompter();
        return previous;
    }

    QStringList opened; // each page handed to the web browser, resolved, in order
    // What a page handed to the browser then does: it starts one unless a test says otherwise
    // (platform::StartWebBrowser for the real one).
    std::function<bool(const QString& resolvedPath)> browser = [](const QString&) { return true; };
    int beeps = 0;                // how often the program beeped
    std::function<void()> onBeep; // called at each beep, when set

private:
    QString m_driveRoot;
    std::unique_ptr<platform::Prompter> m_prompter;
};

// Installs a recording desktop whose drive root is the given folder, and on destruction puts back
// the desktop that was in force, with its prompter, help file and F1 handling.
class TestDesktop final
{
public:
    explicit TestDesktop(const QString& driveRoot, std::unique_ptr<platform::Prompter> prompter = nullptr)
    {
        auto desktop = std::make_unique<RecordingDesktop>(driveRoot, std::move(prompter));
        m_desktop = desktop.get();
        m_previous = platform::SetDesktop(std::move(desktop));
    }
    ~TestDesktop() { platform::SetDesktop(std::move(m_previous)); }
    TestDesktop(const TestDesktop&) = delete;
    TestDesktop& operator=(const TestDesktop&) = delete;

    RecordingDesktop* operator->() const { return m_desktop; }
    RecordingDesktop& operator*() const { return *m_desktop; }

private:
    RecordingDesktop* m_desktop = nullptr;
    std::unique_ptr<platform::Desktop> m_previous;
};

} // namespace testing_support
