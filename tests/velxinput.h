#ifndef VELXINPUT_H
#define VELXINPUT_H

// Input through the X server's own pointer and keyboard, as a user's: xdotool
// sends XTest input and the window system chooses which window gets it. For
// the tests run by scripts/test-x11.sh.

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace VelXInput
{
// Why input cannot go through an X server here, or empty when it can.
inline QString unavailable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return QStringLiteral("Needs an X server (run by scripts/test-x11.sh)");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        return QStringLiteral("xdotool is not installed (scripts/setup-deps.sh installs it)");
    }
    return QString();
}

// The program keeps answering its events while xdotool runs, as it does
// while a person's hand moves.
inline bool xdotool(const QStringList &arguments)
{
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral("xdotool"), arguments);
    return (finished.count() > 0 || finished.wait(10000)) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

inline bool pointerTo(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// Moves the pointer onto @p global in small steps from the left, as a hand
// comes to rest.
inline bool glideTo(const QPoint &global)
{
    for (int step = 8; step >= 0; step -= 2) {
        if (!pointerTo(global - QPoint(step, 0))) {
            return false;
        }
    }
    return true;
}

inline bool click(int button)
{
    return xdotool({QStringLiteral("click"), QString::number(button)});
}

inline bool key(const QString &name)
{
    return xdotool({QStringLiteral("key"), name});
}

// Tells when a press of a mouse button has reached a widget of the program,
// so a test can hold the button until the program has answered the press, as
// a person's slower hand does.
class PressWatch : public QObject
{
public:
    explicit PressWatch(Qt::MouseButton button)
        : m_button(button)
    {
        qApp->installEventFilter(this);
    }
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && (watched->isWidgetType() || watched->isWindowType())
            && static_cast<QMouseEvent *>(event)->button() == m_button) {
            seen = true;
        }
        return false;
    }

private:
    Qt::MouseButton m_button;
};

// Presses @p button, waits until the program has seen the press and handled
// what it queued, then releases it.
inline bool pressAndRelease(Qt::MouseButton button, int xButton)
{
    PressWatch watch(button);
    if (!xdotool({QStringLiteral("mousedown"), QString::number(xButton)})) {
        return false;
    }
    const bool seen = QTest::qWaitFor([&watch] { return watch.seen; });
    QCoreApplication::processEvents();
    return xdotool({QStringLiteral("mouseup"), QString::number(xButton)}) && seen;
}

// A sentinel for "a submenu does not open": a timer started now, due after
// the menus' own delays (the one after which a hovered folder's submenu
// opens, and the one after which a submenu left by the pointer gives way),
// has fired, so the menus' timers started before it have fired too.
inline bool pastSubMenuDelay()
{
    QTimer sentinel;
    sentinel.setSingleShot(true);
    sentinel.setTimerType(Qt::PreciseTimer);
    QSignalSpy fired(&sentinel, &QTimer::timeout);
    const QStyle *style = QApplication::style();
    const int delay = qMax(style->styleHint(QStyle::SH_Menu_SubMenuPopupDelay),
                           style->styleHint(QStyle::SH_Menu_SubMenuSloppyCloseTimeout))
        + 100;
    sentinel.start(delay);
    return fired.wait(delay + 10000);
}
}

#endif
