/*
 * Forwards modal questions to the installed prompter and supplies one built on Qt's dialogs when
 * none is installed. MsgBox and InputBox fill in a missing title, then call whatever Prompts
 * returns. The prompter lives in a single static slot that Prompts fills on demand and SetPrompter
 * swaps. The Qt version translates this module's enums, filters and colour values into Qt's, and
 * turns a cancelled dialog into Cancel, an empty text or an empty optional.
 */
#include "platform/prompts.h"

#include "platform/forms.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {
namespace {

QWidget* DialogParent()
{
    // Looked up for each dialog, so it belongs to the window in use at that moment; with no active
    // window this is null and the dialog has no parent.
    return QApplication::activeWindow();
}

class QtPrompter final : public Prompter
{
public:
    MsgResult MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override
    {
        QMessageBox box(DialogParent());
        box.setWindowTitle(title);
        box.setText(text);
        box.setIcon(QtIcon(icon));
        switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // Enter answers Yes here; for the other sets Qt picks the default button itself.
            box.setDefaultButton(QMessageBox::Yes);
            break;
        }
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Ok:
            return MsgResult::Ok;
        // Reached by the Cancel button, and by Escape where the box has one. A box with Ok alone
        // returns Ok on Escape, since Qt treats a sole button as the escape button.
        default:
            return MsgResult::Cancel;
        }
    }

    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(DialogParent(), title, prompt, QLineEdit::Normal, defaultText, &ok);
        // Confirming an empty field also gives an empty text, so a caller testing isEmpty cannot
        // tell that from a cancel.
        return ok ? answer : QString();
    }

    // The filter choices show their descriptions alone ("HTML Documents", "All Files").
    QString OpenFileName(const QString& title, const QString& filter, const QString& initialPath) override
    {
        return QFileDialog::getOpenFileName(DialogParent(), title, initialPath, QtFileFilter(filter), nullptr,
                                            QFileDialog::DontUseNativeDialog |
                                                QFileDialog::HideNameFilterDetails);
    }

    // The caller asks before a file is replaced (a question tests can answer), so the dialog does not.
    QString SaveFileName(const QString& title, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(DialogParent(), title, QString(), QtFileFilter(filter), nullptr,
                                            QFileDialog::DontUseNativeDialog |
                                                QFileDialog::HideNameFilterDetails |
                                                QFileDialog::DontConfirmOverwrite);
    }

    std::optional<int> ChooseColour(int initial) override
    {
        // A cancel comes back as an invalid QColor, which stays distinct from black, a valid
        // choice.
        const QColor colour = QColorDialog::getColor(FromColourValue(initial), DialogParent());
        if (!colour.isValid())
            return std::nullopt;
        return ColourValue(colour);
    }

    std::optional<QFont> ChooseFont(const QFont& initial) override
    {
        bool ok = false;
        const QFont font =
            QFontDialog::getFont(&ok, initial, DialogParent(), QString(), QFontDialog::DontUseNativeDialog);
        // On cancel getFont returns the initial font, so only the flag shows whether one was
        // chosen.
        if (!ok)
            return std::nullopt;
        return font;
    }

private:
    static QMessageBox::Icon QtIcon(MsgIcon icon)
    {
        switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }
};

// The slot is empty until Prompts is first called or a prompter is installed. Being a function's
// static, it is constructed on first use, whatever the order in which other globals are set up.
std::unique_ptr<Prompter>& Installed()
{
    static std::unique_ptr<Prompter> prompter;
    return prompter;
}

} // namespace

Prompter& Prompts()
{
    std::unique_ptr<Prompter>& prompter = Installed();
    // Also true after SetPrompter(nullptr), which is how Qt's dialogs come back.
    if (!prompter)
        prompter = std::make_unique<QtPrompter>();
    return *prompter;
}

std::unique_ptr<Prompter> SetPrompter(std::unique_ptr<Prompter> prompter)
{
    // Moved out first, because assigning over the slot would destroy the old prompter. The caller
    // now owns it, and a reference obtained earlier from Prompts lasts only as long as that owner.
    // The result is null when no prompter had been created yet.
    std::unique_ptr<Prompter> previous = std::move(Installed());
    Installed() = std::move(prompter);
    return previous;
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return Prompts().MessageBox(text, buttons, icon, title.isEmpty() ? kApplicationTitle : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return Prompts().InputBox(prompt, title.isEmpty() ? kApplicationTitle : title, defaultText);
}

// Descriptions and pattern lists alternate between the bars. "HTML Documents|*.html;*.htm|All
// Files|*.*" splits into four parts and becomes "HTML Documents (*.html *.htm);;All Files (*)".
QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    // The bound needs a complete pair, so a last description without patterns is dropped. An empty
    // filter splits into one empty part and gives an empty result, which sets no filter in Qt.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            // In Qt "*.*" matches only names containing a dot; "*" also lets through a name such
            // as README.
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << parts.at(i) + QStringLiteral(" (") + patterns.join(' ') + ')';
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace platform
