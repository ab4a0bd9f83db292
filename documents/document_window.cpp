/*
 * Shows one page's text box in an MDI subwindow whose caption carries the page's path and changed
 * mark. An edit reaches MarkChanged, which marks the caption once, and setPath replaces the
 * caption and so drops the mark. Closing asks the installed question first and emits closed only
 * if the window may go.
 */
#include "documents/document_window.h"

#include "platform/forms.h"
#include "platform/pictures.h"

#include <QCloseEvent>

namespace {

constexpr int kDesignWidth = 7155;
constexpr int kDesignHeight = 4260;

} // namespace

Form2::Form2(QWidget* parent) : QMdiSubWindow(parent), Text1(new platform::MultiLineTextBox)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A screen reader names the text box by its window's caption: the page's file and its mark.
    connect(this, &QWidget::windowTitleChanged, Text1, &QWidget::setAccessibleName);
    setWindowTitle(QStringLiteral("Document X"));
    setWindowIcon(DocumentIcon());
    auto* inside = new QWidget;
    Text1->setParent(inside);
    Text1->setObjectName(QStringLiteral("text1"));
    setWidget(inside);
    resize(sizeHint());
    connect(Text1, &platform::MultiLineTextBox::Change, this, &Form2::MarkChanged);
}

QSize Form2::sizeHint() const
{
    return {platform::Twips(kDesignWidth) + 8, platform::Twips(kDesignHeight) + 30};
}

void Form2::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    m_markedCaption.clear();
}

void Form2::setPath(const QString& path)
{
    m_path = path;
    SetCaption(path);
}

void Form2::MarkChanged()
{
    if (isMarked())
        return;
    SetCaption(Caption() + kChangedMark);
    // Set after SetCaption, which clears it. "a.htm" becomes "a.htm *", and the next edit finds
    // the two equal and adds nothing.
    m_markedCaption = Caption();
}

void Form2::FitTextToWindow()
{
    // The inside of the window, below the caption bar and within the border.
    if (QWidget* inside = widget())
        Text1->setGeometry(0, 0, qMax(0, inside->width()), qMax(0, inside->height()));
}

void Form2::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    FitTextToWindow();
}

void Form2::closeEvent(QCloseEvent* event)
{
    if (m_closeQuestion && !m_closeQuestion()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    // The window still exists here, since WA_DeleteOnClose deletes it only after this handler
    // returns, so slots called directly can use it.
    emit closed();
}
