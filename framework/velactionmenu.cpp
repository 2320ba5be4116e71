#include "velactionmenu.h"

#include <QMenu>

VelActionMenu::VelActionMenu(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
    , m_menu(new QMenu)
{
    // A QMenu can only have a widget parent, so the action owns it by hand.
    m_menu->setTitle(text);
    m_menu->setIcon(icon);
    setMenu(m_menu.data());
}

VelActionMenu::VelActionMenu(const QString &text, QObject *parent)
    : VelActionMenu(QIcon(), text, parent)
{
}

VelActionMenu::~VelActionMenu()
{
    if (m_menu) {
        // Detach first, so that neither side refers to the other while going.
        QMenu *menu = m_menu.data();
        setMenu(static_cast<QMenu *>(nullptr));
        delete menu;
    }
}

QMenu *VelActionMenu::menu() const
{
    return m_menu.data();
}
