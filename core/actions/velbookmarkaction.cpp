#include "velbookmarkaction.h"

#include "velbookmarkowner.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaType>

namespace
{
// Under these names slotSelected() can be invoked by name, e.g. with
// Q_ARG(Qt::MouseButtons, ...) or through a queued connection.
void registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<Qt::MouseButtons>("Qt::MouseButtons");
        qRegisterMetaType<Qt::KeyboardModifiers>("Qt::KeyboardModifiers");
        return true;
    }();
    Q_UNUSED(registered)
}

bool isLowerAlnum(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// Characters QUrl leaves as they are in a path, query or fragment: besides
// these ASCII ones, the letters of other scripts (though not surrogates, which
// fall back, nor non-characters and specials).
bool isPlainTailChar(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    if (c >= 0xa0)
        return (c < 0xd800 || c > 0xdfff) && (c < 0xfdd0 || c > 0xfdef) && c < 0xfff0;
    switch (c) {
    case u'-': case u'.': case u'_': case u'~': case u'!': case u'$': case u'&': case u'\'':
    case u'(': case u')': case u'*': case u'+': case u',': case u';': case u'=': case u':':
    case u'@': case u'/': case u'?':
        return true;
    default:
        return false;
    }
}

// A lower-case ASCII host name that QUrl keeps as written: no address form,
// no international (ACE) label, no label QUrl would refuse.
bool isPlainHost(QStringView host)
{
    if (host.isEmpty() || host.size() > 253 || host.contains(u"--"))
        return false;
    qsizetype labelStart = 0;
    for (qsizetype i = 0; i <= host.size(); ++i) {
        if (i < host.size() && host.at(i) != u'.') {
            if (!isLowerAlnum(host.at(i).unicode()) && host.at(i) != u'-')
                return false;
            continue;
        }
        const QStringView label = host.mid(labelStart, i - labelStart);
        if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
            return false;
        labelStart = i + 1;
    }
    // A last label that starts with a letter makes the host a name, never an
    // address in one of the forms QUrl rewrites ("127.1", "0x7f.1").
    const QChar first = host.at(host.lastIndexOf(u'.') + 1);
    return first >= u'a' && first <= u'z';
}

// What QUrl(href).toDisplayString(QUrl::PreferLocalFile) shows, without
// parsing, for the common web address that it shows unchanged; null for any
// other, which then goes through QUrl. Parsing is most of an entry's cost in
// a long menu.
QString plainDisplayLocation(const QString &href)
{
    QStringView rest(href);
    if (rest.startsWith(u"https://"))
        rest = rest.mid(8);
    else if (rest.startsWith(u"http://"))
        rest = rest.mid(7);
    else
        return QString();
    qsizetype hostEnd = 0;
    while (hostEnd < rest.size() && rest.at(hostEnd) != u'/' && rest.at(hostEnd) != u'?' && rest.at(hostEnd) != u'#')
        ++hostEnd;
    if (!isPlainHost(rest.left(hostEnd)))
        return QString();
    bool inFragment = false;
    for (qsizetype i = hostEnd; i < rest.size(); ++i) {
        const char16_t c = rest.at(i).unicode();
        if (c == u'#' && !inFragment) {
            inFragment = true;
        } else if (!isPlainTailChar(c)) {
            return QString();
        }
    }
    return href;
}

// A title must never form a keyboard mnemonic.
QString actionText(const VelBookmark &bookmark)
{
    QString text = bookmark.text();
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}
}

VelBookmarkAction::VelBookmarkAction(const VelBookmark &bookmark, VelBookmarkOwner *owner, QObject *parent)
    : VelBookmarkAction(bookmark, QIcon::fromTheme(bookmark.icon()), owner, parent)
{
}

VelBookmarkAction::VelBookmarkAction(const VelBookmark &bookmark, const QIcon &icon, VelBookmarkOwner *owner,
                                     QObject *parent)
    : QAction(icon, actionText(bookmark), parent)
    , VelBookmarkActionInterface(bookmark)
    , m_pOwner(owner)
{
    registerMetaTypes();

    setIconText(text());
    // PreferLocalFile shows a plain path for files; the display string never
    // carries a password.
    QString location = plainDisplayLocation(bookmark.internalElement().attribute(QStringLiteral("href")));
    if (location.isNull())
        location = bookmark.url().toDisplayString(QUrl::PreferLocalFile);
    const QString description = bookmark.description();
    setToolTip(description.isEmpty() ? location : description);
    setStatusTip(location);
    setWhatsThis(location);

    connect(this, &QAction::triggered, this, &VelBookmarkAction::slotTriggered);
}

VelBookmarkAction::~VelBookmarkAction() = default;

void VelBookmarkAction::slotTriggered()
{
    slotSelected(QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
}

void VelBookmarkAction::slotSelected(Qt::MouseButtons mb, Qt::KeyboardModifiers km)
{
    if (m_pOwner) {
        m_pOwner->activateBookmark(bookmark(), mb, km);
        return;
    }
    QDesktopServices::openUrl(bookmark().url());
}
