/*
 * Measures what it costs to read a bookmark tree through VelBookmarkModel, set against reading the
 * same texts straight from the DOM. Each registration adds a case whose setup writes a collection
 * to a file, loads one manager from it and returns four timed closures that work on that manager.
 * Three of them go through a model, warm or freshly made, and the fourth walks the manager's own
 * elements. The warm ones rely on setup having walked the shared model once before it hands them
 * out.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkmanager.h"
#include "velbookmarkmodel.h"

#include <QDomDocument>

#include <memory>
#include <random>

namespace Bench
{
namespace
{
// What a view does for every row it shows: the index, both texts, the parent.
qsizetype walkModel(const VelBookmarkModel &model)
{
    // Goes down the tree with a list used as a stack instead of recursion, starting at the invalid
    // index, which stands for the root. The summed text lengths give the caller a result that
    // depends on every read.
    qsizetype total = 0;
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        const int rows = model.rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model.index(row, 0, parent);
            total += model.data(index, Qt::DisplayRole).toString().size();
            total += model.data(model.index(row, 1, parent), Qt::DisplayRole).toString().size();
            if (model.parent(index) != parent)
                qFatal("model: wrong parent");
            if (model.hasChildren(index))
                pending.append(index);
        }
    }
    return total;
}

qsizetype walkDocument(const QDomElement &root)
{
    qsizetype total = 0;
    QList<QDomElement> pending{root};
    while (!pending.isEmpty()) {
        const QDomElement folder = pending.takeLast();
        for (QDomElement e = folder.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            // Other child elements, such as a folder's own title, are no rows and must be neither
            // counted nor entered.
            if (tag != QLatin1String("bookmark") && tag != QLatin1String("folder") && tag != QLatin1String("separator"))
                continue;
            total += e.firstChildElement(QStringLiteral("title")).text().size();
            total += e.attribute(QStringLiteral("href")).size();
            if (tag == QLatin1String("folder"))
                pending.append(e);
        }
    }
    return total;
}

void registerModel(Shape shape, int n)
{
    const QString id = QStringLiteral("model/%1/%2").arg(shapeName(shape)).arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("model");
    c.shape = shapeName(shape);
    c.n = n;
    // These strings repeat the Side names in the setup below, so a rename has to be made in both
    // places.
    c.comparisons = {
        {QStringLiteral("every row, warm"), QStringLiteral("bare DOM walk"), Goal::none()},
        {QStringLiteral("every row, new model"), QStringLiteral("bare DOM walk"), Goal::none()},
        {QStringLiteral("10,000 random rows, warm"), QString(), Goal::none()},
    };
    c.note = QStringLiteral("model: a row is its index, the Name and Location texts and parent(), as a view asks "
                            "them; \"new model\" includes building the per-folder caches.");
    addCase(c, minimumSamples, [id, shape, n] {
        const Collection &col = collection(n, shape);
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        // The model gets a bare pointer to the manager. The two warm sides capture the model
        // alone, so it is the closures of the other two sides that keep the manager alive once
        // setup returns.
        auto manager = std::make_shared<VelBookmarkManager>(path);
        auto model = std::make_shared<VelBookmarkModel>(manager.get());
        walkModel(*model);
        // Rows of the largest folder, as a view scrolling through it asks them.
        QModelIndex folder;
        // Starts from the root and moves to a top-level folder only if that has strictly more
        // rows: with 20 rows at the root and folders of 35 and 50, rows goes 20, 35, 50. Deeper
        // folders are not looked at.
        int rows = model->rowCount();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex candidate = model->index(row, 0);
            if (model->rowCount(candidate) > rows) {
                folder = candidate;
                rows = model->rowCount(candidate);
            }
        }
        std::vector<int> randomRows;
        // The fixed seed gives the same row order in every run of one build. There must be at
        // least one row, since the distribution's upper bound, rows - 1, may not fall below 0.
        std::mt19937 rng(7);
        for (int i = 0; i < 10000; ++i)
            randomRows.push_back(std::uniform_int_distribution<int>(0, rows - 1)(rng));

        std::vector<Side> sides;
        sides.push_back({QStringLiteral("every row, warm"), [model] {
                             qsizetype total = 0;
                             const double t = timeOnce([&] { total = walkModel(*model); });
                             benchmark::DoNotOptimize(total);
                             return t;
                         }});
        sides.push_back({QStringLiteral("every row, new model"), [manager] {
                             // Declared outside the timed lambda so that destroying the model
                             // falls after the measurement.
                             std::unique_ptr<VelBookmarkModel> fresh;
                             qsizetype total = 0;
                             const double t = timeOnce([&] {
                                 fresh = std::make_unique<VelBookmarkModel>(manager.get());
                                 total = walkModel(*fresh);
                             });
                             benchmark::DoNotOptimize(total);
                             return t;
                         }});
        // The captured folder is a plain QModelIndex, which holds only while the model's structure
        // stays as it is; none of the sides edits the bookmarks.
        sides.push_back({QStringLiteral("10,000 random rows, warm"), [model, folder, randomRows] {
                             qsizetype total = 0;
                             const double t = timeOnce([&] {
                                 for (const int row : randomRows)
                                     total += model->data(model->index(row, 0, folder)).toString().size();
                             });
                             benchmark::DoNotOptimize(total);
                             return t;
                         }});
        sides.push_back({QStringLiteral("bare DOM walk"), [manager] {
                             qsizetype total = 0;
                             const double t = timeOnce([&] { total = walkDocument(manager->root().internalElement()); });
                             benchmark::DoNotOptimize(total);
                             return t;
                         }});
        return sides;
    });
}
}

void registerModelCases()
{
    registerModel(Shape::Flat, 50000);
    registerModel(Shape::Nested, 50000);
}
}
