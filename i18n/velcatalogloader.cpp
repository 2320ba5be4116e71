/*
 * Finds translation catalogs on disk and installs them into the running application, at start-up
 * and after each change of the system locale's name. startupLoad() makes sure the work happens in
 * the application's thread, directly or through a posted event, and ends in
 * installSystemCatalogs(). That installs "en" and then the first fallback language that loads,
 * with installCatalog() turning each language name into candidate paths. The start-up pass also
 * leaves a watcher on the application, which calls back with true so that no second watcher is
 * made.
 */
#include "velcatalogloader_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringBuilder>
#include <QThread>
#include <QTimerEvent>
#include <QTranslator>

#include <algorithm>

namespace
{
// Re-installs the catalogs when the system language really changes. Installing
// a translator sends a language-change event itself; the unchanged locale name
// keeps that from feeding back into loading.
class LanguageChangeWatcher final : public QObject
{
public:
    explicit LanguageChangeWatcher(QObject *parent)
        : QObject(parent)
    {
    }
    ~LanguageChangeWatcher() override = default;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            const QString language = VelCatalogLoader::systemLocale().name();
            if (language != currentLanguage) {
                // Stored before installing: installTranslator() sends a LanguageChange event at
                // once, which re-enters this filter and must find the names already equal.
                currentLanguage = language;
                VelCatalogLoader::installSystemCatalogs(true);
            }
        }
        return QObject::eventFilter(watched, event);
    }

    QString currentLanguage;
};

// Carries the loading into the application thread when the library is loaded
// from another one: translators must be made and installed there.
class Loader final : public QObject
{
protected:
    void timerEvent(QTimerEvent *event) override
    {
        Q_UNUSED(event)
        VelCatalogLoader::installSystemCatalogs(false);
        // The object serves a single posted event and has no parent, so it disposes of itself.
        deleteLater();
    }
};
}

QStringList VelCatalogLoader::languageFallbacks(const QString &underscoreName, const QString &bcp47Name)
{
    QStringList result;
    if (underscoreName == QLatin1String("en")) {
        return result;
    }
    result << underscoreName << bcp47Name;
    // For "de_DE" and "de-DE" the underscore is at 2, which adds "de" as the last resort. A name
    // without an underscore gives -1 and adds nothing.
    const qsizetype underscore = underscoreName.indexOf(QLatin1Char('_'));
    if (underscore > 0) {
        result << underscoreName.left(underscore);
    }
    return result;
}

QStringList VelCatalogLoader::catalogPaths(const QString &catalog, const QStringList &folders, const QString &languageDir)
{
    QStringList result;
    result.reserve(folders.size());
    for (const QString &folder : folders) {
        const QLatin1String slash(folder.endsWith(QLatin1Char('/')) ? "" : "/");
        result << folder % slash % QLatin1String("locale/") % languageDir % QLatin1String("/LC_MESSAGES/") % catalog
                % QLatin1String(".qm");
    }
    return result;
}

QStringList VelCatalogLoader::searchFolders(const QStringList &dataLocations, const QString &installDataDir)
{
    QStringList result;
    const auto add = [&result](const QString &folder) {
        if (folder.isEmpty()) {
            return;
        }
        // The slash is added before the duplicate check, so "/usr/share" and "/usr/share/" count
        // as one folder, kept at its first position.
        QString withSlash = folder;
        if (!withSlash.endsWith(QLatin1Char('/'))) {
            withSlash += QLatin1Char('/');
        }
        if (!result.contains(withSlash)) {
            result << withSlash;
        }
    };
    for (const QString &location : dataLocations) {
        add(location);
    }
    add(installDataDir);
    return result;
}

QString VelCatalogLoader::dataDirBeside(const QString &binaryFile, const QString &relativeDataDir)
{
    const QString real = QFileInfo(binaryFile).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist; without this check the relative
    // path would be resolved against nothing.
    if (real.isEmpty()) {
        return QString();
    }
    // A binary at /opt/a/lib/libx.so with "../share" gives /opt/a/lib/../share, cleaned to
    // /opt/a/share.
    return QDir::cleanPath(QFileInfo(real).path() + QLatin1Char('/') + relativeDataDir);
}

void VelCatalogLoader::startupLoad()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (QThread::currentThread() == app->thread()) {
        installSystemCatalogs(false);
        return;
    }
    // Made without a parent, because moveToThread() refuses an object that has one. The move comes
    // before the post, so the event is delivered in the application's thread.
    auto *loader = new Loader;
    loader->moveToThread(app->thread());
    QCoreApplication::postEvent(loader, new QTimerEvent(0), Qt::HighEventPriority);
}

void VelCatalogLoader::installSystemCatalogs(bool fromWatcher)
{
    // Qt asks the translator installed last first, so "en" has to go in before the others: it then
    // supplies only the texts they lack.
    installCatalog(QStringLiteral("en"));

    const QLocale locale = systemLocale();
    const QStringList fallbacks = languageFallbacks(locale.name(), locale.bcp47Name());
    for (const QString &languageDir : fallbacks) {
        if (installCatalog(languageDir)) {
            break;
        }
    }

#ifdef VEL_CATALOG_IN_PROGRAM
    // Qt's own texts (standard buttons, key names) are the program's to load:
    // a library leaves that to its host.
    if (!fallbacks.isEmpty()) {
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(locale, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
        } else {
            // The translator is a child of the application and would otherwise stay in memory
            // until that ends.
            delete qt;
        }
    }
#endif

    if (!fromWatcher) {
        QCoreApplication *app = QCoreApplication::instance();
        auto *watcher = new LanguageChangeWatcher(app);
        // The watcher starts from the language just installed, so a later event with the same
        // locale name loads nothing.
        watcher->currentLanguage = systemLocale().name();
        app->installEventFilter(watcher);
    }
}

// Only the first existing file is tried. If it does not load, the result is false and
// installSystemCatalogs() goes on to its next language name, not to the next folder.
bool VelCatalogLoader::installCatalog(const QString &languageDir)
{
    const QStringList paths = catalogPaths(catalogName(), catalogFolders(), languageDir);
    const auto found = std::find_if(paths.cbegin(), paths.cend(), [](const QString &path) {
        return QFile::exists(path);
    });
    if (found == paths.cend()) {
        return false;
    }

    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(*found, QString(), QString(), QString())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
