/*
 * Shows one random tip in a modal dialog. Building the form places the controls, connects the
 * button and then picks the tip: the tips file is read into a TipList, a random draw becomes a tip
 * number, and that entry goes into the label. A file that cannot be opened gives an empty list and
 * so a blank label, with no message. Closing only hides the form.
 */
#include "editor/tips_dialog.h"

#include "documents/shared_state.h"
#include "platform/look.h"
#include "platform/pictures.h"
#include "platform/values.h"

#include <algorithm>
#include <cmath>

namespace {

QFont Face(const QStringList& families, qreal points, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The panel's picture: a small bulb in its top left corner, beside the heading.
constexpr int kPictureSide = 32;
constexpr int kPictureMargin = 6;

} // namespace

TipList ReadTips(platform::TextFileReader& file)
{
    TipList tips;
    QString first;
    // The first item has to be consumed to reach the count behind it. If either read fails, the
    // count is set to 0.
    if (!file.InputItem(first) || !file.InputInteger(tips.Count))
        tips.Count = 0;
    // Only the reading is capped; tips.Count keeps the file's number. With a count of 200 and a
    // draw of 0.75, TipNumber gives 151 and ChooseTip returns the empty text. A negative count
    // skips the loop.
    const int held = std::min<int>(tips.Count, kMaxTips);
    QString last;
    bool more = true;
    for (int i = 1; i <= held; ++i) {
        QString line;
        if (more && file.LineInput(line))
            last = line.left(kMaxTipChars);
        else
            more = false;
        tips.Tips[std::size_t(i)] = last;
    }
    return tips;
}

TipList ReadTipsFile(const QString& homePath)
{
    platform::TextFileReader file;
    if (!file.Open(homePath + kTipsFile))
        return TipList{};
    return ReadTips(file);
}

int TipNumber(int count, double r)
{
    // For a count of 8, a draw of 0 gives 1 and a draw of 0.99 gives floor(7.92) + 1 = 8.
    return int(std::floor(double(count) * r)) + 1;
}

QString ChooseTip(const TipList& tips, double r)
{
    // A count of 0 gives k = 1 for every draw; entry 1 was then never filled, so the result is
    // still empty.
    const int k = TipNumber(tips.Count, r);
    // A negative count draws numbers below 1, a count above 100 numbers the list does not hold.
    if (k < 1 || k > kMaxTips)
        return QString();
    return tips.Tips[std::size_t(k)];
}

Form16::Form16(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Did you know..."), {4320, 3015, 6405, 5085}, parent,
                     platform::Form::Border::Fixed),
      Picture1(new QLabel(this)), Label1(new QLabel(QStringLiteral("Did you know..."), Picture1)),
      Label2(new QLabel(Picture1)), Command1(new platform::CommandButton(QStringLiteral("&Close"), this)),
      m_documents(documents)
{
    // While the tips show, no other window of the program takes input.
    setWindowModality(Qt::ApplicationModal);
    placeControls();
    connectHandlers();
    PickTip();
}

void Form16::placeControls()
{
    // The labels are children of Picture1, while Command1 belongs to the form. Label2's 5295 by
    // 2895 are the 353 by 193 pixels, at 15 units each, that kMaxTipChars is worked out from, so
    // change them together.
    platform::PlaceControls({
        {Picture1, 120, 120, 6195, 4395},
        {Label1, 660, 120, 3195, 615},
        {Label2, 480, 960, 5295, 2895},
        {Command1, 5340, 4620, 975, 375},
    });
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::SetFaceColour(Picture1, Qt::white);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setContentsMargins(kPictureMargin, kPictureMargin, 0, 0);
    Picture1->setPixmap(
        Picture(QStringLiteral("tips-bulb")).pixmap(QSize(kPictureSide, kPictureSide), devicePixelRatioF()));

    Label1->setFont(Face({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, 24, false));

    Label2->setFont(Face({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, 9.75, true));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A tip about tags shows its tags as written.
    Label2->setTextFormat(Qt::PlainText);
}

void Form16::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &Form16::CloseTips);
}

void Form16::PickTip()
{
    const TipList tips = ReadTipsFile(Shared().HomePath);
    Label2->setText(ChooseTip(tips, platform::Rnd()));
}

void Form16::CloseTips()
{
    hide();
}
