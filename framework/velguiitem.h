#ifndef VELGUIITEM_H
#define VELGUIITEM_H

#include "velframeworkwidgets_export.h"

#include <QIcon>
#include <QString>

class QPushButton;

/**
 * What a button shows: text, theme icon, tooltip and what's-this text.
 *
 * \code
 * VelGuiItem::assign(button, VelGuiItem(tr("&New Folder…"), QStringLiteral("folder-new")));
 * \endcode
 *
 * A plain value; assign() is for the GUI thread.
 */
class VELFRAMEWORKWIDGETS_EXPORT VelGuiItem
{
public:
    /// An item that shows nothing.
    VelGuiItem() = default;
    /// An item with @p text (mnemonics allowed), the theme icon @p iconName and the two tips.
    explicit VelGuiItem(const QString &text,
                        const QString &iconName = QString(),
                        const QString &toolTip = QString(),
                        const QString &whatsThis = QString());

    /// The button text.
    QString text() const;
    /// The icon-theme name; empty for no icon.
    QString iconName() const;
    /// The icon of the current icon theme; a null icon when there is no name.
    QIcon icon() const;
    /// Whether an icon name is set.
    bool hasIcon() const;
    /// The tooltip; empty for none.
    QString toolTip() const;
    /// The what's-this text; empty for none.
    QString whatsThis() const;

    /// Sets text().
    void setText(const QString &text);
    /// Sets iconName().
    void setIconName(const QString &iconName);
    /// Sets toolTip().
    void setToolTip(const QString &toolTip);
    /// Sets whatsThis().
    void setWhatsThis(const QString &whatsThis);

    /**
     * Makes @p button show @p item: its text and icon (a null icon when the
     * item names none), and its tooltip and what's-this text where they are
     * not empty; the button's own tips are kept otherwise.
     * A null @p button is ignored with a warning.
     */
    static void assign(QPushButton *button, const VelGuiItem &item);

private:
    QString m_text;
    QString m_iconName;
    QString m_toolTip;
    QString m_whatsThis;
};

#endif
