#include "velnoticebox.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace
{
// Opens a box once its parent's window is on the screen. Opened while the
// window is still being built (a notice of the file read at start), the box
// would be placed by the window's provisional geometry, partly outside it;
// opened after, the dialog centres itself over the window.
class OpenWhenShown : public QObject
{
public:
    OpenWhenShown(QDialog *box, QWidget *window)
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
            // After the show has placed the window.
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
}

QMessageBox *VelNoticeBox::show(QWidget *parent, const QString &title, const QString &message, QMessageBox *previous)
{
    if (previous && previous->text() == message)
        return previous;
    auto *box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("noticeBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QWidget *window = parent ? parent->window() : nullptr;
    if (window && !window->isVisible())
        new OpenWhenShown(box, window);
    else
        box->open();
    return box;
}
