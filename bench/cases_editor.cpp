/*
 * Measures what typing into the editor's filter costs on collections of 23,000 bookmarks, flat and
 * nested. registerFilter() prepares one collection file and returns three sides that go through
 * the same keystrokes: a shown editor window, a filter model without a view, and a plain scan of
 * the texts. Setup happens once in the lambda given to addCase(), and the sides keep their window,
 * model or list alive through their captures. The window and the model are therefore reused, and
 * each run begins with the filter that the previous run left.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "veleditordocument.h"
#include "veleditorproxymodel.h"
#include "veleditorwindow.h"

#include "velbookmarkmodel.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

namespace Bench
{
namespace
{
// What the editor's filter line costs per keystroke: the texts typed one
// letter at a time, each applied to the whole tree as the view sees it.
const QStringList s_keystrokes{QStringLiteral("d"), QStringLiteral("do"), QStringLiteral("doc"),
                               QStringLiteral("docs"), QStringLiteral("doc"), QStringLiteral("")};

// The floor: every title and location compared once, from lists made beforehand.
qsizetype scanTexts(const QStringList &texts, const QString &filter)
{
    // The hits are summed and returned so that the caller has a result to pass to DoNotOptimize();
    // a scan whose result is unused could be optimized away.
    qsizetype hits = 0;
    for (const QString &text : texts)
        hits += text.contains(filter, Qt::CaseInsensitive) ? 1 : 0;
    return hits;
}

void registerFilter(Shape shape, int n)
{
    const QString id = QStringLiteral("editor-filter/%1/%2").arg(shapeName(shape)).arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("editor-filter");
    c.shape = shapeName(shape);
    c.n = n;
    // One run of a side applies the whole list of six texts, so a run of 30 ms stands for 5 ms per
    // keystroke.
    c.perCount = int(s_keystrokes.size());
    c.comparisons = {
        {QStringLiteral("editor window, per keystroke"), QString(), Goal::none()},
        {QStringLiteral("editor filter, per keystroke"), QString(), Goal::none()},
        {QStringLiteral("editor filter, per keystroke"), QStringLiteral("scan of the texts"), Goal::none()},
    };
    c.note = QStringLiteral("editor-filter: the editor's filter set to each of \"d\", \"do\", \"doc\", \"docs\", "
                            "\"doc\", \"\" in turn, as typed; the time is per keystroke (goal: under 50 ms at "
                            "23,000 bookmarks). \"window\": the shown editor window, its tree expanded to the "
                            "matches and drawn; \"filter\": its filter model alone. The floor compares every "
                            "title and location once, from lists.");
    addCase(c, 7, [id, shape, n] {
        const Collection &col = collection(n, shape);
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        auto document = std::make_shared<VelEditorDocument>(path);
        auto proxy = std::make_shared<VelEditorProxyModel>(document.get());
        QStringList texts;
        // Each entry adds two strings, its title and its location, so 23,000 entries make 46,000
        // texts to scan.
        for (const Entry &entry : col.entries)
            texts << entry.title << entry.url;

        VelEditorCommandLine::Options options;
        options.file = path;
        auto window = std::make_shared<VelEditorWindow>(options);
        window->resize(900, 700);
        window->show();
        // Handling the pending events here keeps the work of the first showing out of the first
        // timed run.
        QCoreApplication::processEvents();

        std::vector<Side> sides;
        sides.push_back({QStringLiteral("editor window, per keystroke"), [window] {
                             const double t = timeOnce([&] {
                                 for (const QString &text : s_keystrokes) {
                                     window->setFilterText(text);
                                     // repaint() draws at once, whereas update() would only queue
                                     // a paint event that falls outside the timed loop.
                                     window->repaint();
                                 }
                             });
                             return t;
                         }});
        // The proxy was built on a raw pointer to the document, so the lambda captures document
        // too, although it does not use it by name.
        sides.push_back({QStringLiteral("editor filter, per keystroke"), [document, proxy] {
                             int rows = 0;
                             const double t = timeOnce([&] {
                                 for (const QString &text : s_keystrokes) {
                                     proxy->setFilterText(text);
                                     // Asking for the row count after each text makes the model
                                     // answer for the filter just set, and gives the loop a result
                                     // to keep.
                                     rows += proxy->rowCount();
                                 }
                             });
                             benchmark::DoNotOptimize(rows);
                             return t;
                         }});
        sides.push_back({QStringLiteral("scan of the texts"), [texts] {
                             qsizetype hits = 0;
                             const double t = timeOnce([&] {
                                 for (const QString &text : s_keystrokes)
                                     hits += scanTexts(texts, text);
                             });
                             benchmark::DoNotOptimize(hits);
                             return t;
                         }});
        return sides;
    });
}
}

void registerEditorCases()
{
    registerFilter(Shape::Flat, 23000);
    registerFilter(Shape::Nested, 23000);
}
}
