// A prompter that answers from a script and fails the test on any question it was not told of.
#pragma once

#include "platform/prompts.h"
#include "support/test_desktop.h"

#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace testing_support {

enum class PromptKind
{
    Message,
    Input,
    OpenFile,
    SaveFile,
    Colour,
    Font,
};

struct Asked
{
    PromptKind kind;
    QString text; // message, input prompt
    QString title;
    platform::MsgButtons buttons = platform::MsgButtons::Ok;
    platform::MsgIcon icon = platform::MsgIcon::None;
    QString initial; // the open dialog's starting path, the font dialog's family
};

class ScriptedPrompter final : public platform::Prompter
{
public:
    void ExpectMessage(platform::MsgResult answer);
    void ExpectInput(const QString& answer);
    void ExpectOpen(const QString& path); // "" cancels
    void ExpectSave(const QString& path); // "" cancels
    void ExpectColour(std::optional<int> colour);
    void ExpectFont(std::optional<QFont> font);

    // Every question asked, in order.
    QList<Asked> asked;
    size_t Pending() const { return m_answers.size(); }

    platform::MsgResult MessageBox(const QString& text, platform::MsgButtons buttons, platform::MsgIcon icon,
                                   const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString OpenFileName(const QString& title, const QString& filter, const QString& initialPath) override;
    QString SaveFileName(const QString& title, const QString& filter) override;
    std::optional<int> ChooseColour(int initial) override;
    std::optional<QFont> ChooseFont(const QFont& initial) override;

    // The font the font dialog was last offered.
    QFont offeredFont;

private:
    struct Answer
    {
        PromptKind kind;
        platform::MsgResult message = platform::MsgResult::Ok;
        QString text;
        std::optional<int> colour;
        std::optional<QFont> font;
    };
    Answer Next(PromptKind kind);
    std::deque<Answer> m_answers;
};

// A test on a recording desktop with a scripted prompter and a temporary drive root (which is also
// the current folder), and the shared state of a new run. Every scripted answer must be used by the
// end of the test.
class ScriptedTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A path inside the temporary drive root.
    QString RootPath(const QString& name) const;
    // Writes bytes to a file under the drive root.
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& name) const;

    ScriptedPrompter* prompts = nullptr;
    RecordingDesktop* desktop = nullptr;
    QTemporaryDir root;

private:
    std::optional<TestDesktop> m_desktop;
    QString m_oldCurrent;
};

} // namespace testing_support
