// The splash window "Welcome to Corvane for Windows 95", shown for 2000 ms before the main window.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class MDIForm1;

inline const QString kSplashCaption = QStringLiteral("Welcome to Corvane for Windows 95");

class Form1 final : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    QTimer* const Timer1;

    void CentreSplash();
    // The timer's tick: hands over to the main window, once.
    void EndSplash();

    // The main window once the splash has handed over, else nullptr.
    MDIForm1* MainWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<MDIForm1> m_main;
    bool m_handedOver = false;
};
