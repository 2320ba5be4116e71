#ifndef VELCATALOGLOADER_P_H
#define VELCATALOGLOADER_P_H

#include <QLocale>
#include <QString>
#include <QStringList>

/*
 * Installs a library's translation catalog into the application at start-up and
 * again whenever the system language changes.
 *
 * Each library compiles its own copy of this code (the symbols stay hidden), so
 * a process with both libraries runs two independent loaders. What differs
 * between the copies is supplied by the three functions at the end, which the
 * binary that compiles the loader in defines: the libraries in
 * velcatalogstartup.cpp, the unit test with values of its own.
 */
namespace VelCatalogLoader
{
/*
 * Language folder names to try after "en" for a system locale with the given
 * underscore name (de_DE) and BCP 47 name (de-DE), in order; installation stops
 * at the first that loads. Empty for plain "en", which is always tried anyway.
 */
QStringList languageFallbacks(const QString &underscoreName, const QString &bcp47Name);

/*
 * Where the catalog for one language folder name may lie:
 * "<folder>locale/<languageDir>/LC_MESSAGES/<catalog>.qm" for each folder in
 * turn. A folder is a prefix such as "assets:/share/" or a directory; a
 * missing trailing slash is added.
 */
QStringList catalogPaths(const QString &catalog, const QStringList &folders, const QString &languageDir);

/*
 * The folders searched outside Android: every generic data location in order,
 * then the library's installed data folder, each once.
 */
QStringList searchFolders(const QStringList &dataLocations, const QString &installDataDir);

/*
 * The installed data folder of a binary that lies at @p binaryFile, given the
 * data folder's path relative to the binary's folder ("../share"): the link
 * is resolved first, so a symbolic link to the binary leads to the folder of
 * the real installation. Empty when @p binaryFile does not exist.
 */
QString dataDirBeside(const QString &binaryFile, const QString &relativeDataDir);

// Registered with qAddPreRoutine; hands over to the application thread if needed.
void startupLoad();
void installSystemCatalogs(bool fromWatcher);
bool installCatalog(const QString &languageDir);

// Supplied by the binary that compiles the loader in.
QString catalogName();
QStringList catalogFolders();
QLocale systemLocale();
}

#endif
