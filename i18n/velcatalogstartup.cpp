// The library's side of the catalog loader: its catalog name, where its
// catalogs lie, and the registration that runs the loader at start-up.

#include "velcatalogloader_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#if defined(Q_OS_UNIX) && !defined(VEL_CATALOG_IN_PROGRAM)
#include <dlfcn.h>
#endif

QString VelCatalogLoader::catalogName()
{
    return QStringLiteral(VEL_CATALOG_NAME);
}

namespace
{
#if !defined(Q_OS_ANDROID)
// The file of the binary this loader is compiled into, as it was loaded.
QString binaryFile()
{
#if defined(VEL_CATALOG_IN_PROGRAM)
    return QCoreApplication::applicationFilePath();
#elif defined(Q_OS_UNIX)
    static const char anchor = 0;
    Dl_info info;
    if (dladdr(&anchor, &info) != 0 && info.dli_fname != nullptr) {
        return QFile::decodeName(info.dli_fname);
    }
    return QString();
#else
    return QString();
#endif
}

// Found from the binary's own place, so that an installation moved to another
// prefix (or installed with --prefix) still finds its catalogs; the
// configured folder only when that place cannot be told.
QString installedDataDir()
{
    const QString beside = VelCatalogLoader::dataDirBeside(binaryFile(), QStringLiteral(VEL_INSTALL_DATADIR_RELATIVE));
    return beside.isEmpty() ? QStringLiteral(VEL_INSTALL_DATADIR) : beside;
}
#endif
}

QStringList VelCatalogLoader::catalogFolders()
{
#ifdef Q_OS_ANDROID
    // Data packaged with an Android application.
    return {QStringLiteral("assets:/share/")};
#else
    // The installed data folder comes last so that an installed library finds
    // its own catalogs with no setting, while the data locations can override them.
    return searchFolders(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation), installedDataDir());
#endif
}

QLocale VelCatalogLoader::systemLocale()
{
    return QLocale::system();
}

namespace
{
void registerStartupLoad()
{
    // Runs at once when an application object already exists, and from the
    // constructor of every application object made later.
    qAddPreRoutine(VelCatalogLoader::startupLoad);
}
}

Q_CONSTRUCTOR_FUNCTION(registerStartupLoad)
