/*
 * Answers the program's dialogs from a queue of scripted replies, and builds and clears the
 * surroundings of each test. A test queues replies through the Expect methods; when the program
 * then asks, the matching override records the question in asked and takes the front reply through
 * Next. The recording has to come first, because Next quotes the last question in its failure
 * texts. SetUp hands the prompter to the installed desktop and keeps a plain pointer to it, which
 * TearDown reads before that desktop goes.
 */
#include "support/scripted_prompter.h"

#include "documents/shared_state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWidget>

namespace testing_support {

const char* KindName(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Message:
        return "message box";
    case PromptKind::Input:
        return "input box";
    case PromptKind::OpenFile:
        return "open dialog";
    case PromptKind::SaveFile:
        return "save dialog";
    case PromptKind::Colour:
        return "colour dialog";
    case PromptKind::Font:
        return "font dialog";
    }
    return "?";
}

void ScriptedPrompter::ExpectMessage(platform::MsgResult answer)
{
    m_answers.push_back({PromptKind::Message, answer, {}, {}, {}});
}

void ScriptedPrompter::ExpectInput(const QString& answer)
{
    m_answers.push_back({PromptKind::Input, {}, answer, {}, {}});
}

void ScriptedPrompter::ExpectOpen(const QString& path)
{
    m_answers.push_back({PromptKind::OpenFile, {}, path, {}, {}});
}

void ScriptedPrompter::ExpectSave(const QString& path)
{
    m_answers.push_back({PromptKind::SaveFile, {}, path, {}, {}});
}

void ScriptedPrompter::ExpectColour(std::optional<int> colour)
{
    m_answers.push_back({PromptKind::Colour, {}, {}, colour, {}});
}

void ScriptedPrompter::ExpectFont(std::optional<QFont> font)
{
    m_answers.push_back({PromptKind::Font, {}, {}, {}, font});
}

ScriptedPrompter::Answer ScriptedPrompter::Next(PromptKind kind)
{
    // With no reply left the failure is non-fatal and the program gets a cancel: Cancel for a
    // message, an empty text for an input or a path, no value for a colour or font.
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected " << KindName(kind) << ": " << asked.back().text.toStdString();
        return {kind, platform::MsgResult::Cancel, {}, {}, {}};
    }
    // The reply leaves the queue before its kind is checked, so a mismatch uses it up: a message
    // reply met by an open dialog is gone, and the dialog is cancelled.
    Answer answer = m_answers.front();
    m_answers.pop_front();
    if (answer.kind != kind) {
        ADD_FAILURE() << "expected a " << KindName(answer.kind) << " but got a " << KindName(kind) << ": "
                      << asked.back().text.toStdString();
        return {kind, platform::MsgResult::Cancel, {}, {}, {}};
    }
    return answer;
}

platform::MsgResult ScriptedPrompter::MessageBox(const QString& text, platform::MsgButtons buttons,
                                                 platform::MsgIcon icon, const QString& title)
{
    asked.append({PromptKind::Message, text, title, buttons, icon, {}});
    return Next(PromptKind::Message).message;
}

QString ScriptedPrompter::InputBox(const QString& prompt, const QString& title, const QString&)
{
    asked.append({PromptKind::Input, prompt, title, {}, {}, {}});
    return Next(PromptKind::Input).text;
}

QString ScriptedPrompter::OpenFileName(const QString& title, const QString& filter,
                                       const QString& initialPath)
{
    // For the file dialogs text holds the filter, not a prompt.
    asked.append({PromptKind::OpenFile, filter, title, {}, {}, initialPath});
    return Next(PromptKind::OpenFile).text;
}

QString ScriptedPrompter::SaveFileName(const QString& title, const QString& filter)
{
    asked.append({PromptKind::SaveFile, filter, title, {}, {}, {}});
    return Next(PromptKind::SaveFile).text;
}

std::optional<int> ScriptedPrompter::ChooseColour(int initial)
{
    // The offered colour is recorded as a decimal number, so 255 becomes "255".
    asked.append({PromptKind::Colour, QString::number(initial), {}, {}, {}, {}});
    return Next(PromptKind::Colour).colour;
}

std::optional<QFont> ScriptedPrompter::ChooseFont(const QFont& initial)
{
    asked.append({PromptKind::Font, initial.family(), {}, {}, {}, initial.family()});
    offeredFont = initial;
    return Next(PromptKind::Font).font;
}

void ScriptedTest::SetUp()
{
    ASSERT_TRUE(root.isValid());
    auto scripted = std::make_unique<ScriptedPrompter>();
    // Taken before the move below, which empties scripted.
    prompts = scripted.get();
    m_desktop.emplace(root.path(), std::move(scripted));
    desktop = &**m_desktop;
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(root.path());
    ResetSharedState();
}

void ScriptedTest::TearDown()
{
    // Windows the test left open must not outlive its prompter or its folder.
    QList<QPointer<QWidget>> windows;
    // Deleting one window may delete another in the list; its guarded pointer is then null, and
    // deleting null does nothing.
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << window;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    EXPECT_EQ(prompts->Pending(), 0u) << "scripted answers left unused";
    desktop = nullptr;
    m_desktop.reset();
    // The current folder belongs to the whole process, and it must leave root before root's
    // destructor removes that folder.
    QDir::setCurrent(m_oldCurrent);
    ResetSharedState();
}

QString ScriptedTest::RootPath(const QString& name) const
{
    return root.path() + '/' + name;
}

void ScriptedTest::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(RootPath(name));
    // A failed assertion returns from this method alone; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ScriptedTest::ReadFile(const QString& name) const
{
    QFile file(RootPath(name));
    // The marker tells a file that cannot be opened from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

} // namespace testing_support
