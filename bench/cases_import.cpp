#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkmanager.h"
#include "velhtmlbookmarkexporter.h"
#include "velhtmlbookmarkimporter.h"

#include <cstdio>
#include <memory>

namespace Bench
{
namespace
{
void registerImport(Shape shape, int n)
{
    const QString id = QStringLiteral("import/%1/%2").arg(shapeName(shape)).arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("import");
    c.shape = shapeName(shape);
    c.n = n;
    c.comparisons = {{QStringLiteral("HTML importFile()"), QStringLiteral("manager construction"), Goal::atMost(1.00)}};
    c.note = QStringLiteral("import: VelHtmlBookmarkImporter::importFile() of the browsers' HTML file of a "
                            "collection (written by VelHtmlBookmarkExporter) into the root of an empty manager, "
                            "against constructing a manager on the XBEL file of the same collection.");
    addCase(c, iterationsFor(n), [id, shape, n] {
        const Collection &col = collection(n, shape);
        const QString xbelPath = writeWorkFile(id + QStringLiteral(".xml"), col.xbel);
        QByteArray html;
        {
            VelBookmarkManager source(xbelPath);
            VelHtmlBookmarkExporter exporter;
            html = exporter.exportData(source.root());
            if (exporter.report().bookmarks != col.entries.size())
                qFatal("%s: the HTML file lacks bookmarks", qPrintable(id));
        }
        const QString htmlPath = writeWorkFile(id + QStringLiteral(".html"), html);
        std::printf("  %s: XBEL %.1f MiB, HTML %.1f MiB\n", qPrintable(id), double(col.xbel.size()) / (1024.0 * 1024.0),
                    double(html.size()) / (1024.0 * 1024.0));
        // Never written: the manager starts from an empty root.
        const QString emptyPath = workFile(id + QStringLiteral(".empty.xml"));
        const int expected = int(col.entries.size());

        std::vector<Side> sides;
        sides.push_back({QStringLiteral("HTML importFile()"), [id, htmlPath, emptyPath, expected] {
                             auto manager = std::make_unique<VelBookmarkManager>(emptyPath);
                             VelHtmlBookmarkImporter importer;
                             bool complete = false;
                             const double t = timeOnce([&] {
                                 complete = importer.importFile(htmlPath, manager->root(), VelHtmlBookmarkImporter::IntoFolder);
                             });
                             if (!complete || importer.report().bookmarks != expected)
                                 qFatal("%s: imported %d of %d bookmarks: %s", qPrintable(id), importer.report().bookmarks,
                                        expected, qPrintable(importer.errorString()));
                             return t;
                         }});
        sides.push_back({QStringLiteral("manager construction"), [xbelPath] {
                             std::unique_ptr<VelBookmarkManager> manager;
                             return timeOnce([&] { manager = std::make_unique<VelBookmarkManager>(xbelPath); });
                         }});
        return sides;
    });
}
}

void registerImportCases()
{
    for (const Shape shape : {Shape::Flat, Shape::Nested}) {
        QStringList ids;
        for (const int n : sizes()) {
            registerImport(shape, n);
            ids.append(QStringLiteral("import/%1/%2").arg(shapeName(shape)).arg(n));
        }
        addScaling({QStringLiteral("import, ") + shapeName(shape), ids, QStringLiteral("HTML importFile()"), Goal::none()});
    }
}
}
