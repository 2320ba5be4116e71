/*
 * Holds the four strings a button can show and copies them onto a QPushButton; the icon is stored
 * as a theme name and turned into a QIcon only on request.
 */
#include "velguiitem.h"

#include <QPushButton>

VelGuiItem::VelGuiItem(const QString &text, const QString &iconName, const QString &toolTip, const QString &whatsThis)
    : m_text(text)
    , m_iconName(iconName)
    , m_toolTip(toolTip)
    , m_whatsThis(whatsThis)
{
}

QString VelGuiItem::text() const
{
    return m_text;
}

QString VelGuiItem::iconName() const
{
    return m_iconName;
}

QIcon VelGuiItem::icon() const
{
    // A name the icon theme cannot resolve also gives a null icon, so hasIcon() may be true while
    // this icon is null.
    return m_iconName.isEmpty() ? QIcon() : QIcon::fromTheme(m_iconName);
}

bool VelGuiItem::hasIcon() const
{
    return !m_iconName.isEmpty();
}

QString VelGuiItem::toolTip() const
{
    return m_toolTip;
}

QString VelGuiItem::whatsThis() const
{
    return m_whatsThis;
}

void VelGuiItem::setText(const QString &text)
{
    m_text = text;
}

void VelGuiItem::setIconName(const QString &iconName)
{
    m_iconName = iconName;
}

void VelGuiItem::setToolTip(const QString &toolTip)
{
    m_toolTip = toolTip;
}

void VelGuiItem::setWhatsThis(const QString &whatsThis)
{
    m_whatsThis = whatsThis;
}

void VelGuiItem::assign(QPushButton *button, const VelGuiItem &item)
{
    if (!button) {
        qWarning("VelGuiItem::assign: null button");
        return;
    }
    button->setText(item.text());
    button->setIcon(item.icon());
    // When a second item with an empty tooltip is assigned to the same button, the first item's
    // tooltip stays; clear it on the button itself.
    if (!item.toolTip().isEmpty()) {
        button->setToolTip(item.toolTip());
    }
    if (!item.whatsThis().isEmpty()) {
        button->setWhatsThis(item.whatsThis());
    }
}
