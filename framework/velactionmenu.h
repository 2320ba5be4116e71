#ifndef VELACTIONMENU_H
#define VELACTIONMENU_H

#include "velframeworkwidgets_export.h"

#include <QAction>
#include <QPointer>

class QMenu;

/**
 * An action that carries a submenu: added to a menu or a tool bar it opens
 * menu().
 *
 * The QMenu is made in the constructor and owned by the action: it is
 * deleted with the action (also when the action goes with its parent). A
 * menu deleted earlier by someone else is not deleted again.
 *
 * GUI thread only.
 */
class VELFRAMEWORKWIDGETS_EXPORT VelActionMenu : public QAction
{
    Q_OBJECT

public:
    /// An action showing @p icon and @p text, with a new empty submenu; @p parent owns the action.
    VelActionMenu(const QIcon &icon, const QString &text, QObject *parent);
    /// An action showing @p text, without icon, with a new empty submenu.
    VelActionMenu(const QString &text, QObject *parent);
    ~VelActionMenu() override;

    /// The submenu; null only once someone else deleted it.
    QMenu *menu() const;

private:
    QPointer<QMenu> m_menu;
};

#endif
