/*
 * Shows the dated backups of a bookmark file and hands back the path of the one chosen; the
 * restoring itself is left to the caller. The constructor fills the rows with a placeholder for
 * the count, and countNext() then replaces one placeholder per event-loop turn, starting itself
 * again until the rows run out. A backup that cannot be read has its row disabled, and the enabled
 * flag is what the double click, the button and selectedBackup() go by. A caller has to check for
 * an empty path even after the dialog was accepted.
 */
#include "veleditorrestoredialog.h"

#include "velbookmarkbackups.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
// The path travels with column 0 as hidden data, because the texts shown are formatted for the
// user's locale and do not lead back to a file.
constexpr int pathRole = Qt::UserRole;
}

VelEditorRestoreDialog::VelEditorRestoreDialog(const QString &bookmarkFile, QWidget *parent)
    : QDialog(parent)
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(tr("Restore Backup", "@title:window"));
    setObjectName(QStringLiteral("restore_dialog"));
    const QList<VelBookmarkBackups::Backup> backups = VelBookmarkBackups::list(bookmarkFile);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(backups.isEmpty()
                                 ? tr("There are no dated backups of this file yet: one is kept on each day the "
                                      "bookmarks change, from the next day on.", "@info")
                                 : tr("Replace all bookmarks by those of the end of this day (this can be undone):",
                                      "@label"),
                             this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);

    m_list->setObjectName(QStringLiteral("backups"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Date", "@title:column"), tr("Bookmarks", "@title:column"), tr("Size", "@title:column")});
    const QLocale locale;
    for (const VelBookmarkBackups::Backup &backup : backups) {
        // The ellipsis stands in for the number of bookmarks until countNext() reaches this row.
        auto *item = new QTreeWidgetItem(m_list, {locale.toString(backup.date, QLocale::LongFormat), QStringLiteral("…"),
                                                  locale.formattedDataSize(backup.size)});
        item->setData(0, pathRole, backup.filePath);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Done before currentItemChanged is connected further down: that handler uses m_restore, which
    // does not exist yet.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    m_list->setVisible(!backups.isEmpty());
    layout->addWidget(m_list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_restore = buttons->addButton(tr("&Restore", "@action:button"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("restore_button"));
    m_restore->setDefault(true);
    m_restore->setEnabled(!backups.isEmpty());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        // A damaged backup's row must not be accepted by a double click either.
        if (item && (item->flags() & Qt::ItemIsEnabled))
            accept();
    });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        m_restore->setEnabled(item && (item->flags() & Qt::ItemIsEnabled));
    });
    resize(520, 340);
    // The first count waits until control is back in the event loop. The timer is tied to this
    // dialog, so the chain ends if the dialog goes first.
    QTimer::singleShot(0, this, &VelEditorRestoreDialog::countNext);
}

VelEditorRestoreDialog::~VelEditorRestoreDialog() = default;

QString VelEditorRestoreDialog::selectedBackup() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    // The current row may turn out damaged after it became current, so the flag is looked at again
    // here and such a row counts as no choice.
    return item && (item->flags() & Qt::ItemIsEnabled) ? item->data(0, pathRole).toString() : QString();
}

void VelEditorRestoreDialog::countNext()
{
    // m_counted is the next row to do. With three backups, rows 0, 1 and 2 take a turn each and
    // the fourth call ends the chain.
    if (m_counted >= m_list->topLevelItemCount())
        return;
    QTreeWidgetItem *item = m_list->topLevelItem(m_counted++);
    const int count = VelBookmarkBackups::bookmarkCount(item->data(0, pathRole).toString());
    // A negative count means the file could not be read. Zero is a valid answer: that backup holds
    // no bookmarks and can still be chosen.
    if (count < 0) {
        item->setText(1, tr("damaged", "@item:intable a backup that cannot be read"));
        item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    } else {
        item->setText(1, QLocale().toString(count));
    }
    QTimer::singleShot(0, this, &VelEditorRestoreDialog::countNext);
}
