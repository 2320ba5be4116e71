/*
 * Turns a home folder into the list of browser profiles that hold a bookmark store. profiles()
 * walks two fixed tables of locations and hands each base folder to findFirefox() or
 * findChromium(), which append to one list, so the result follows the order of the tables. Both
 * admit a profile only after isStore() has accepted its file, and both build the id from the
 * table's key, a colon and the profile's folder. Nothing is cached: each call of profiles() or
 * profile() reads the disk again, so two calls can differ. The one state kept is the home folder
 * and whether it is the user's own, set in the constructor.
 */
#include "velbrowserprofiles.h"

#include "file/velfilereader_p.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

class VelBrowserProfilesPrivate
{
public:
    QString home;
    // True when the constructor got an empty path. Only then may XDG_CONFIG_HOME replace ".config"
    // in profiles(); with a given home it would lead the search out of that folder.
    bool userHome = false;
};

namespace
{
using Profile = VelBrowserProfiles::Profile;

// Small files: none of them reaches this, and no FIFO is ever read.
constexpr qint64 smallFileLimit = 16 * 1024 * 1024;

QByteArray readSmallFile(const QString &path)
{
    // The status is dropped on purpose: the callers parse what came back, and empty data gives
    // them no sections or no names rather than an error.
    return VelFileReader::read(path, smallFileLimit).data;
}

// A regular file is listed even when the import will refuse it with a message
// (too large, not readable); a pipe or device never is, nor a name that leads
// nowhere (a link loop, in the file's name or in a folder above it).
bool isStore(const QString &path)
{
    using VelFileReader::Status;
    const Status status = VelFileReader::probe(path).status;
    if (status == Status::Read || status == Status::TooLarge)
        return true;
    // OpenFailed alone does not tell a regular file without read permission from something else,
    // so the file system is asked; isFile() follows links and is false for a pipe or device.
    return status == Status::OpenFailed && QFileInfo(path).isFile();
}

// How the browser was installed. It changes nothing but the wording in displayName().
enum class Kind { Regular, Snap, Flatpak };

struct Location {
    // The part of a profile's id before the colon. It must differ between all rows: two rows with
    // the same key would both yield an id such as "chrome:Default", and profile() would return the
    // first. Changing a key makes ids that callers have kept unknown.
    const char *key;
    const char *browser;
    const char *path; ///< below the home folder, or below the configuration folder when config is set
    bool config;
    Kind kind = Kind::Regular;
};

// The Chromium family keeps one folder per browser with a folder per profile.
const Location chromiumLocations[] = {
#if defined(Q_OS_MACOS)
    {"chrome", "Google Chrome", "Library/Application Support/Google/Chrome", false},
    {"chromium", "Chromium", "Library/Application Support/Chromium", false},
    {"brave", "Brave", "Library/Application Support/BraveSoftware/Brave-Browser", false},
    {"vivaldi", "Vivaldi", "Library/Application Support/Vivaldi", false},
    {"edge", "Microsoft Edge", "Library/Application Support/Microsoft Edge", false},
    {"opera", "Opera", "Library/Application Support/com.operasoftware.Opera", false},
#elif defined(Q_OS_WIN)
    {"chrome", "Google Chrome", "AppData/Local/Google/Chrome/User Data", false},
    {"chromium", "Chromium", "AppData/Local/Chromium/User Data", false},
    {"brave", "Brave", "AppData/Local/BraveSoftware/Brave-Browser/User Data", false},
    {"vivaldi", "Vivaldi", "AppData/Local/Vivaldi/User Data", false},
    {"edge", "Microsoft Edge", "AppData/Local/Microsoft/Edge/User Data", false},
    {"opera", "Opera", "AppData/Roaming/Opera Software/Opera Stable", false},
#else
    {"chrome", "Google Chrome", "google-chrome", true},
    {"chrome-beta", "Google Chrome Beta", "google-chrome-beta", true},
    {"chrome-dev", "Google Chrome Dev", "google-chrome-unstable", true},
    {"chromium", "Chromium", "chromium", true},
    {"chromium-snap", "Chromium", "snap/chromium/common/chromium", false, Kind::Snap},
    {"chromium-flatpak", "Chromium", ".var/app/org.chromium.Chromium/config/chromium", false, Kind::Flatpak},
    {"brave", "Brave", "BraveSoftware/Brave-Browser", true},
    {"vivaldi", "Vivaldi", "vivaldi", true},
    {"edge", "Microsoft Edge", "microsoft-edge", true},
    {"opera", "Opera", "opera", true},
#endif
};

// All rows lie below the home folder, so a moved configuration folder does not affect them.
const Location firefoxLocations[] = {
#if defined(Q_OS_MACOS)
    {"firefox", "Firefox", "Library/Application Support/Firefox", false},
#elif defined(Q_OS_WIN)
    {"firefox", "Firefox", "AppData/Roaming/Mozilla/Firefox", false},
#else
    {"firefox", "Firefox", ".mozilla/firefox", false},
    {"firefox-snap", "Firefox", "snap/firefox/common/.mozilla/firefox", false, Kind::Snap},
    {"firefox-flatpak", "Firefox", ".var/app/org.mozilla.firefox/.mozilla/firefox", false, Kind::Flatpak},
#endif
};

// The same browser installed as a snap or a flatpak keeps profiles of its own: the name says which.
QString displayName(const Location &location, const QString &name)
{
    const QString browser = QLatin1String(location.browser);
    switch (location.kind) {
    case Kind::Snap:
        // Both texts go into one arg() call, which fills the places at once. With chained calls a
        // "%2" inside a browser or profile name would be taken for a place to fill.
        return VelBrowserProfiles::tr("%1 snap (%2)", "@item a browser installed as a snap package and one of its profiles")
            .arg(browser, name);
    case Kind::Flatpak:
        return VelBrowserProfiles::tr("%1 flatpak (%2)", "@item a browser installed as a flatpak and one of its profiles")
            .arg(browser, name);
    case Kind::Regular:
        break;
    }
    return VelBrowserProfiles::tr("%1 (%2)", "@item a browser and one of its profiles").arg(browser, name);
}

// profiles.ini, read by hand: QSettings would turn a name with a comma into a list.
struct IniSection {
    QString name;
    QHash<QString, QString> values;
};

// Returns the sections in file order; a section name that occurs twice gives two entries. Entries
// before the first section header are dropped, as there is no section to hold them. Empty data
// gives an empty list.
QList<IniSection> parseIni(const QByteArray &data)
{
    QList<IniSection> sections;
    const QList<QByteArray> lines = data.split('\n');
    for (QByteArray line : lines) {
        // Also removes the carriage return that a file with Windows line ends leaves after the
        // split.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            sections.append({QString::fromUtf8(line.mid(1, line.size() - 2)).trimmed(), {}});
            continue;
        }
        // The first equals sign divides the line, so "Path=a=b" gives the key "Path" and the value
        // "a=b". A line without one, or with nothing before it, is ignored. A key repeated within
        // a section keeps its last value.
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && !sections.isEmpty())
            sections.last().values.insert(QString::fromUtf8(line.left(eq)).trimmed(), QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
    return sections;
}

void findFirefox(const QString &base, const Location &location, QList<Profile> &out)
{
    const QDir dir(base);
    const QList<IniSection> sections = parseIni(readSmallFile(dir.filePath(QStringLiteral("profiles.ini"))));
    // Gathered in a pass of its own, because an "Install" section may stand after the "Profile"
    // sections that it decides about.
    QStringList installDefaults;
    for (const IniSection &section : sections) {
        if (section.name.startsWith(QLatin1String("Install")) && section.values.contains(QStringLiteral("Default")))
            installDefaults.append(section.values.value(QStringLiteral("Default")));
    }
    QList<Profile> found;
    QSet<QString> paths;
    for (const IniSection &section : sections) {
        if (!section.name.startsWith(QLatin1String("Profile")))
            continue;
        const QString path = section.values.value(QStringLiteral("Path"));
        if (path.isEmpty())
            continue;
        // A missing "IsRelative" counts as relative; nothing but the value "0" makes the path
        // stand for itself.
        const bool relative = section.values.value(QStringLiteral("IsRelative"), QStringLiteral("1")) != QLatin1String("0");
        const QString folder = relative ? dir.filePath(path) : path;
        Profile profile;
        profile.storeFile = QDir(folder).filePath(QStringLiteral("places.sqlite"));
        if (!isStore(profile.storeFile))
            continue;
        /*
         * The path as profiles.ini writes it: unique within the file, unlike the
         * folder's own name (two installations may each keep an "x.default"),
         * and stable while the profile stays where it is.
         */
        const QString key = relative ? QDir::cleanPath(QDir::fromNativeSeparators(path)) : QDir::cleanPath(folder);
        // Paths that clean to the same key are one profile: "Profiles/a.default/" and
        // "Profiles/./a.default" both become "Profiles/a.default". The first section wins, which
        // keeps ids unique within this location.
        if (paths.contains(key))
            continue;
        paths.insert(key);
        profile.browser = QLatin1String(location.browser);
        // The folder's name steps in when "Name" is absent; a "Name" that is present but empty
        // stays empty.
        profile.name = section.values.value(QStringLiteral("Name"), QFileInfo(folder).fileName());
        profile.id = QLatin1String(location.key) + QLatin1Char(':') + key;
        profile.displayName = displayName(location, profile.name);
        profile.format = VelBrowserBookmarkImporter::FirefoxPlaces;
        // Once any "Install" section names a default, the "Default=1" marks of the profiles no
        // longer count. With "Default=Profiles/b" under an install, profile b is the default even
        // if profile a is marked. The path is compared as written, not as cleaned for the key.
        // Several installs can make several profiles default.
        profile.isDefault = installDefaults.isEmpty() ? section.values.value(QStringLiteral("Default")) == QLatin1String("1")
                                                      : installDefaults.contains(path);
        found.append(profile);
    }
    // Sorts this location's own list before it joins the result, so browsers stay grouped, and
    // stably, so profiles of equal standing keep the order of the file.
    std::stable_sort(found.begin(), found.end(), [](const Profile &a, const Profile &b) { return a.isDefault && !b.isDefault; });
    out.append(found);
}

void findChromium(const QString &base, const Location &location, QList<Profile> &out)
{
    const QDir dir(base);
    if (!dir.exists())
        return;
    // Each step yields an empty object when a key is missing or has another type. A missing or
    // broken "Local State" therefore costs the profiles their names, not their place in the list.
    const QJsonObject cache = QJsonDocument::fromJson(readSmallFile(dir.filePath(QStringLiteral("Local State"))))
                                  .object()
                                  .value(QLatin1String("profile"))
                                  .toObject()
                                  .value(QLatin1String("info_cache"))
                                  .toObject();
    // The folder name serves as key into the name cache, as fallback name and as part of the id.
    // It is empty for a store that lies directly in the base folder. A store that does not exist
    // is passed over here, so callers need not check.
    const auto add = [&](const QString &folder, const QString &store, bool isDefault) {
        if (!isStore(store))
            return;
        Profile profile;
        profile.browser = QLatin1String(location.browser);
        profile.name = cache.value(folder).toObject().value(QLatin1String("name")).toString();
        if (profile.name.isEmpty())
            profile.name = folder.isEmpty() ? QStringLiteral("Default") : folder;
        profile.id = QLatin1String(location.key) + QLatin1Char(':') + (folder.isEmpty() ? QStringLiteral("Default") : folder);
        profile.displayName = displayName(location, profile.name);
        profile.storeFile = store;
        profile.format = VelBrowserBookmarkImporter::ChromiumBookmarks;
        profile.isDefault = isDefault;
        out.append(profile);
    };
    const QString bookmarks = QStringLiteral("Bookmarks");
    // Some browsers keep their one profile in the folder itself.
    if (isStore(dir.filePath(bookmarks))) {
        // Returning here keeps ids unique: this profile and one in a "Default" folder would both
        // be called "Default" in the id.
        add(QString(), dir.filePath(bookmarks), true);
        return;
    }
    add(QStringLiteral("Default"), dir.filePath(QStringLiteral("Default/Bookmarks")), true);
    // Nine digits at most keep toInt() within range: 999999999 is below 2147483647. The anchors
    // leave out folders such as "Profile 1 copy".
    static const QRegularExpression numbered(QStringLiteral("^Profile ([0-9]{1,9})$"));
    QList<std::pair<int, QString>> others;
    const QStringList entries = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = numbered.match(entry);
        if (match.hasMatch())
            others.append({match.captured(1).toInt(), entry});
    }
    // Sorts by number first, so "Profile 2" comes before "Profile 10", which the order of text
    // would reverse.
    std::sort(others.begin(), others.end());
    for (const auto &other : std::as_const(others))
        add(other.second, dir.filePath(other.second + QLatin1Char('/') + bookmarks), false);
}
}

VelBrowserProfiles::VelBrowserProfiles(const QString &homePath)
    : d_ptr(new VelBrowserProfilesPrivate)
{
    Q_D(VelBrowserProfiles);
    d->userHome = homePath.isEmpty();
    d->home = d->userHome ? QDir::homePath() : homePath;
}

// Defined here, where the private class is complete, because unique_ptr needs its full type to
// delete it.
VelBrowserProfiles::~VelBrowserProfiles() = default;

QString VelBrowserProfiles::homePath() const
{
    Q_D(const VelBrowserProfiles);
    return d->home;
}

QList<VelBrowserProfiles::Profile> VelBrowserProfiles::profiles() const
{
    Q_D(const VelBrowserProfiles);
    const QDir home(d->home);
    // The user's own configuration folder may be moved; a given home keeps everything below it.
    QString config = home.filePath(QStringLiteral(".config"));
    // A variable that is set but empty counts as unset.
    if (d->userHome && !qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QList<Profile> out;
    for (const Location &location : firefoxLocations)
        findFirefox(home.filePath(QLatin1String(location.path)), location, out);
    for (const Location &location : chromiumLocations) {
        const QString base = location.config ? QDir(config).filePath(QLatin1String(location.path))
                                             : home.filePath(QLatin1String(location.path));
        findChromium(base, location, out);
    }
    return out;
}

VelBrowserProfiles::Profile VelBrowserProfiles::profile(const QString &id) const
{
    // Runs the whole search for one id, so a profile whose store has gone since the id was handed
    // out is not found.
    const QList<Profile> all = profiles();
    for (const Profile &candidate : all) {
        if (candidate.id == id)
            return candidate;
    }
    return Profile();
}
