/*
 * Puts modal questions to the user and translates the program's enums, colour values and filter
 * strings to Qt's and back. MsgBox and InputBox fill in a title and hand over to whatever Prompter
 * the desktop in force supplies; QtDialogPrompter makes the one that shows real dialogs. Its calls
 * return only once the dialog is closed, while other events of the program go on being handled.
 */
#include "platform/prompts.h"

#include "platform/desktop.h"
#include "platform/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace platform {
namespace {

// Looked up anew for each dialog, so a question asked from within another dialog lies over that
// one. Null when no window of the program is active; the dialog then has no parent.
QWidget* DialogParent()
{
    return QApplication::activeWindow();
}

// Holds no state: each call makes its dialog, runs it and is done with it before returning.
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
            // The only set that names its default button; the others leave the choice to Qt.
            box.setDefaultButton(QMessageBox::Yes);
            break;
        }
        // Escape or closing the window counts as the escape button Qt picks: Cancel where there is
        // one, No for YesNo, and Ok when it stands alone.
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Ok:
            return MsgResult::Ok;
        default:
            return MsgResult::Cancel;
        }
    }

    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        bool ok = false;
        const QString answer =
            QInputDialog::getText(DialogParent(), title, prompt, QLineEdit::Normal, defaultText, &ok);
        // Confirming an empty field gives an empty text too, so isEmpty() does not tell that from
        // a cancel.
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
        const QColor colour = QColorDialog::getColor(FromColourValue(initial), DialogParent());
        // A cancelled dialog returns an invalid colour. It needs a result of its own, since 0 is
        // black and a real choice.
        if (!colour.isValid())
            return std::nullopt;
        return ColourValue(colour);
    }

    // The dialog offers family, style and size only. Confirmed as it was first shown, it hands back
    // the initial font itself, so that a family this desktop lacks keeps its own name rather than
    // the name of the face shown in its place.
    std::optional<QFont> ChooseFont(const QFont& initial) override
    {
        QFontDialog dialog(DialogParent());
        // HideFontEffects searches the dialog's child widgets, which only Qt's own dialog offers.
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        dialog.setCurrentFont(initial);
        HideFontEffects(dialog);
        // Read back before the dialog runs, as the measure of an unchanged choice: compared with
        // initial instead, a substituted face would count as a change.
        const QFont shown = dialog.currentFont();
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QFont chosen = dialog.selectedFont();
        // Only the end state counts, so picking another font and then the shown one again also
        // returns initial.
        return chosen == shown ? initial : chosen;
    }

private:
    // Hides the effects group (strikeout, underline) and the writing-system list. The hidden boxes
    // keep the initial font's strikeout and underline, which go back unchanged. The sample keeps
    // the height the effects gave its row, so that it still shows the sample text.
    static void HideFontEffects(QFontDialog& dialog)
    {
        // The group is found through the first check box's parent, not by its title, so the
        // dialog's language does not matter. With no check box, or a parent that is no group box,
        // this step is skipped.
        const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
        if (auto* effects =
                boxes.isEmpty() ? nullptr : qobject_cast<QGroupBox*>(boxes.first()->parentWidget())) {
            for (QGroupBox* sample : dialog.findChildren<QGroupBox*>()) {
                if (sample != effects)
                    sample->setMinimumHeight(effects->sizeHint().height());
            }
            effects->hide();
        }
        const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // The caption is known by its buddy, the list it belongs to. A label without a buddy
            // gives null, which is not in the list, and stays visible.
            if (lists.contains(label->buddy()))
                label->hide();
        }
        for (QComboBox* list : lists)
            list->hide();
    }

    static QMessageBox::Icon QtIcon(MsgIcon icon)
    {
        // There is no default case, so a compiler that checks enum switches can report an icon
        // added later without a mapping.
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

} // namespace

std::unique_ptr<Prompter> QtDialogPrompter()
{
    return std::make_unique<QtPrompter>();
}

Prompter& Prompts()
{
    // Asked for each question rather than kept, so a change of desktop takes effect with the next
    // one.
    return CurrentDesktop().Prompts();
}

MsgResult MsgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title)
{
    return Prompts().MessageBox(text, buttons, icon, title.isEmpty() ? kApplicationTitle : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return Prompts().InputBox(prompt, title.isEmpty() ? kApplicationTitle : title, defaultText);
}

QString QtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Takes description and pattern in pairs: "HTML Documents|*.html;*.htm|All Files|*.*" becomes
    // "HTML Documents (*.html *.htm);;All Files (*)". A last description without a pattern is
    // dropped, and an empty filter, being one part only, gives an empty result.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            // Here "*.*" means every file, but as a Qt wildcard it would demand a dot and hide
            // names such as "README".
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters << parts.at(i) + QStringLiteral(" (") + patterns.join(' ') + ')';
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace platform
