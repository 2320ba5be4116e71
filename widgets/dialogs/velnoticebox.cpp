#include "velnoticebox.h"

#include <QMessageBox>

QMessageBox *VelNoticeBox::show(QWidget *parent, const QString &title, const QString &message, QMessageBox *previous)
{
    if (previous && previous->text() == message)
        return previous;
    auto *box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("noticeBox"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
