#include "velbookmarkaction.h"
#include "velbookmarkgroup.h"
#include "velbookmarkowner.h"

#include <QDesktopServices>
#include <QDomDocument>
#include <QGuiApplication>
#include <QMetaType>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <random>

namespace
{
struct Activation {
    VelBookmark bookmark;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    // What the application reported while the owner was called.
    Qt::MouseButtons appButtons;
    Qt::KeyboardModifiers appModifiers;
};

class RecordingOwner : public VelBookmarkOwner
{
public:
    void activateBookmark(const VelBookmark &bookmark, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override
    {
        activations.append({bookmark, buttons, modifiers, QGuiApplication::mouseButtons(),
                            QGuiApplication::keyboardModifiers()});
    }
    QList<Activation> activations;
};

// A bookmark file's worth of XML, so the handles live in one document.
struct Fixture {
    QDomDocument doc;
    VelBookmarkGroup root;

    Fixture()
    {
        root = VelBookmarkGroup(doc.createElement(QStringLiteral("xbel")));
        doc.appendChild(root.internalElement());
    }
    VelBookmark add(const QString &title, const QUrl &url, const QString &description = QString())
    {
        VelBookmark bookmark = root.addBookmark(title, url, QString());
        if (!description.isEmpty())
            bookmark.setDescription(description);
        return bookmark;
    }
};
}

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
    Q_INVOKABLE void openUrl(const QUrl &url) { urls.append(url); }
};

class tst_VelBookmarkAction : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void texts_data();
    void texts();
    void icon();
    void locationAsWritten_data();
    void locationAsWritten();
    void locationOfGeneratedAddresses();
    void interfaceCast();

    void triggerReachesOwnerOnce_data();
    void triggerReachesOwnerOnce();
    void slotSelectedByName();
    void withoutOwnerOpensUrl();
};

void tst_VelBookmarkAction::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void tst_VelBookmarkAction::texts_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("location");

    const QUrl web(QStringLiteral("https://example.org/page"));
    QTest::newRow("plain") << QStringLiteral("Example") << web << QString() << QStringLiteral("Example")
                           << QStringLiteral("https://example.org/page") << QStringLiteral("https://example.org/page");
    QTest::newRow("one ampersand") << QStringLiteral("Tom & Jerry") << web << QString()
                                   << QStringLiteral("Tom && Jerry") << web.toString() << web.toString();
    QTest::newRow("two ampersands") << QStringLiteral("A&&B") << web << QString() << QStringLiteral("A&&&&B")
                                    << web.toString() << web.toString();
    QTest::newRow("leading ampersand") << QStringLiteral("&File") << web << QString() << QStringLiteral("&&File")
                                       << web.toString() << web.toString();
    QTest::newRow("description") << QStringLiteral("Example") << web << QStringLiteral("About the page")
                                  << QStringLiteral("Example") << QStringLiteral("About the page") << web.toString();
    QTest::newRow("local file") << QStringLiteral("Notes") << QUrl::fromLocalFile(QStringLiteral("/home/me/notes.txt"))
                                << QString() << QStringLiteral("Notes") << QStringLiteral("/home/me/notes.txt")
                                << QStringLiteral("/home/me/notes.txt");
    QTest::newRow("password") << QStringLiteral("Secret") << QUrl(QStringLiteral("ftp://user:hunter2@example.org/x"))
                              << QString() << QStringLiteral("Secret") << QStringLiteral("ftp://user@example.org/x")
                              << QStringLiteral("ftp://user@example.org/x");
    // An empty tooltip reads back as the text in QAction.
    QTest::newRow("no url") << QStringLiteral("Nothing") << QUrl() << QString() << QStringLiteral("Nothing")
                            << QStringLiteral("Nothing") << QString();
}

void tst_VelBookmarkAction::texts()
{
    QFETCH(QString, title);
    QFETCH(QUrl, url);
    QFETCH(QString, description);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(QString, location);

    Fixture fixture;
    const VelBookmark bookmark = fixture.add(title, url, description);
    // Both constructors show the same texts; only the icon's source differs.
    VelBookmarkAction looked(bookmark, nullptr, nullptr);
    VelBookmarkAction given(bookmark, QIcon(), nullptr, nullptr);
    for (const VelBookmarkAction *action : {&looked, &given}) {
        QCOMPARE(action->text(), text);
        QCOMPARE(action->iconText(), text);
        QCOMPARE(action->toolTip(), toolTip);
        QCOMPARE(action->statusTip(), location);
        QCOMPARE(action->whatsThis(), location);
        QCOMPARE(action->bookmark(), bookmark);
    }
}

void tst_VelBookmarkAction::icon()
{
    // A theme of our own, so the lookup does not depend on the machine.
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("veltest/16x16/apps")));
    QFile index(dir.filePath(QStringLiteral("veltest/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=veltest\nDirectories=16x16/apps\n\n[16x16/apps]\nSize=16\n");
    index.close();
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(dir.filePath(QStringLiteral("veltest/16x16/apps/vel-page.png"))));
    QVERIFY(image.save(dir.filePath(QStringLiteral("veltest/16x16/apps/vel-other.png"))));
    const QStringList oldPaths = QIcon::themeSearchPaths();
    const QString oldTheme = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(QStringLiteral("veltest"));

    Fixture fixture;
    VelBookmark bookmark = fixture.add(QStringLiteral("Page"), QUrl(QStringLiteral("https://example.org/")));
    bookmark.setIcon(QStringLiteral("vel-page"));
    VelBookmarkAction action(bookmark, nullptr, nullptr);
    const bool found = !action.icon().isNull();
    const QString name = action.icon().name();
    // A caller's own icon stands instead of the bookmark's.
    VelBookmarkAction chosen(bookmark, QIcon::fromTheme(QStringLiteral("vel-other")), nullptr, nullptr);
    const QString chosenName = chosen.icon().name();

    QIcon::setThemeName(oldTheme);
    QIcon::setThemeSearchPaths(oldPaths);
    QVERIFY(found);
    QCOMPARE(name, QStringLiteral("vel-page"));
    QCOMPARE(chosenName, QStringLiteral("vel-other"));
}

// The location shown is QUrl's display form of the href exactly as the file
// has it, whatever shortcut the action takes for plain web addresses.
void tst_VelBookmarkAction::locationAsWritten_data()
{
    QTest::addColumn<QString>("href");
    const char *const hrefs[] = {
        "https://example.org/page", "http://example.org", "http://example.org?q=1", "https://a.example/#top",
        "https://a.example/x#a#b", "https://a.example/p?x=1&y=(2)*3;z=$!~'", "https://a.example/./a/../b",
        "https://a.example/%41%20b", "https://a.example/a b", "https://a.example/ä", "https://Example.ORG/",
        "HTTPS://example.org/", "https://user:secret@example.org/", "https://user@example.org/",
        "https://example.org:443/", "https://example.org:0443/", "https://example.org:/", "https://127.1/",
        "https://1234/", "https://0x7f.1/", "https://1.2.3.4/", "https://[::1]/", "https://xn--bcher-kva.de/",
        "https://b--x.example/", "https://-a.example/", "https://a-.example/", "https://a..example/",
        "https://.example/", "https://example./", "https://a.9x/", "https://a.x9/", "https:///path", "https://",
        "https://a.example/{x}|^`\"<>\\", "https://a.example/[x]", "https://a.example/?a=%zz", "ftp://a.example/",
        "file:///home/me/notes.txt", "mailto:me@example.org", "javascript:void(0)", "", "example.org/page",
        "https://a.example/\t", "https://a.example/\u00e9", "https://xn--a.example/", "https://a.example/\u6771\u4eac?q=\u041c",
        "https://a.example/\xf0\x9f\x98\x80", "https://a.example/\u00a0\u2028\ufeff", "https://jalape\u00f1o.example/",
    };
    for (const char *href : hrefs)
        QTest::newRow(href) << QString::fromUtf8(href);
    const QString longLabel(64, QLatin1Char('a'));
    QTest::newRow("label of 64") << QStringLiteral("https://%1.example/").arg(longLabel);
    QTest::newRow("label of 63") << QStringLiteral("https://%1.example/").arg(longLabel.left(63));
    for (const char16_t c : {char16_t(0xd800), char16_t(0xdc00), char16_t(0xfdd0), char16_t(0xfffd), char16_t(0xffff)})
        QTest::addRow("U+%04X", unsigned(c)) << QStringLiteral("https://a.example/x") + QChar(c);
}

void tst_VelBookmarkAction::locationAsWritten()
{
    QFETCH(QString, href);
    Fixture fixture;
    VelBookmark bookmark = fixture.add(QStringLiteral("Page"), QUrl());
    bookmark.internalElement().setAttribute(QStringLiteral("href"), href);
    const QString expected = QUrl(href, QUrl::TolerantMode).toDisplayString(QUrl::PreferLocalFile);
    VelBookmarkAction action(bookmark, nullptr, nullptr);
    QCOMPARE(action.statusTip(), expected);
    QCOMPARE(action.whatsThis(), expected);
}

// The same over addresses made of the characters where the shortcut could go
// wrong, from a fixed seed.
void tst_VelBookmarkAction::locationOfGeneratedAddresses()
{
    const QString hostChars = QStringLiteral("abzx09n-.-.");
    const QString tailChars = QStringLiteral("aZ9-._~!$&'()*+,;=:@/?#%[]{}| \"<>\\^`\u00e9\u00a0\u00ad\u0085\u200e"
                                             "\u2028\u202e\u3000\ufeff\ufdd0\ufffd\ufff0\u6771\u041c\U0001f600");
    std::mt19937 rng(27);
    auto pick = [&rng](const QString &from, int most) {
        QString out;
        const int n = int(rng() % (most + 1));
        for (int i = 0; i < n; ++i)
            out += from.at(int(rng() % from.size()));
        return out;
    };
    Fixture fixture;
    VelBookmark bookmark = fixture.add(QStringLiteral("Page"), QUrl());
    int mismatches = 0;
    QString first;
    for (int i = 0; i < 10000; ++i) {
        const QString href = (rng() % 2 ? QStringLiteral("https://") : QStringLiteral("http://")) + pick(hostChars, 12)
            + (rng() % 4 ? QStringLiteral(".example") : QString()) + pick(tailChars, 10);
        bookmark.internalElement().setAttribute(QStringLiteral("href"), href);
        const QString expected = QUrl(href, QUrl::TolerantMode).toDisplayString(QUrl::PreferLocalFile);
        VelBookmarkAction action(bookmark, nullptr, nullptr);
        if (action.statusTip() != expected && mismatches++ == 0)
            first = href + QLatin1String(" shows ") + action.statusTip() + QLatin1String(", QUrl ") + expected;
    }
    QVERIFY2(mismatches == 0, qPrintable(QString::number(mismatches) + QLatin1String(" mismatches; first: ") + first));
}

void tst_VelBookmarkAction::interfaceCast()
{
    Fixture fixture;
    const VelBookmark bookmark = fixture.add(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/")));
    QAction *action = new VelBookmarkAction(bookmark, nullptr, this);
    auto *carrier = dynamic_cast<VelBookmarkActionInterface *>(action);
    QVERIFY(carrier);
    QVERIFY(carrier->bookmark() == bookmark);
    QVERIFY(carrier->bookmark() != fixture.add(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/"))));
    QCOMPARE(action->qt_metacast("VelBookmarkActionInterface"), static_cast<void *>(carrier));
    QCOMPARE(action->qt_metacast("VelBookmarkAction"), static_cast<void *>(action));
    QCOMPARE(QString::fromLatin1(action->metaObject()->className()), QStringLiteral("VelBookmarkAction"));
    delete action;
}

void tst_VelBookmarkAction::triggerReachesOwnerOnce_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("left+ctrl") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("right+shift+alt") << Qt::RightButton << (Qt::ShiftModifier | Qt::AltModifier);
}

void tst_VelBookmarkAction::triggerReachesOwnerOnce()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QWindow window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Fixture fixture;
    const VelBookmark bookmark = fixture.add(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/")));
    RecordingOwner owner;
    VelBookmarkAction action(bookmark, &owner, nullptr);

    // A real press makes the application report the button and modifiers
    // while it is held; the action must read them at the trigger.
    QTest::mousePress(&window, button, modifiers, QPoint(10, 10));
    QCOMPARE(QGuiApplication::mouseButtons(), Qt::MouseButtons(button));
    action.trigger();
    QTest::mouseRelease(&window, button, modifiers, QPoint(10, 10));

    QCOMPARE(owner.activations.size(), 1);
    const Activation &activation = owner.activations.at(0);
    QVERIFY(activation.bookmark == bookmark);
    QCOMPARE(activation.buttons, Qt::MouseButtons(button));
    QCOMPARE(activation.modifiers, modifiers);
    QCOMPARE(activation.buttons, activation.appButtons);
    QCOMPARE(activation.modifiers, activation.appModifiers);

    // Released: the next trigger reports no button.
    action.trigger();
    QCOMPARE(owner.activations.size(), 2);
    QCOMPARE(owner.activations.at(1).buttons, Qt::MouseButtons(Qt::NoButton));
}

void tst_VelBookmarkAction::slotSelectedByName()
{
    Fixture fixture;
    const VelBookmark bookmark = fixture.add(QStringLiteral("Example"), QUrl(QStringLiteral("https://example.org/")));
    RecordingOwner owner;
    VelBookmarkAction action(bookmark, &owner, nullptr);

    QCOMPARE(QMetaType::fromName("Qt::MouseButtons"), QMetaType::fromType<Qt::MouseButtons>());
    QCOMPARE(QMetaType::fromName("Qt::KeyboardModifiers"), QMetaType::fromType<Qt::KeyboardModifiers>());

    QVERIFY(QMetaObject::invokeMethod(&action, "slotSelected", Q_ARG(Qt::MouseButtons, Qt::MiddleButton),
                                      Q_ARG(Qt::KeyboardModifiers, Qt::ControlModifier)));
    QCOMPARE(owner.activations.size(), 1);
    QCOMPARE(owner.activations.at(0).buttons, Qt::MouseButtons(Qt::MiddleButton));
    QCOMPARE(owner.activations.at(0).modifiers, Qt::KeyboardModifiers(Qt::ControlModifier));

    // Queued invocation copies the arguments through the meta-type system.
    QVERIFY(QMetaObject::invokeMethod(&action, "slotSelected", Qt::QueuedConnection,
                                      Q_ARG(Qt::MouseButtons, Qt::RightButton),
                                      Q_ARG(Qt::KeyboardModifiers, Qt::ShiftModifier)));
    QTRY_COMPARE(owner.activations.size(), 2);
    QCOMPARE(owner.activations.at(1).buttons, Qt::MouseButtons(Qt::RightButton));
    QCOMPARE(owner.activations.at(1).modifiers, Qt::KeyboardModifiers(Qt::ShiftModifier));
    QVERIFY(owner.activations.at(1).bookmark == bookmark);
}

void tst_VelBookmarkAction::withoutOwnerOpensUrl()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("veltest"), &catcher, "openUrl");
    Fixture fixture;
    const QUrl url(QStringLiteral("veltest://example/page"));
    VelBookmarkAction action(fixture.add(QStringLiteral("Example"), url), nullptr, nullptr);
    action.trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("veltest"));
    QCOMPARE(catcher.urls, QList<QUrl>{url});
}

QTEST_MAIN(tst_VelBookmarkAction)
#include "tst_velbookmarkaction.moc"
