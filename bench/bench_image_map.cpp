// The image map wizard: Create Code with 1,000 AREA lines into an empty and a 50 MB page; a repaint
// of the picture box, blank and with a 4000 x 4000 picture and 10,000 marks; the first and the
// 500th vertex click and closing a 500-vertex polygon; Load of a 4000 x 4000 PNG beside
// QImageReader's own read of it, and of an 8000 x 8000 JPEG.
#include "bench_support.h"

#include "documents/document_window.h"
#include "documents/shared_state.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "platform/prompts.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"
#include "support/test_desktop.h"
#include "wizards/image_map_wizard.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Answers every input box at once, as a user who has the URL ready.
class AnsweringPrompter final : public platform::Prompter
{
public:
    platform::MsgResult MessageBox(const QString&, platform::MsgButtons, platform::MsgIcon,
                                   const QString&) override
    {
        return platform::MsgResult::Ok;
    }
    QString InputBox(const QString&, const QString&, const QString&) override
    {
        return QStringLiteral("page.html");
    }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString SaveFileName(const QString&, const QString&) override { return QString(); }
    std::optional<int> ChooseColour(int) override { return std::nullopt; }
    std::optional<QFont> ChooseFont(const QFont&) override { return std::nullopt; }
};

// A picture with detail everywhere, so that its file is not trivially small.
QImage Noisy(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x + y) & 255, (x * 3) & 255, int(random.bounded(64)) + ((y / 16) & 191));
    }
    return image;
}

struct Environment
{
    Environment()
    {
        main = new MDIForm1;
        main->show();
        main->ShowImageMapWizard();
        wizard = main->findChild<Form9*>();
        pageText = platform::ToTextBoxLineBreaks(platform::DecodeDocument(GeneratedPage(50 << 20)).text);
        png = root.filePath(QStringLiteral("picture.png"));
        Noisy(4000, 4000).save(png);
        jpeg = root.filePath(QStringLiteral("photo.jpg"));
        Noisy(8000, 8000).save(jpeg);
        QCoreApplication::processEvents();
    }
    ~Environment() { delete main; }

    void Mouse(QEvent::Type type, Qt::MouseButton button, int x, int y)
    {
        const QPointF at(x, y);
        QMouseEvent event(type, at, wizard->Picture1->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(wizard->Picture1, &event);
    }
    void Click(Qt::MouseButton button, int x, int y)
    {
        Mouse(QEvent::MouseButtonPress, button, x, y);
        Mouse(QEvent::MouseButtonRelease, button, x, y);
    }
    // The polygon tool chosen afresh and vertices clicked, spread over the box.
    void Vertices(int count)
    {
        wizard->SSCommand3->click();
        for (int i = 0; i < count; ++i)
            Click(Qt::LeftButton, 5 + (i * 37) % 360, 5 + (i * 11) % 260);
        QCoreApplication::processEvents(); // painted, as between a user's clicks
    }

    QTemporaryDir root;
    // A drive root without a settings file.
    testing_support::TestDesktop desktop{root.path(), std::make_unique<AnsweringPrompter>()};
    MDIForm1* main = nullptr;
    Form9* wizard = nullptr;
    QString pageText;
    QString png;
    QString jpeg;
};

Environment& Env()
{
    return LazyEnvironment<Environment>();
}

// Arg 0: an empty page; arg 1: the caret in the middle of a 50 MB page.
void BM_CreateCode(benchmark::State& state)
{
    Environment& env = Env();
    env.wizard->Command5->click();
    for (int i = 0; i < 1000; ++i)
        env.wizard->List1->addItem(RectangleArea(i % 373, i % 269, (i * 7) % 373, (i * 3) % 269,
                                                 QStringLiteral("page%1.html").arg(i)));
    env.wizard->Text2->SetText(QStringLiteral("images/picture.png"));
    Form2* page = env.main->documents().NewDocument();
    page->Text1->SetText(state.range(0) ? env.pageText : QString());
    const int caret = page->Text1->Length() / 2;
    QCoreApplication::processEvents();
    qsizetype inserted = 0;
    for (auto _ : state) {
        env.main->ShowImageMapWizard();
        page->Text1->SetSelStart(caret);
        QCoreApplication::processEvents();
        const auto start = Clock::now();
        env.wizard->Command3->click();
        QCoreApplication::processEvents(); // the relayout and repaint the user waits for
        state.SetIterationTime(SecondsSince(start));
        inserted = page->Text1->SelStart() - caret;
        page->Text1->SetSelStart(caret);
        page->Text1->SetSelLength(int(inserted));
        page->Text1->SetSelText(QString());
    }
    state.counters["inserted_chars"] = double(inserted);
    page->close();
    Settle();
}
BENCHMARK(BM_CreateCode)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Arg 0: the blank box; arg 1: a 4000 x 4000 picture under 10,000 marks.
void BM_Repaint(benchmark::State& state)
{
    Environment& env = Env();
    env.main->ShowImageMapWizard();
    env.wizard->Text2->SetText(state.range(0) ? env.png : QString());
    env.wizard->Command2->click();
    if (state.range(0)) {
        for (int i = 0; i < 10000; ++i) {
            const int x = (i * 37) % 373, y = (i * 11) % 269;
            if (i % 2)
                env.wizard->Picture1->Circle(x, y, 3 + i % 40, i % 16);
            else
                env.wizard->Picture1->Box(x, y, x + i % 50, y + i % 30, i % 16);
        }
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const auto start = Clock::now();
        env.wizard->Picture1->repaint();
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(BM_Repaint)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Arg: which vertex the timed click adds (1 or 500).
void BM_VertexClick(benchmark::State& state)
{
    Environment& env = Env();
    env.main->ShowImageMapWizard();
    const int n = int(state.range(0));
    for (auto _ : state) {
        env.Vertices(n - 1);
        const auto start = Clock::now();
        env.Click(Qt::LeftButton, 200, 100);
        state.SetIterationTime(SecondsSince(start));
    }
    if (Shared().PolygonCount != n)
        state.SkipWithError("the click added no vertex");
}
BENCHMARK(BM_VertexClick)->Arg(1)->Arg(500)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ClosePolygon500(benchmark::State& state)
{
    Environment& env = Env();
    env.main->ShowImageMapWizard();
    for (auto _ : state) {
        env.wizard->Command5->click(); // the one long line in the list
        env.Vertices(500);
        const auto start = Clock::now();
        env.Click(Qt::RightButton, 0, 0);
        const double clickOnly = SecondsSince(start);
        QCoreApplication::processEvents();
        state.SetIterationTime(SecondsSince(start));
        state.counters["before_paint_ms"] = clickOnly * 1000;
    }
    env.wizard->Command5->click();
}
BENCHMARK(BM_ClosePolygon500)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

// QImageReader's own read of the whole 4000 x 4000 PNG.
void BM_ReaderOwnRead(benchmark::State& state)
{
    Environment& env = Env();
    for (auto _ : state) {
        QImageReader reader(env.png);
        benchmark::DoNotOptimize(reader.read());
    }
}
BENCHMARK(BM_ReaderOwnRead)->Unit(benchmark::kMillisecond);

// Arg 0: the 4000 x 4000 PNG; arg 1: the 8000 x 8000 JPEG. Load and the box shown again.
void BM_Load(benchmark::State& state)
{
    Environment& env = Env();
    env.main->ShowImageMapWizard();
    env.wizard->Text2->SetText(state.range(0) ? env.jpeg : env.png);
    for (auto _ : state) {
        const auto start = Clock::now();
        env.wizard->Command2->click();
        QCoreApplication::processEvents();
        state.SetIterationTime(SecondsSince(start));
    }
    if (env.wizard->Picture1->Picture().isNull())
        state.SkipWithError("the picture did not load");
}
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_BENCHMARK_MAIN()
