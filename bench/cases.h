#ifndef BENCH_CASES_H
#define BENCH_CASES_H

#include <QList>

// Each file of cases registers its cases here; main() calls the ones built.
//
// Hooks for cases whose code is not on this branch yet:
// - HTML import: import a 10,000-bookmark Netscape file against loading the
//   same collection from XBEL (goal: at most 1.0). Add cases_import.cpp with
//   registerImportCases(), generate the HTML from Bench::collection(), and
//   list it in CMakeLists.txt like the menu cases.
// - Bookmark toolbar: the bar's rebuild for a 1,000-entry toolbar folder
//   against a bare QToolBar::addAction loop. Add cases_toolbar.cpp with
//   registerToolbarCases() in the same way.
namespace Bench
{
QList<int> sizes(); // 1,000 and 10,000; with --full also 100,000
int iterationsFor(int n);

void registerCoreCases();
void registerModelCases();
void registerMemoryCases();
void registerMenuCases();   // VEL_BENCH_HAVE_MENUS
void registerDialogCases(); // VEL_BENCH_HAVE_DIALOG

// The child process of the memory cases; returns its exit code.
int memoryChild(const QString &kind, const QString &path);
}

#endif
