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

// A title must never form a keyboard mnemonic.
QString actionText(const VelBookmark &bookmark)
{
    QString text = bookmark.text();
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}
}

VelBookmarkAction::VelBookmarkAction(const VelBookmark &bookmark, VelBookmarkOwner *owner, QObject *parent)
    : QAction(actionText(bookmark), parent)
    , VelBookmarkActionInterface(bookmark)
    , m_pOwner(owner)
{
    registerMetaTypes();

    setIcon(QIcon::fromTheme(bookmark.icon()));
    setIconText(text());
    // PreferLocalFile shows a plain path for files; the display string never
    // carries a password.
    const QString location = bookmark.url().toDisplayString(QUrl::PreferLocalFile);
    setToolTip(location);
    setStatusTip(location);
    setWhatsThis(location);
    const QString description = bookmark.description();
    if (!description.isEmpty())
        setToolTip(description);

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
