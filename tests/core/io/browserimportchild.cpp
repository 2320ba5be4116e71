// Imports one store under an address-space limit, so that a test sees an
// import that would exhaust memory abort this process, not its own.
//   browserimportchild <store> <maximum size in bytes> <address-space limit in bytes>
// Prints "imported <bookmarks>" or "refused <error>" and exits 0, or 2 on bad arguments.

#include "velbrowserbookmarkimporter.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define VEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEL_ADDRESS_SANITIZER 1
#endif
#endif

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    bool ok = false;
    const qint64 maximumSize = QByteArray(argv[2]).toLongLong(&ok);
    const qint64 addressSpace = ok ? QByteArray(argv[3]).toLongLong(&ok) : 0;
    if (!ok)
        return 2;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
#if defined(Q_OS_UNIX) && !defined(VEL_ADDRESS_SANITIZER)
    // Set once the application exists: what it maps at start is not the import's.
    const rlimit limit{rlim_t(addressSpace), rlim_t(addressSpace)};
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        return 2;
#else
    // The sanitizer reserves more address space than any limit would leave.
    Q_UNUSED(addressSpace);
#endif
    QDomDocument doc(QStringLiteral("xbel"));
    doc.appendChild(doc.createElement(QStringLiteral("xbel")));
    const std::unique_ptr<VelBrowserBookmarkImporter> importer = VelBrowserBookmarkImporter::forFile(QString::fromLocal8Bit(argv[1]));
    if (!importer) {
        out << "refused unknown store\n";
        return 0;
    }
    importer->setMaximumSize(maximumSize);
    if (importer->importFile(QString::fromLocal8Bit(argv[1]), VelBookmarkGroup(doc.documentElement())))
        out << "imported " << importer->report().bookmarks << '\n';
    else
        out << "refused " << importer->errorString() << '\n';
    return 0;
}
