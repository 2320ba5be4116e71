/*
 * Checks what VelBookmarkOwner does for a subclass that overrides nothing but activateBookmark(),
 * and that its nested FutureBookmark behaves as a plain value. MinimalOwner records activations in
 * a list instead of opening anything, so a test calls a base method and then reads what arrived
 * there. The FutureBookmark tests copy, assign and destroy objects, then compare title, URL and
 * icon to see that no copy depends on the life or later changes of another. The last of them does
 * this from several threads at once.
 */
#include "velbookmarkgroup.h"
#include "velbookmarkowner.h"

#include <QDomDocument>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace
{
struct Activation {
    VelBookmark bookmark;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

// Implements only what every owner must.
class MinimalOwner : public VelBookmarkOwner
{
public:
    // Other calls on this class run the base implementation, so an entry in the list shows what
    // the base passed on.
    void activateBookmark(const VelBookmark &bookmark, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override
    {
        activations.append({bookmark, buttons, modifiers});
    }
    QList<Activation> activations;
};
}

class tst_VelBookmarkOwner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void enableOption_data();
    void enableOption();
    void openInNewTabOrWindowIsPlainLeftClick_data();
    void openInNewTabOrWindowIsPlainLeftClick();

    void futureBookmarkValues();
    void futureBookmarkCopyOutlivesOriginal();
    void futureBookmarkAssignment();
    void futureBookmarkCopiesAcrossThreads();

};

void tst_VelBookmarkOwner::defaults()
{
    MinimalOwner owner;
    // Read through a const base reference, so the getters must stay callable on a const owner.
    const VelBookmarkOwner &base = owner;
    QVERIFY(base.activeTitle().isEmpty());
    QVERIFY(base.activeUrl().isEmpty());
    QVERIFY(base.activeIcon().isEmpty());
    QVERIFY(!base.hasTabs());
    QVERIFY(base.activeTabList().isEmpty());

    // The folder element has no children, so opening it in tabs finds nothing to activate and the
    // list must stay empty.
    QDomDocument doc;
    QDomElement folder = doc.createElement(QStringLiteral("folder"));
    doc.appendChild(folder);
    owner.openFolderinTabs(VelBookmarkGroup(folder));
    QVERIFY(owner.activations.isEmpty());
}

void tst_VelBookmarkOwner::enableOption_data()
{
    // An int column lets rows carry numbers such as -1 and 1000, which enableOption() casts to the
    // enum.
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("OfferAddBookmark") << int(VelBookmarkOwner::OfferAddBookmark) << true;
    QTest::newRow("OfferEditBookmark") << int(VelBookmarkOwner::OfferEditBookmark) << true;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("1000") << 1000 << false;
}

void tst_VelBookmarkOwner::enableOption()
{
    QFETCH(int, option);
    QFETCH(bool, enabled);
    MinimalOwner owner;
    QCOMPARE(owner.enableOption(static_cast<VelBookmarkOwner::BookmarkOption>(option)), enabled);
}

void tst_VelBookmarkOwner::openInNewTabOrWindowIsPlainLeftClick_data()
{
    QTest::addColumn<bool>("window");
    QTest::newRow("tab") << false;
    QTest::newRow("window") << true;
}

void tst_VelBookmarkOwner::openInNewTabOrWindowIsPlainLeftClick()
{
    QFETCH(bool, window);
    const VelBookmark bookmark = VelBookmark::standaloneBookmark(QStringLiteral("Example"),
                                                                 QUrl(QStringLiteral("https://example.org/")), QString());
    MinimalOwner owner;
    if (window)
        owner.openInNewWindow(bookmark);
    else
        owner.openInNewTab(bookmark);
    // The count comes first: QCOMPARE leaves the function on failure, so at(0) is not reached with
    // an empty list. It also rules out a second activation for one call.
    QCOMPARE(owner.activations.size(), 1);
    QVERIFY(owner.activations.at(0).bookmark == bookmark);
    // QCOMPARE wants the same type on both sides, hence the flag sets built from single
    // enumerators.
    QCOMPARE(owner.activations.at(0).buttons, Qt::MouseButtons(Qt::LeftButton));
    QCOMPARE(owner.activations.at(0).modifiers, Qt::KeyboardModifiers(Qt::NoModifier));
}

void tst_VelBookmarkOwner::futureBookmarkValues()
{
    const VelBookmarkOwner::FutureBookmark page(QStringLiteral("Title"), QUrl(QStringLiteral("https://example.org/a")),
                                                QStringLiteral("text-html"));
    QCOMPARE(page.title(), QStringLiteral("Title"));
    QCOMPARE(page.url(), QUrl(QStringLiteral("https://example.org/a")));
    QCOMPARE(page.icon(), QStringLiteral("text-html"));
}

void tst_VelBookmarkOwner::futureBookmarkCopyOutlivesOriginal()
{
    auto original = std::make_unique<VelBookmarkOwner::FutureBookmark>(
        QStringLiteral("Title"), QUrl(QStringLiteral("https://example.org/")), QStringLiteral("icon"));
    VelBookmarkOwner::FutureBookmark copy(*original);
    // Starts with values of its own, so the assignment has something to replace, unlike the copy
    // constructor above.
    VelBookmarkOwner::FutureBookmark assigned{QString(), QUrl(), QString()};
    assigned = *original;
    // Destroyed before anything is read: copies that merely pointed into the original would now be
    // left with nothing valid.
    original.reset();
    for (const auto *page : {&copy, &assigned}) {
        QCOMPARE(page->title(), QStringLiteral("Title"));
        QCOMPARE(page->url(), QUrl(QStringLiteral("https://example.org/")));
        QCOMPARE(page->icon(), QStringLiteral("icon"));
    }
}

void tst_VelBookmarkOwner::futureBookmarkAssignment()
{
    VelBookmarkOwner::FutureBookmark a(QStringLiteral("A"), QUrl(QStringLiteral("https://a.example/")), QStringLiteral("a"));
    VelBookmarkOwner::FutureBookmark b(QStringLiteral("B"), QUrl(QStringLiteral("https://b.example/")), QStringLiteral("b"));

    // Assigning an object to itself must keep its value; an operator that let go of the old value
    // before taking the new one would lose it here.
    VelBookmarkOwner::FutureBookmark &self = a;
    a = self;
    QCOMPARE(a.title(), QStringLiteral("A"));

    // Where copies share one record, both assignments below replace that record by itself, and
    // neither may drop it.
    VelBookmarkOwner::FutureBookmark copyOfA(a);
    a = copyOfA;
    copyOfA = a;
    QCOMPARE(a.title(), QStringLiteral("A"));
    QCOMPARE(copyOfA.url(), QUrl(QStringLiteral("https://a.example/")));

    a = b;
    QCOMPARE(a.title(), QStringLiteral("B"));
    QCOMPARE(a.icon(), QStringLiteral("b"));
    // The record a held before lives on in its copy.
    QCOMPARE(copyOfA.title(), QStringLiteral("A"));
    QCOMPARE(copyOfA.icon(), QStringLiteral("a"));
}

void tst_VelBookmarkOwner::futureBookmarkCopiesAcrossThreads()
{
    const QString title = QStringLiteral("Shared page");
    const QUrl url(QStringLiteral("https://example.org/shared"));
    QList<VelBookmarkOwner::FutureBookmark> pages;
    pages.append(VelBookmarkOwner::FutureBookmark(title, url, QStringLiteral("icon")));

    // Every thread copies, assigns and drops copies of the same records at
    // once; a non-atomic count frees a record early or leaks it, which the
    // value checks and the sanitizer build catch.
    constexpr int threadCount = 4;
    // The lambda uses this without capturing it, which works only for a compile-time constant.
    constexpr int rounds = 20000;
    std::vector<std::unique_ptr<QThread>> threads;
    // One counter per thread, sized before any thread starts: thread t writes element t and no
    // other, so no lock is needed.
    std::vector<int> mismatches(threadCount, 0);
    for (int t = 0; t < threadCount; ++t) {
        // pages and mismatches are captured by reference and must outlive the threads. pages is
        // only read, through at(), which does not detach the list.
        threads.emplace_back(QThread::create([&pages, &mismatches, t, title, url] {
            const VelBookmarkOwner::FutureBookmark source = pages.at(0);
            VelBookmarkOwner::FutureBookmark held(source);
            QList<VelBookmarkOwner::FutureBookmark> kept;
            for (int i = 0; i < rounds; ++i) {
                VelBookmarkOwner::FutureBookmark copy(source);
                held = copy;
                kept.append(copy);
                // Keeps the newest 16 copies: the 17th append drops the first, so from then on
                // each round releases a copy while other threads take new ones.
                if (kept.size() > 16)
                    kept.removeFirst();
                if (held.title() != title || copy.url() != url)
                    ++mismatches[t];
            }
        }));
    }
    // Started in a loop of their own, once all are created, so that their work overlaps.
    for (auto &thread : threads)
        thread->start();
    // The threads write mismatches without a lock, so it may be read only after they have ended.
    for (auto &thread : threads)
        QVERIFY(thread->wait(30000));

    for (int t = 0; t < threadCount; ++t)
        QCOMPARE(mismatches[t], 0);
    // The list must still hold its entry after the threads' copies are gone; one release too many
    // would have freed the record underneath it.
    QCOMPARE(pages.at(0).title(), title);
    QCOMPARE(pages.at(0).url(), url);
    QCOMPARE(pages.at(0).icon(), QStringLiteral("icon"));
}

// The class has Q_OBJECT in a .cpp file, so the moc output is included at the end, where the class
// is already defined.
QTEST_GUILESS_MAIN(tst_VelBookmarkOwner)
#include "tst_velbookmarkowner.moc"
