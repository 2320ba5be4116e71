#ifndef VELWINDOWBOX_H
#define VELWINDOWBOX_H

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

/**
 * Opens @p box (window modal) centred over its parent's window once that
 * window is on the screen. Opened while the window is still being built (a
 * notice of the file read at start), the box would be placed by the window's
 * provisional geometry, partly outside it.
 */
inline void velOpenOverWindow(QDialog *box)
{
    QWidget *window = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (!window || window->isVisible()) {
        box->open();
        return;
    }
    class ShownWatcher : public QObject
    {
    public:
        ShownWatcher(QDialog *box, QWidget *window)
            : QObject(box)
            , m_box(box)
            , m_window(window)
        {
            window->installEventFilter(this);
        }

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == m_window && event->type() == QEvent::Show) {
                m_window->removeEventFilter(this);
                // After the show has placed the window; the dialog centres
                // itself over it as it opens.
                QTimer::singleShot(0, m_box, [box = m_box, window = m_window] {
                    if (box && window)
                        box->open();
                });
                deleteLater();
            }
            return false;
        }

    private:
        QPointer<QDialog> m_box;
        QPointer<QWidget> m_window;
    };
    new ShownWatcher(box, window);
}

#endif
