// The table wizard's Create: a 100 x 10 table with headings into a 1 MB page, the caret at the
// start, the middle or the end of the page, and the largest table (1,000 x 100, about 101,000
// pieces) into a new page, beside the opening of a 1 MB page in the same run. Run once as it is
// and once with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on an X display, where every edit of a page
// also goes to assistive technology (the "accessible" counter says whether it did).
#include "bench_support.h"

#include "documents/document_window.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"
#include "support/test_desktop.h"
#include "wizards/table_wizard.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <map>

namespace {

// The main window with one page, and a wizard filled in for each size of table, made once for the
// run and torn down while QApplication is still there.
struct Environment
{
    Environment()
    {
        main = new MDIForm1;
        main->show();
        NewDocument();
        page = main->documents().ActiveDocument();
        pageBytes = GeneratedPage(1 << 20);
        pageText = platform::ToTextBoxLineBreaks(platform::DecodeDocument(pageBytes).text);
        pagePath = root.filePath(QStringLiteral("page.htm"));
        QFile file(pagePath);
        if (file.open(QIODevice::WriteOnly))
            file.write(pageBytes);
    }
    ~Environment() { delete main; }

    void NewDocument() { main->documents().NewDocument(); }

    Form15* Wizard(int rows, int cols)
    {
        Form15*& wizard = wizards[{rows, cols}];
        if (wizard)
            return wizard;
        wizard = new Form15(main->documents(), main);
        wizard->Text1->SetText(QString::number(rows));
        wizard->Text2->SetText(QString::number(cols));
        for (int c = 0; c < cols; ++c) {
            wizard->Grid1->SetCol(c);
            wizard->Grid1->SetText(QStringLiteral("Heading %1").arg(c));
            for (int r = 0; r < rows; ++r) {
                wizard->Grid2->SetRow(r);
                wizard->Grid2->SetCol(c);
                wizard->Grid2->SetText(QStringLiteral("cell %1,%2").arg(r).arg(c));
            }
        }
        wizard->show();
        QCoreApplication::processEvents();
        return wizard;
    }

    QTemporaryDir root;
    testing_support::TestDesktop desktop{root.path()}; // no settings file
    MDIForm1* main = nullptr;
    Form2* page = nullptr;
    QByteArray pageBytes;
    QString pageText;
    QString pagePath;
    std::map<std::pair<int, int>, Form15*> wizards;
};

void Accessible(benchmark::State& state)
{
    state.counters["accessible"] = QAccessible::isActive() ? 1 : 0;
}

// Arg: where the caret is, in hundredths of the page.
void BM_CreateTable(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    Form15* wizard = env.Wizard(100, 10);
    env.main->documents().area()->setActiveSubWindow(env.page);
    qsizetype inserted = 0;
    for (auto _ : state) {
        env.page->Text1->SetText(env.pageText);
        env.page->Text1->SetSelStart(int(env.pageText.size() * state.range(0) / 100));
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        wizard->Command1->click();
        QCoreApplication::processEvents(); // the relayout and repaint the user waits for
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        inserted = env.page->Text1->Length() - env.pageText.size();
    }
    state.counters["inserted_chars"] = double(inserted);
    Accessible(state);
}
BENCHMARK(BM_CreateTable)->Arg(0)->Arg(50)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

// The opening of a 1 MB page through its first paint, the measure of the largest table.
void BM_OpenPage1MB(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Form2* opened = env.main->documents().openPage(env.pagePath, Documents::Opening::FileCommand);
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!opened) {
            state.SkipWithError("the page did not open");
            return;
        }
        opened->close();
        Settle();
    }
    Accessible(state);
}
BENCHMARK(BM_OpenPage1MB)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The largest table into a new page, the caret after its header.
void BM_CreateLargestTable(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    Form15* wizard = env.Wizard(platform::Grid::kMaxRows, platform::Grid::kMaxCols);
    qsizetype inserted = 0;
    for (auto _ : state) {
        env.NewDocument();
        Form2* page = env.main->documents().ActiveDocument();
        const int before = page->Text1->Length();
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        wizard->Command1->click();
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        inserted = page->Text1->Length() - before;
        page->SetCaption(QStringLiteral("closing")); // unchanged, so closing asks nothing
        page->close();
        Settle();
    }
    state.counters["inserted_chars"] = double(inserted);
    Accessible(state);
}
BENCHMARK(BM_CreateLargestTable)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_BENCHMARK_MAIN()
