// velbookmarks-bench: the library against the floor of its design and its peers.
// Run scripts/bench.sh; --help lists the options.

#include "cases.h"
#include "collection.h"
#include "harness.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
// Null until main() stores the handler it replaces, which is why messageHandler() checks it before
// passing a message on.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so at every popup; nothing else is dropped.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

void usage()
{
    std::printf("Usage: velbookmarks-bench [--full] [--json FILE] [--work-dir DIR] [Google Benchmark options]\n"
                "  --full          add the 100,000-bookmark sizes (several minutes)\n"
                "  --smoke         run every case once, to check that each runs (the figures mean nothing)\n"
                "  --json FILE     write the table as JSON to FILE\n"
                "  --work-dir DIR  write the generated files into DIR and keep them (default: a temporary folder)\n"
                "  --benchmark_filter=REGEX  run only the cases whose name matches, e.g. 'load|save'\n"
                "  --benchmark_list_tests    list the cases\n");
}
}

int main(int argc, char **argv)
{
    // Starts with the program name because Google Benchmark, like main(), expects options from
    // index 1. Arguments not handled below follow in their order.
    std::vector<char *> rest{argv[0]};
    QString workDir;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        // A child mode needs two operands; with fewer, the flag falls through to rest. The child
        // returns from inside the loop, so none of the setup after the loop runs for it.
        if (!std::strcmp(arg, "--memory-child") && i + 2 < argc) {
            QCoreApplication app(argc, argv);
            return Bench::memoryChild(QString::fromLocal8Bit(argv[i + 1]), QString::fromLocal8Bit(argv[i + 2]));
#ifdef VEL_BENCH_HAVE_DEMOS
        } else if (!std::strcmp(arg, "--demo-child") && i + 2 < argc) {
            return Bench::demoChild(argc, argv, QString::fromLocal8Bit(argv[i + 1]), QString::fromLocal8Bit(argv[i + 2]));
#endif
        } else if (!std::strcmp(arg, "--full")) {
            Bench::options().full = true;
        } else if (!std::strcmp(arg, "--smoke")) {
            Bench::options().smoke = true;
        } else if (!std::strcmp(arg, "--json") && i + 1 < argc) {
            // The ++i consumes the operand: after "--json out.json" the loop goes on behind
            // out.json, which therefore never reaches rest. A --json at the very end has no
            // operand and is left to Google Benchmark's check.
            Bench::options().json = QString::fromLocal8Bit(argv[++i]);
        } else if (!std::strcmp(arg, "--work-dir") && i + 1 < argc) {
            workDir = QString::fromLocal8Bit(argv[++i]);
        } else if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            usage();
            return 0;
        } else {
            rest.push_back(argv[i]);
        }
    }

    // Widget cases run without a display, like the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // From here on QStandardPaths gives test locations, so that a case asking it for a writable
    // folder does not get the user's real one.
    QStandardPaths::setTestModeEnabled(true);
    previousHandler = qInstallMessageHandler(messageHandler);
    // Qt sees only the program name and so does not parse the other options. QApplication keeps a
    // reference to this count, which must live as long as app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    // Lives until main() returns and then deletes its folder, on the early returns too. A folder
    // named by --work-dir is not its own and stays.
    QTemporaryDir temporary;
    if (workDir.isEmpty()) {
        if (!temporary.isValid()) {
            std::fprintf(stderr, "cannot create a work folder: %s\n", qPrintable(temporary.errorString()));
            return 1;
        }
        workDir = temporary.path();
    } else if (!QDir().mkpath(workDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(workDir));
        return 1;
    }
    Bench::options().workDir = workDir;

    Bench::registerCoreCases();
    Bench::registerModelCases();
    Bench::registerMemoryCases();
    Bench::registerImportCases();
    Bench::registerMergeCases();
    Bench::registerSearchCases();
#ifdef VEL_BENCH_HAVE_MENUS
    Bench::registerMenuCases();
#endif
#ifdef VEL_BENCH_HAVE_ICON_MENUS
    Bench::registerIconCases();
#endif
#ifdef VEL_BENCH_HAVE_DIALOG
    Bench::registerDialogCases();
#endif
#ifdef VEL_BENCH_HAVE_TOOLBAR
    Bench::registerToolbarCases();
#endif
#ifdef VEL_BENCH_HAVE_QUICK
    Bench::registerQuickCases();
#endif
#ifdef VEL_BENCH_HAVE_EDITOR
    Bench::registerEditorCases();
#endif
#ifdef VEL_BENCH_HAVE_SYNC
    Bench::registerSyncCases();
#endif
#ifdef VEL_BENCH_HAVE_DEMOS
    Bench::registerDemoCases();
#endif

    int benchArgc = int(rest.size());
    // Initialize() takes the flags it knows out of rest and lowers benchArgc to match. Anything
    // left after the program name, such as a misspelled option, ends the run with exit code 1
    // before a case is measured.
    benchmark::Initialize(&benchArgc, rest.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, rest.data()))
        return 1;
    // A filter that matches no case gives 0, and then neither table nor JSON is written.
    const size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench::releaseCollections();
    if (ran > 0)
        Bench::report();
    return 0;
}
