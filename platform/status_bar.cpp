/*
 * Builds the bar from fixed-width labels kept in m_panes. SetStatusText compares first and hands
 * only changed text to SetPaneText, which writes and signals unconditionally.
 */
#include "platform/status_bar.h"

#include "platform/forms.h"

namespace platform {

StatusBar::StatusBar(const QList<int>& paneWidthsTwips, QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int width : paneWidthsTwips) {
        auto* pane = new QLabel(this);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setMinimumWidth(Twips(width));
        pane->setFixedWidth(Twips(width));
        // Shows markup characters in a text literally.
        pane->setTextFormat(Qt::PlainText);
        addWidget(pane);
        m_panes << pane;
    }
}

QString StatusBar::PaneText(int pane) const
{
    // Pane 1 is index 0; pane must lie between 1 and the number of widths given.
    return m_panes.at(pane - 1)->text();
}

void StatusBar::SetPaneText(int pane, const QString& text)
{
    m_panes.at(pane - 1)->setText(text);
    emit PaneWritten(pane);
}

void StatusBar::SetStatusText(int pane, const QString& text)
{
    if (PaneText(pane) != text)
        SetPaneText(pane, text);
}

} // namespace platform
