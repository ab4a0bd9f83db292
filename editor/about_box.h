// The about box: a background picture and the credits scrolling upwards, one line every 125 ms.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/forms.h"
#include "platform/text_file.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <array>

// The credits file in the home folder, after HomePath.
inline const QString kCreditsFile = QStringLiteral("\\gangscreen.dat");
inline constexpr int kMaxCreditLines = 400;
inline constexpr int kCreditsViewLines = 9;
inline constexpr int kCreditsInterval = 125; // ms
// The most characters of a credits line kept: the label is 397 pixels wide and no character that
// shows is narrower than a pixel, so a longer line is wider than the label and is cut at both
// sides, as the label centres it; what is kept is its middle.
inline constexpr int kMaxCreditLineChars = 400;

// Line i of the credits in entry i, from 1; entry 0 is not used.
using CreditLineArray = std::array<QString, kMaxCreditLines + 1>;

// Reads the file's whole lines, empty ones included, into lines[1], lines[2], ... and stops after
// the 400th; returns how many it stored. A line of more than 400 characters keeps its middle
// 400, which hold all that the label shows of it.
qint16 ReadCredits(platform::TextFileReader& file, CreditLineArray& lines);
// The credits file of the home folder into lines; 0 lines when it cannot be read.
qint16 ReadCreditsFile(const QString& homePath, CreditLineArray& lines);

struct CreditsView
{
    QString Text;    // nine lines, each followed by the line break
    int NextTop = 0; // the top line kept for the next tick: top, or 0 when the cycle starts again
};

// The view with the given top line: lines top to top + 8, a line past count empty. When the view
// reaches past the last line, the next tick starts again from line 1.
CreditsView ViewCredits(const CreditLineArray& lines, int count, int top, const QString& lineBreak);

class Form4 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form4(Documents& documents, QWidget* parent = nullptr);

    QTimer* const Timer1;                    // the 125 ms tick that scrolls the credits
    QLabel* const Label1;                    // the nine lines of credits shown
    platform::CommandButton* const Command1; // OK: hides the box

    // The loading step: reads the credits file into the shared credit lines, from the top.
    void LoadCredits();
    // The tick: shows the next nine lines; a label that shows them already is left as it is.
    void ScrollCredits();
    // Hides the about box; the credits go on scrolling unseen.
    void CloseAboutBox();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placeControls();
    void connectHandlers();

    Documents& m_documents;
    QPixmap m_background;
};
