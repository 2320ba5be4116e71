#include "velmenuscrolling_p.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>

namespace
{
class ScrollingMenuStyle : public QProxyStyle
{
public:
    explicit ScrollingMenuStyle(const QString &base)
        : QProxyStyle(base)
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *data) const override
    {
        if (hint == SH_Menu_Scrollable) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};
}

void VelMenuScrolling::makeScrollable(QMenu *menu)
{
    if (!menu || menu->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, menu)) {
        return;
    }
    // One for all the menus, made on the application's own style (the proxy
    // takes its base by name, leaving the application's style alone).
    static QPointer<ScrollingMenuStyle> style;
    if (!style || style->baseStyle()->name() != QApplication::style()->name()) {
        style = new ScrollingMenuStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    menu->setStyle(style);
}
