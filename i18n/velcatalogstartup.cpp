// The library's side of the catalog loader: its catalog name, where its
// catalogs lie, and the registration that runs the loader at start-up.

#include "velcatalogloader_p.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString VelCatalogLoader::catalogName()
{
    return QStringLiteral(VEL_CATALOG_NAME);
}

QStringList VelCatalogLoader::catalogFolders()
{
#ifdef Q_OS_ANDROID
    // Data packaged with an Android application.
    return {QStringLiteral("assets:/share/")};
#else
    // The installed data folder comes last so that an installed library finds
    // its own catalogs with no setting, while the data locations can override them.
    return searchFolders(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation),
                         QStringLiteral(VEL_INSTALL_DATADIR));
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
