/*
 * Checks how browser profiles are found below a home folder. A row of profiles_data() maps
 * relative paths to file contents and lists the expected profiles as text; profiles() builds that
 * tree in a temporary home, asks VelBrowserProfiles for its list and compares the two, order
 * included. The rows cover Firefox's profiles.ini, the folders of the Chromium family, snap and
 * flatpak installations, and paths that are FIFOs, links to /dev/zero or link loops. Such special
 * files must neither be offered as stores nor stall the search.
 */
#include "browsertestutils.h"
#include "htmltestutils.h"
#include "velbrowserprofiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace HtmlTest;

using Files = QMap<QString, QByteArray>;

class tst_VelBrowserProfiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void profiles_data();
    void profiles();
    void nothingInstalled();
};

namespace
{
// Contents that make the file a FIFO, a symbolic link to /dev/zero or a link to itself instead.
const QByteArray fifo = QByteArrayLiteral("<a FIFO>");
// The markers are compared with a file's whole content, so ordinary content in a row must not
// equal one of them.
const QByteArray zero = QByteArrayLiteral("<a link to /dev/zero>");
const QByteArray loop = QByteArrayLiteral("<a link to itself>");

// Makes each file of @p files (paths below @p home; "places.sqlite" ones as a database; "@home" in contents the home).
bool makeFiles(const QString &home, const QMap<QString, QByteArray> &files)
{
    // The map yields the paths sorted, not in the order of the row. That does no harm, since each
    // file makes its own parent folders first.
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = QDir(home).filePath(it.key());
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        // The link's target is its own path, so following it never reaches a file and opening it
        // fails.
        if (it.value() == loop) {
            if (!QFile::link(path, path))
                return false;
        } else if (it.value() == fifo || it.value() == zero) {
            if (!BrowserTest::makeSpecialFile(path, it.value() == fifo ? BrowserTest::FileKind::Fifo : BrowserTest::FileKind::DevZero))
                return false;
        } else if (path.endsWith(QLatin1String("places.sqlite"))) {
            // The content given for a store is not used, which is why the rows pass an empty
            // QByteArray() for it. The markers are tested before the file name, otherwise a
            // places.sqlite could not be made a FIFO or a link. makeDatabase() returns an error
            // text, so an empty one means success.
            if (!BrowserTest::makeDatabase(path, BrowserTest::modernSchema()).isEmpty())
                return false;
        } else if (!writeFile(path, QByteArray(it.value()).replace("@home", QFile::encodeName(home)))) {
            return false;
        }
    }
    return true;
}
}

void tst_VelBrowserProfiles::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBrowserProfiles::profiles_data()
{
    QTest::addColumn<Files>("files");
    // The whole list is compared, so it also fixes the order in which the profiles are offered.
    QTest::addColumn<QStringList>("found"); // id | display name | store below home | default

    // A "roots" object is enough content here: profiles() only runs detectFormat() on the listed
    // stores and imports none of them.
    const QByteArray bookmarks = "{\"roots\": {}}";
    // The Default of the install section names Profiles/b.work and outranks the Default=1 of
    // Profile0, so b.work comes first with flag 1 and a.default follows with 0. The comma in
    // "work, home" has to stay part of the name, although QSettings would read such an unquoted
    // value as a list. The folder c.empty exists but has no places.sqlite, so it is left out.
    QTest::newRow("Firefox: the install's default first, relative and absolute paths, a profile without store")
        << Files{
               {QStringLiteral(".mozilla/firefox/profiles.ini"),
                "[Profile1]\nName=work, home\nIsRelative=1\nPath=Profiles/b.work\n\n"
                "[Profile0]\nName=default\nIsRelative=1\nPath=a.default\nDefault=1\n\n"
                "[Profile2]\nName=empty\nIsRelative=1\nPath=c.empty\n\n"
                "[Install4F96D1932A9F858E]\nDefault=Profiles/b.work\nLocked=1\n\n[General]\nStartWithLastProfile=1\nVersion=2\n"},
               {QStringLiteral(".mozilla/firefox/a.default/places.sqlite"), QByteArray()},
               {QStringLiteral(".mozilla/firefox/Profiles/b.work/places.sqlite"), QByteArray()},
               {QStringLiteral(".mozilla/firefox/c.empty/prefs.js"), "x"}}
        << QStringList{QStringLiteral("firefox:Profiles/b.work|Firefox (work, home)|.mozilla/firefox/Profiles/b.work/places.sqlite|1"),
                       QStringLiteral("firefox:a.default|Firefox (default)|.mozilla/firefox/a.default/places.sqlite|0")};

    // Here Default=1 decides, so two comes before one although its section is the later one. The
    // lines end in CRLF, and the carriage return must not end up in a name or path. IsRelative is
    // left out, which counts as relative.
    QTest::newRow("Firefox without install sections: Default=1 first")
        << Files{
               {QStringLiteral(".mozilla/firefox/profiles.ini"),
                "[Profile0]\r\nName=one\r\nPath=one\r\n[Profile1]\r\nName=two\r\nPath=two\r\nDefault=1\r\n"},
               {QStringLiteral(".mozilla/firefox/one/places.sqlite"), QByteArray()},
               {QStringLiteral(".mozilla/firefox/two/places.sqlite"), QByteArray()}}
        << QStringList{QStringLiteral("firefox:two|Firefox (two)|.mozilla/firefox/two/places.sqlite|1"),
                       QStringLiteral("firefox:one|Firefox (one)|.mozilla/firefox/one/places.sqlite|0")};

    // Profile 2 comes before Profile 10, which a plain text sort would turn round. Guest Profile
    // is left out although it has a store, and Profile 3 because it has none. Profile 2 has no
    // entry in info_cache, so its folder name is shown instead. Opera keeps its store directly in
    // .config/opera, and that profile still gets the id opera:Default.
    QTest::newRow("Chromium family: Default, numbered profiles in order, names from Local State")
        << Files{
               {QStringLiteral(".config/chromium/Local State"),
                R"({"profile": {"info_cache": {"Default": {"name": "Person 1"}, "Profile 10": {"name": "Ten"}}}})"},
               {QStringLiteral(".config/chromium/Default/Bookmarks"), bookmarks},
               {QStringLiteral(".config/chromium/Profile 10/Bookmarks"), bookmarks},
               {QStringLiteral(".config/chromium/Profile 2/Bookmarks"), bookmarks},
               {QStringLiteral(".config/chromium/Guest Profile/Bookmarks"), bookmarks},
               {QStringLiteral(".config/chromium/Profile 3/Preferences"), "{}"},
               {QStringLiteral(".config/BraveSoftware/Brave-Browser/Default/Bookmarks"), bookmarks},
               {QStringLiteral(".config/opera/Bookmarks"), bookmarks}}
        << QStringList{QStringLiteral("chromium:Default|Chromium (Person 1)|.config/chromium/Default/Bookmarks|1"),
                       QStringLiteral("chromium:Profile 2|Chromium (Profile 2)|.config/chromium/Profile 2/Bookmarks|0"),
                       QStringLiteral("chromium:Profile 10|Chromium (Ten)|.config/chromium/Profile 10/Bookmarks|0"),
                       QStringLiteral("brave:Default|Brave (Default)|.config/BraveSoftware/Brave-Browser/Default/Bookmarks|1"),
                       QStringLiteral("opera:Default|Opera (Default)|.config/opera/Bookmarks|1")};

    // Opening a FIFO that nobody writes to blocks, and /dev/zero never ends, so reading either as
    // a profiles.ini would hang the search or fill the memory. Profiles are taken from
    // profiles.ini alone: the good stores in a.default are not found without it.
    QTest::newRow("Firefox: profiles.ini a FIFO or a link to /dev/zero")
        << Files{{QStringLiteral(".mozilla/firefox/profiles.ini"), fifo},
                 {QStringLiteral(".mozilla/firefox/a.default/places.sqlite"), QByteArray()},
                 {QStringLiteral("snap/firefox/common/.mozilla/firefox/profiles.ini"), zero},
                 {QStringLiteral("snap/firefox/common/.mozilla/firefox/a.default/places.sqlite"), QByteArray()}}
        << QStringList();

    // The ini file is readable here and the stores are the special files. The one profile left is
    // not promoted to default: no section says Default=1, so its flag stays 0.
    QTest::newRow("Firefox: stores that are a FIFO or a link to /dev/zero")
        << Files{{QStringLiteral(".mozilla/firefox/profiles.ini"),
                  "[Profile0]\nName=pipe\nPath=pipe\n[Profile1]\nName=zero\nPath=zero\n[Profile2]\nName=file\nPath=file\n"},
                 {QStringLiteral(".mozilla/firefox/pipe/places.sqlite"), fifo},
                 {QStringLiteral(".mozilla/firefox/zero/places.sqlite"), zero},
                 {QStringLiteral(".mozilla/firefox/file/places.sqlite"), QByteArray()}}
        << QStringList{QStringLiteral("firefox:file|Firefox (file)|.mozilla/firefox/file/places.sqlite|0")};

    // Ids stay apart where folder names do not.
    QTest::newRow("Firefox: profiles of two installations in folders of the same name")
        << Files{{QStringLiteral(".mozilla/firefox/profiles.ini"),
                  "[Profile0]\nName=one\nIsRelative=0\nPath=@home/first/x.default\n"
                  "[Profile1]\nName=two\nIsRelative=0\nPath=@home/second/x.default\n"
                  "[Profile2]\nName=three\nPath=x.default\n[Profile3]\nName=four\nPath=Profiles/x.default\n"
                  "[Profile4]\nName=again\nPath=./x.default\n"},
                 {QStringLiteral("first/x.default/places.sqlite"), QByteArray()},
                 {QStringLiteral("second/x.default/places.sqlite"), QByteArray()},
                 {QStringLiteral(".mozilla/firefox/x.default/places.sqlite"), QByteArray()},
                 {QStringLiteral(".mozilla/firefox/Profiles/x.default/places.sqlite"), QByteArray()}}
        << QStringList{QStringLiteral("firefox:@home/first/x.default|Firefox (one)|first/x.default/places.sqlite|0"),
                       QStringLiteral("firefox:@home/second/x.default|Firefox (two)|second/x.default/places.sqlite|0"),
                       QStringLiteral("firefox:x.default|Firefox (three)|.mozilla/firefox/x.default/places.sqlite|0"),
                       QStringLiteral("firefox:Profiles/x.default|Firefox (four)|.mozilla/firefox/Profiles/x.default/places.sqlite|0")};

    // All three Firefox installations name their profile a.default, and only the prefix keeps the
    // ids apart: firefox, firefox-snap and firefox-flatpak. The list goes browser by browser, and
    // within a browser from the regular installation to snap and then flatpak.
    QTest::newRow("snap and flatpak installations beside the regular ones")
        << Files{{QStringLiteral(".mozilla/firefox/profiles.ini"), "[Profile0]\nName=default\nPath=a.default\n"},
                 {QStringLiteral(".mozilla/firefox/a.default/places.sqlite"), QByteArray()},
                 {QStringLiteral("snap/firefox/common/.mozilla/firefox/profiles.ini"), "[Profile0]\nName=default\nPath=a.default\n"},
                 {QStringLiteral("snap/firefox/common/.mozilla/firefox/a.default/places.sqlite"), QByteArray()},
                 {QStringLiteral(".var/app/org.mozilla.firefox/.mozilla/firefox/profiles.ini"), "[Profile0]\nName=default\nPath=a.default\n"},
                 {QStringLiteral(".var/app/org.mozilla.firefox/.mozilla/firefox/a.default/places.sqlite"), QByteArray()},
                 {QStringLiteral(".config/chromium/Default/Bookmarks"), bookmarks},
                 {QStringLiteral("snap/chromium/common/chromium/Default/Bookmarks"), bookmarks},
                 {QStringLiteral(".var/app/org.chromium.Chromium/config/chromium/Default/Bookmarks"), bookmarks}}
        << QStringList{QStringLiteral("firefox:a.default|Firefox (default)|.mozilla/firefox/a.default/places.sqlite|0"),
                       QStringLiteral("firefox-snap:a.default|Firefox snap (default)|snap/firefox/common/.mozilla/firefox/a.default/places.sqlite|0"),
                       QStringLiteral("firefox-flatpak:a.default|Firefox flatpak (default)|.var/app/org.mozilla.firefox/.mozilla/firefox/a.default/places.sqlite|0"),
                       QStringLiteral("chromium:Default|Chromium (Default)|.config/chromium/Default/Bookmarks|1"),
                       QStringLiteral("chromium-snap:Default|Chromium snap (Default)|snap/chromium/common/chromium/Default/Bookmarks|1"),
                       QStringLiteral("chromium-flatpak:Default|Chromium flatpak (Default)|.var/app/org.chromium.Chromium/config/chromium/Default/Bookmarks|1")};

    // The loop sits once at the profile folder and once at the store, for both browsers. With
    // Chromium's Default folder out, Profile 2 is listed but keeps the flag 0, since the flag
    // belongs to the folder Default and not to the first profile found.
    QTest::newRow("stores and profile folders that are link loops")
        << Files{{QStringLiteral(".mozilla/firefox/profiles.ini"),
                  "[Profile0]\nName=folder\nPath=folder\n[Profile1]\nName=store\nPath=store\n[Profile2]\nName=file\nPath=file\n"},
                 {QStringLiteral(".mozilla/firefox/folder"), loop},
                 {QStringLiteral(".mozilla/firefox/store/places.sqlite"), loop},
                 {QStringLiteral(".mozilla/firefox/file/places.sqlite"), QByteArray()},
                 {QStringLiteral(".config/chromium/Default/Bookmarks"), loop},
                 {QStringLiteral(".config/chromium/Profile 1"), loop},
                 {QStringLiteral(".config/chromium/Profile 2/Bookmarks"), bookmarks}}
        << QStringList{QStringLiteral("firefox:file|Firefox (file)|.mozilla/firefox/file/places.sqlite|0"),
                       QStringLiteral("chromium:Profile 2|Chromium (Profile 2)|.config/chromium/Profile 2/Bookmarks|0")};

    // An unusable Local State costs only the names: the profile is still listed, under its folder
    // name. Opera's store in .config/opera is a FIFO here, so the one in its Default folder is
    // taken instead, under the same id opera:Default.
    QTest::newRow("Chromium family: Local State and stores that are a FIFO or a link to /dev/zero")
        << Files{{QStringLiteral(".config/chromium/Local State"), fifo},
                 {QStringLiteral(".config/chromium/Default/Bookmarks"), bookmarks},
                 {QStringLiteral(".config/chromium/Profile 1/Bookmarks"), fifo},
                 {QStringLiteral(".config/chromium/Profile 2/Bookmarks"), zero},
                 {QStringLiteral(".config/BraveSoftware/Brave-Browser/Local State"), zero},
                 {QStringLiteral(".config/BraveSoftware/Brave-Browser/Default/Bookmarks"), bookmarks},
                 {QStringLiteral(".config/opera/Bookmarks"), fifo},
                 {QStringLiteral(".config/opera/Default/Bookmarks"), bookmarks}}
        << QStringList{QStringLiteral("chromium:Default|Chromium (Default)|.config/chromium/Default/Bookmarks|1"),
                       QStringLiteral("brave:Default|Brave (Default)|.config/BraveSoftware/Brave-Browser/Default/Bookmarks|1"),
                       QStringLiteral("opera:Default|Opera (Default)|.config/opera/Default/Bookmarks|1")};
}

void tst_VelBrowserProfiles::profiles()
{
    // The alias is needed because the comma in QMap<QString, QByteArray> would split the arguments
    // of the macro.
    QFETCH(Files, files);
    QFETCH(QStringList, found);
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    QSKIP("The table uses the folders of Linux desktops");
#endif
    // Only the rows that hold a marker are skipped; the others need nothing but ordinary files.
    if (!BrowserTest::haveFifos && (files.values().contains(fifo) || files.values().contains(zero) || files.values().contains(loop)))
        QSKIP("This system has no mkfifo() or symbolic links");
    QTemporaryDir home;
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    QVERIFY(makeFiles(home.path(), files));

    // The home is passed in, so the result depends on the files made above and not on the browsers
    // of the machine running the test.
    const VelBrowserProfiles browsers(home.path());
    QCOMPARE(browsers.homePath(), home.path());
    QStringList listed;
    const QList<VelBrowserProfiles::Profile> profiles = browsers.profiles();
    for (const VelBrowserProfiles::Profile &profile : profiles) {
        // The temporary home has another path in each run, so the store is written relative to it.
        // The flag turns into 0 or 1, the last field of the expected lines.
        listed.append(profile.id + QLatin1Char('|') + profile.displayName + QLatin1Char('|')
                      + QDir(home.path()).relativeFilePath(profile.storeFile) + QLatin1Char('|')
                      + QString::number(profile.isDefault));
        // The format in the profile has to agree with what detectFormat() finds in the file, and
        // looking up the id has to lead back to the same store.
        QCOMPARE(profile.format, VelBrowserBookmarkImporter::detectFormat(profile.storeFile));
        QCOMPARE(browsers.profile(profile.id).storeFile, profile.storeFile);
        // An id must stand for one profile only. In the row with folders of the same name,
        // Path=./x.default means the same folder as Path=x.default, so that profile is listed
        // once, under the name "three".
        QCOMPARE(std::count_if(profiles.begin(), profiles.end(), [&](const VelBrowserProfiles::Profile &p) { return p.id == profile.id; }), 1);
    }
    // The id of a profile with an absolute path contains the home, so "@home" is filled in here
    // just as makeFiles() fills it into the contents.
    QCOMPARE(listed, found.replaceInStrings(QStringLiteral("@home"), home.path()));
    // An unknown id gives a profile with an empty id, which is how a caller tells that nothing was
    // found.
    QVERIFY(browsers.profile(QStringLiteral("firefox:nowhere")).id.isEmpty());
}

void tst_VelBrowserProfiles::nothingInstalled()
{
    QTemporaryDir home;
    QVERIFY2(home.isValid(), qPrintable(home.errorString()));
    // A profiles.ini that is a folder, and one naming nothing, find nothing.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".mozilla/firefox/profiles.ini")));
    QVERIFY(VelBrowserProfiles(home.path()).profiles().isEmpty());
}

QTEST_GUILESS_MAIN(tst_VelBrowserProfiles)
#include "tst_velbrowserprofiles.moc"
