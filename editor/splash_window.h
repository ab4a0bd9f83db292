// The splash window "Welcome to Corvane for Windows 95", shown for 2000 ms before the main window.
#pragma once

#include "platform/forms.h"

#include <QTimer>

inline const QString kSplashCaption = QStringLiteral("Welcome to Corvane for Windows 95");

class Form1 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    QTimer* const Timer1; // the 2000 ms until the hand-over

    void CentreSplash();
    // The timer's tick: hides the splash and hands over to the main window, once.
    void EndSplash();

signals:
    // The main window is to be shown now; emitted once, never after the splash was closed.
    void handOver();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_handedOver = false;
};
