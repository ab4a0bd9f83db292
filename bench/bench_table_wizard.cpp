// The table wizard's Create for a 100 x 10 table with headings (about 1,200 addtext calls)
// into a 1 MB page, the caret at the start, the middle or the end of the page.
#include "bench_support.h"

#include "documents/document_window.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "platform/text_box.h"
#include "platform/text_codec.h"
#include "wizards/table_wizard.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>

namespace {

constexpr int kRows = 100;
constexpr int kCols = 10;

// The main window with one page and the wizard filled in, made once for the run and torn down
// while QApplication is still there.
struct Environment
{
    Environment()
    {
        platform::SetDriveRoot(root.path()); // no settings file
        main = new MDIForm1;
        main->show();
        NewDocument();
        page = ActiveDocument();
        pageText = platform::ToTextBoxLineBreaks(platform::DecodeDocument(GeneratedPage(1 << 20)).text);
        main->ShowTableWizard();
        wizard = main->findChild<Form15*>();
        wizard->Text1->SetText(QString::number(kRows));
        wizard->Text2->SetText(QString::number(kCols));
        for (int c = 0; c < kCols; ++c) {
            wizard->Grid1->SetCol(c);
            wizard->Grid1->SetText(QStringLiteral("Heading %1").arg(c));
            for (int r = 0; r < kRows; ++r) {
                wizard->Grid2->SetRow(r);
                wizard->Grid2->SetCol(c);
                wizard->Grid2->SetText(QStringLiteral("cell %1,%2").arg(r).arg(c));
            }
        }
        QCoreApplication::processEvents();
    }
    ~Environment()
    {
        delete main;
        platform::SetDriveRoot(QString());
    }

    QTemporaryDir root;
    MDIForm1* main = nullptr;
    Form2* page = nullptr;
    Form15* wizard = nullptr;
    QString pageText;
};

// Arg: where the caret is, in hundredths of the page.
void BM_CreateTable(benchmark::State& state)
{
    Environment& env = LazyEnvironment<Environment>();
    qsizetype inserted = 0;
    for (auto _ : state) {
        env.page->Text1->SetText(env.pageText);
        env.page->Text1->SetSelStart(int(env.pageText.size() * state.range(0) / 100));
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        env.wizard->Command1->click();
        QCoreApplication::processEvents(); // the relayout and repaint the user waits for
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        inserted = env.page->Text1->Length() - env.pageText.size();
    }
    state.counters["inserted_chars"] = double(inserted);
}
BENCHMARK(BM_CreateTable)->Arg(0)->Arg(50)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_BENCHMARK_MAIN()
