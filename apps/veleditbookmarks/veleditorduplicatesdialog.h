#ifndef VELEDITORDUPLICATESDIALOG_H
#define VELEDITORDUPLICATESDIALOG_H

#include "velbookmark.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class VelEditorDocument;

/**
 * Shows the bookmarks of a document that lead to the same page, grouped by
 * address, each with the folder it lies in. "Merge Each Group" keeps the
 * first bookmark of every group and removes the others (their visits count
 * on the kept one); "Remove Checked" removes the checked ones (all but the
 * first of each group are checked at first). Either is one step of the
 * document's history, after which the groups are found again.
 *
 * Object names: "duplicates" (the list), "merge_button", "remove_button".
 */
class VelEditorDuplicatesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VelEditorDuplicatesDialog(VelEditorDocument *document, QWidget *parent = nullptr);
    ~VelEditorDuplicatesDialog() override;

    /// How many groups are shown.
    int groupCount() const;

private:
    void refill();
    void mergeAll();
    void removeChecked();

    VelEditorDocument *m_document;
    QTreeWidget *m_list;
    QPushButton *m_merge;
    QPushButton *m_remove;
    QList<VelBookmark::List> m_groups;
};

#endif
