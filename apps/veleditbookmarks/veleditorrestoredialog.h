#ifndef VELEDITORRESTOREDIALOG_H
#define VELEDITORRESTOREDIALOG_H

#include <QDialog>

class QPushButton;
class QTreeWidget;

/**
 * Asks which dated backup of a bookmark file to restore: each with its date,
 * the number of bookmarks it holds and its size. The counts are read one
 * backup per event-loop turn, so the dialog shows at once.
 *
 * Object names: "backups" (the list), "restore_button".
 */
class VelEditorRestoreDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VelEditorRestoreDialog(const QString &bookmarkFile, QWidget *parent = nullptr);
    ~VelEditorRestoreDialog() override;

    /// The chosen backup's file; empty when none is.
    QString selectedBackup() const;

private:
    void countNext();

    QTreeWidget *m_list;
    QPushButton *m_restore;
    int m_counted = 0;
};

#endif
