// The tips dialog "Did you know...": one tip picked at random from the tips file, shown modal.
#pragma once

#include "documents/documents.h"
#include "platform/buttons.h"
#include "platform/forms.h"
#include "platform/text_file.h"

#include <QLabel>

#include <array>

// The tips file in the home folder, after HomePath.
inline const QString kTipsFile = QStringLiteral("\\corvane.tip");
// The most tips the dialog holds: tips 1 to 100.
inline constexpr int kMaxTips = 100;
// The most characters of a tip kept: its label, 353 by 193 pixels, shows at most 20 lines of its
// font, each of at most one character a pixel of its width; the rest could never show.
inline constexpr int kMaxTipChars = 20 * 353;

// What the loading step reads of the tips file.
struct TipList
{
    // n, the count the file gives; 0 when its second item is no whole number in the 16-bit range.
    qint16 Count = 0;
    // Tips[i] is tip i, 1 to 100; entry 0 is not used.
    std::array<QString, kMaxTips + 1> Tips;
};

// Reads the first item (not used), the count n, then one whole line for each of tips 1 to n, as
// far as 100, each cut after its first 7060 characters. A tip past the end of the file repeats the
// last line read, or is empty when the file ended before the first tip.
TipList ReadTips(platform::TextFileReader& file);
// The tips file of the home folder; no tips when it cannot be read.
TipList ReadTipsFile(const QString& homePath);
// The tip number Int(n * r) + 1 for a draw r with 0 <= r < 1.
int TipNumber(int count, double r);
// The tip that the draw r picks: tip k when k lies from 1 to 100, the empty text for any other k.
QString ChooseTip(const TipList& tips, double r);

class Form16 final : public platform::Form
{
    Q_OBJECT
public:
    explicit Form16(Documents& documents, QWidget* parent = nullptr);

    QLabel* const Picture1;                  // the white panel with its picture; holds both labels
    QLabel* const Label1;                    // the heading "Did you know..."
    QLabel* const Label2;                    // the tip
    platform::CommandButton* const Command1; // Close: hides the dialog

    // The loading step: reads the tips file and puts the tip that a random draw picks in Label2.
    void PickTip();
    // Hides the dialog, which ends its modal showing; the tip stays for the next showing.
    void CloseTips();

private:
    void placeControls();
    void connectHandlers();

    Documents& m_documents;
};
