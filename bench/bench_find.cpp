// Find and the bracket check on a 50 MB page, beside one read of the page's text as the yardstick.
#include "bench_support.h"

#include "documents/document_window.h"
#include "editor/find_dialog.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"
#include "support/test_desktop.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// Closes every message box at once, so that only the command itself is timed.
class OkPrompter final : public platform::Prompter
{
public:
    platform::MsgResult MessageBox(const QString&, platform::MsgButtons, platform::MsgIcon,
                                   const QString&) override
    {
        return platform::MsgResult::Ok;
    }
    QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    std::optional<int> ChooseColour(int) override { return std::nullopt; }
    std::optional<QFont> ChooseFont(const QFont&) override { return std::nullopt; }
};

// One main window with one 50 MB page, made once for all the benchmarks.
struct BigPage
{
    BigPage()
    {
        main = std::make_unique<MDIForm1>();
        page = main->documents().NewDocument();
        page->Text1->SetText(platform::DecodeDocument(GeneratedPage(50 << 20)).text);
        find = new Form14(main->documents(), main.get());
    }
    QTemporaryDir root;
    testing_support::TestDesktop desktop{root.path(), std::make_unique<OkPrompter>()}; // no settings file
    std::unique_ptr<MDIForm1> main;
    Form2* page = nullptr;
    Form14* find = nullptr;
};

// Left for the process to end: the windows must not outlive the QApplication that main owns.
BigPage& Big()
{
    static BigPage* const big = new BigPage;
    return *big;
}

void BM_ReadPageText(benchmark::State& state)
{
    Form2* page = Big().page;
    for (auto _ : state)
        benchmark::DoNotOptimize(page->Text1->Text());
}
BENCHMARK(BM_ReadPageText)->Unit(benchmark::kMillisecond);

void BM_CheckBracketSyntax(benchmark::State& state)
{
    Big();
    for (auto _ : state)
        CheckBracketSyntax(Big().main->documents());
}
BENCHMARK(BM_CheckBracketSyntax)->Unit(benchmark::kMillisecond);

// A text that is not in the page but whose first character is in it on every tag.
void BM_FindMissingText(benchmark::State& state)
{
    Form14* find = Big().find;
    find->Text1->SetText(QStringLiteral("<blink>"));
    find->Check1->setChecked(state.range(0) != 0);
    for (auto _ : state)
        find->FindInDocument();
}
BENCHMARK(BM_FindMissingText)->ArgName("matchCase")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

CORVANE_BENCHMARK_MAIN()
