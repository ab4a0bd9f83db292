/*
 * Reads the credits into the shared state and scrolls them, nine at a time, through a label over a
 * painted background. The constructor loads the file and then starts a repeating timer. On each
 * tick ScrollCredits advances the shared top line, has ViewCredits build the text and decide where
 * the cycle restarts, and stores that decision for the next tick. Lines, count and position live
 * in the shared state, so building a new box restarts them from the top.
 */
#include "editor/about_box.h"

#include "documents/shared_state.h"
#include "platform/look.h"

#include <QCloseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {

const QString kBackgroundPicture = QStringLiteral(":/pictures/about-background.svg");

QFont CreditsFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPointSize(9);
    font.setBold(true);
    return font;
}

} // namespace

qint16 ReadCredits(platform::TextFileReader& file, CreditLineArray& lines)
{
    qint16 count = 0;
    QString line;
    while (count < kMaxCreditLines && file.LineInput(line)) {
        // For 410 characters the copy starts at (410 - 400) / 2 = 5, dropping five at each end.
        if (line.size() > kMaxCreditLineChars)
            line = line.mid((line.size() - kMaxCreditLineChars) / 2, kMaxCreditLineChars);
        // The increment comes first, so the first line lands in entry 1 and the 400th in entry
        // 400, the array's last.
        lines[std::size_t(++count)] = line;
    }
    return count;
}

qint16 ReadCreditsFile(const QString& homePath, CreditLineArray& lines)
{
    platform::TextFileReader file;
    if (!file.Open(homePath + kCreditsFile))
        return 0;
    return ReadCredits(file, lines);
}

CreditsView ViewCredits(const CreditLineArray& lines, int count, int top, const QString& lineBreak)
{
    const int last = std::min(count, kMaxCreditLines);
    CreditsView view;
    for (int line = top; line < top + kCreditsViewLines; ++line) {
        if (line >= 1 && line <= last)
            view.Text += lines[std::size_t(line)];
        view.Text += lineBreak;
    }
    view.NextTop = top + kCreditsViewLines - 1 > count ? 0 : top;
    return view;
}

Form4::Form4(Documents& documents, QWidget* parent)
    : platform::Form(QStringLiteral("Form4"), {3735, 3270, 7470, 5940}, parent,
                     platform::Form::Border::Fixed),
      Timer1(new QTimer(this)), Label1(new QLabel(this)),
      Command1(new platform::CommandButton(QStringLiteral("&OK"), this)), m_documents(documents)
{
    placeControls();
    connectHandlers();
    LoadCredits();
    Timer1->start();
}

void Form4::placeControls()
{
    platform::PlaceControls({
        {Label1, 840, 2580, 5955, 2235},
        {Command1, 180, 5520, 675, 315},
    });
    platform::SetFaceColour(Label1, Qt::white);
    QPalette text = Label1->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(text);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setFont(CreditsFont());
    // Nine lines from the top; a line too wide is cut, never wrapped onto a tenth.
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(false);
    Label1->setTextFormat(Qt::PlainText);
    Timer1->setInterval(kCreditsInterval);
}

void Form4::connectHandlers()
{
    connect(Timer1, &QTimer::timeout, this, &Form4::ScrollCredits);
    connect(Command1, &QPushButton::clicked, this, &Form4::CloseAboutBox);
}

void Form4::LoadCredits()
{
    SharedState& state = Shared();
    // Entries past the new count keep their older text; ViewCredits leaves them out because it
    // stops at the count.
    state.CreditCount = ReadCreditsFile(state.HomePath, state.CreditLines);
    state.CreditTop = 0;
}

void Form4::ScrollCredits()
{
    SharedState& state = Shared();
    ++state.CreditTop;
    const CreditsView view = ViewCredits(state.CreditLines, state.CreditCount, state.CreditTop, state.CrLf);
    // A CR would show as a blank before each line break and push the centred lines off centre.
    QString shown = view.Text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Credits of eight lines or fewer show the same view at every tick: nothing to lay out again.
    if (shown != Label1->text())
        Label1->setText(shown);
    state.CreditTop = view.NextTop;
}

void Form4::CloseAboutBox()
{
    // Hiding sends no close event, so the timer that closeEvent stops keeps running.
    hide();
}

void Form4::paintEvent(QPaintEvent* event)
{
    // The picture is rendered in device pixels and kept until that size changes: 498 by 396 at a
    // ratio of 1.5 gives 747 by 594.
    const QSize pixels = size() * devicePixelRatioF();
    if (m_background.size() != pixels) {
        m_background = QPixmap(pixels);
        m_background.fill(palette().color(QPalette::Window));
        QPainter painter(&m_background);
        QSvgRenderer(kBackgroundPicture).render(&painter, QRectF(QPointF(0, 0), pixels));
        m_background.setDevicePixelRatio(devicePixelRatioF());
    }
    // The temporary painter ends with this statement, before the base class paints on the same
    // widget.
    QPainter(this).drawPixmap(0, 0, m_background);
    platform::Form::paintEvent(event);
}

void Form4::closeEvent(QCloseEvent* event)
{
    // The close box discards the box: no tick of it may move the credits of the next one.
    Timer1->stop();
    platform::Form::closeEvent(event);
}
