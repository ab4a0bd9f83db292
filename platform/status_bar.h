// The status bar: panes of fixed width, addressed by number from 1.
#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>

namespace platform {

class StatusBar final : public QStatusBar
{
    Q_OBJECT
public:
    // One pane for each width in twips, left to right.
    explicit StatusBar(const QList<int>& paneWidthsTwips, QWidget* parent = nullptr);

    QString PaneText(int pane) const;
    void SetPaneText(int pane, const QString& text);
    // Sets the pane's text only when it differs from the text shown.
    void SetStatusText(int pane, const QString& text);

signals:
    // Every write of a pane's text, also one that leaves the text as it was.
    void PaneWritten(int pane);

private:
    QList<QLabel*> m_panes;
};

} // namespace platform
