#ifndef BENCH_CASES_H
#define BENCH_CASES_H

#include <QByteArray>
#include <QList>

class QDomDocument;

// Each file of cases registers its cases here; main() calls the ones built.
namespace Bench
{
QList<int> sizes(); // 1,000 and 10,000; with --full also 100,000
int iterationsFor(int n);

void registerCoreCases();
void registerModelCases();
void registerMemoryCases();
void registerImportCases();
void registerMergeCases();
void registerSearchCases();
void registerMenuCases();    // VEL_BENCH_HAVE_MENUS
void registerIconCases();    // VEL_BENCH_HAVE_ICON_MENUS
void registerDialogCases();  // VEL_BENCH_HAVE_DIALOG
void registerToolbarCases(); // VEL_BENCH_HAVE_TOOLBAR
void registerQuickCases();   // VEL_BENCH_HAVE_QUICK
void registerEditorCases();  // VEL_BENCH_HAVE_EDITOR
void registerDemoCases();    // VEL_BENCH_HAVE_DEMOS

// The child process of the memory cases; returns its exit code.
int memoryChild(const QString &kind, const QString &path);
// One demo program's window and menus in this process ("widgets" or "quick"); prints its figures.
int demoChild(int argc, char **argv, const QString &kind, const QString &path);

// The merge case's two sides: ours' edits, and theirs' file made from the collection's.
void changeMergeOurs(QDomDocument &document);
QByteArray mergeTheirBytes(const QByteArray &xbel);
}

#endif
