#ifndef MODALDRIVER_H
#define MODALDRIVER_H

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <memory>

// Runs @p handler on the next modal dialog of type T as soon as it is shown,
// from a zero-delay timer inside its exec(). A dialog the handler leaves open
// is rejected, so a failed check never leaves a test hanging. The returned
// flag tells whether the handler ran.
template<typename T>
std::shared_ptr<bool> onModal(std::function<void(T *)> handler)
{
    auto ran = std::make_shared<bool>(false);
    auto *timer = new QTimer;
    timer->setInterval(0);
    const QDeadlineTimer deadline(10000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handler, ran, deadline] {
        T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (deadline.hasExpired())
                timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        *ran = true;
        handler(dialog);
        if (dialog->isVisible()) {
            qWarning("modal dialog left open by the test; rejecting it");
            dialog->reject();
        }
    });
    timer->start();
    return ran;
}

#endif
