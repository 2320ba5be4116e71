/*
 * Shows bookmarks that share a page as a two-level tree and hands the chosen ones to the document
 * for merging or removal. refill() is the centre: it searches the manager's tree, stores the
 * groups in m_groups and marks each bookmark row with the indexes that lead back into it. Rows and
 * m_groups must therefore be rebuilt together. The manager's changed signal and both button
 * actions end in refill().
 */
#include "veleditorduplicatesdialog.h"

#include "veleditordocument.h"

#include "velbookmarkduplicates.h"
#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
constexpr int groupRole = Qt::UserRole;
// Set on bookmark rows only, together with groupRole; both live in column 0, so a reader has to
// ask for that column.
constexpr int memberRole = Qt::UserRole + 1;

QString folderPath(const VelBookmark &bookmark)
{
    QStringList names;
    // The walk stops at the folder without a parent, and the translated root name is put in front
    // instead of that folder's own text. A bookmark in Linux inside Computers gives "Bookmarks ›
    // Computers › Linux", one directly in the root just "Bookmarks".
    for (VelBookmarkGroup folder = bookmark.parentGroup(); !folder.isNull() && folder.hasParent(); folder = folder.parentGroup())
        names.prepend(folder.fullText());
    names.prepend(VelEditorDuplicatesDialog::tr("Bookmarks", "@item the root folder"));
    return names.join(QStringLiteral(" › "));
}
}

VelEditorDuplicatesDialog::VelEditorDuplicatesDialog(VelEditorDocument *document, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(tr("Duplicate Bookmarks", "@title:window"));
    setObjectName(QStringLiteral("duplicates_dialog"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Bookmarks that lead to the same page:", "@label"), this);
    label->setObjectName(QStringLiteral("duplicates_label"));
    label->setWordWrap(true);
    layout->addWidget(label);
    m_list->setObjectName(QStringLiteral("duplicates"));
    m_list->setHeaderLabels({tr("Name", "@title:column"), tr("Folder", "@title:column")});
    layout->addWidget(m_list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_merge = buttons->addButton(tr("&Merge Each Group", "@action:button"), QDialogButtonBox::ActionRole);
    m_merge->setObjectName(QStringLiteral("merge_button"));
    m_remove = buttons->addButton(tr("&Remove Checked", "@action:button"), QDialogButtonBox::ActionRole);
    m_remove->setObjectName(QStringLiteral("remove_button"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_merge, &QPushButton::clicked, this, &VelEditorDuplicatesDialog::mergeAll);
    connect(m_remove, &QPushButton::clicked, this, &VelEditorDuplicatesDialog::removeChecked);
    // A read-only document still gets the list, but without the two buttons that would change it.
    const bool writable = !document->isReadOnly();
    m_merge->setVisible(writable);
    m_remove->setVisible(writable);
    // Another program's change, or an undo, can make the list stale.
    connect(document->manager(), &VelBookmarkManager::changed, this, &VelEditorDuplicatesDialog::refill);
    // Has to come after both buttons are made, because refill() enables or disables them.
    refill();
    resize(640, 420);
}

VelEditorDuplicatesDialog::~VelEditorDuplicatesDialog() = default;

int VelEditorDuplicatesDialog::groupCount() const
{
    return int(m_groups.size());
}

// Builds everything anew, so check marks the user has changed go back to their defaults whenever
// the manager reports a change.
void VelEditorDuplicatesDialog::refill()
{
    m_list->clear();
    m_groups.clear();
    const QList<QList<VelBookmark>> groups = VelBookmarkDuplicates::find(m_document->manager()->root());
    for (const QList<VelBookmark> &members : groups) {
        VelBookmark::List group;
        for (const VelBookmark &member : members)
            group.append(member);
        // Taken before the append, so it is the position the group is about to get: 0 for the
        // first, 1 for the second.
        const int index = int(m_groups.size());
        m_groups.append(group);
        auto *top = new QTreeWidgetItem(m_list, {members.first().url().toDisplayString(),
                                                 tr("%n bookmarks", "@item:intable", int(members.size()))});
        top->setData(0, groupRole, index);
        top->setFlags(top->flags() & ~Qt::ItemIsUserCheckable);
        for (int i = 0; i < members.size(); ++i) {
            auto *child = new QTreeWidgetItem(top, {members.at(i).fullText(), folderPath(members.at(i))});
            child->setData(0, groupRole, index);
            child->setData(0, memberRole, i);
            // Of three members, row 0 starts unchecked and rows 1 and 2 checked, so removing
            // without further choice leaves one bookmark per group.
            child->setCheckState(0, i == 0 ? Qt::Unchecked : Qt::Checked);
        }
    }
    m_list->expandAll();
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    const bool any = !m_groups.isEmpty();
    m_merge->setEnabled(any);
    m_remove->setEnabled(any);
    // This row has no children, so removeChecked() passes over it although m_groups is empty.
    if (!any)
        new QTreeWidgetItem(m_list, {tr("No two bookmarks lead to the same page.", "@info")});
}

// Hands over all groups as found; the check marks play no part here.
void VelEditorDuplicatesDialog::mergeAll()
{
    m_document->mergeDuplicates(m_groups);
    refill();
}

void VelEditorDuplicatesDialog::removeChecked()
{
    // Collected first and removed in one call. Removing inside the loops could set off the changed
    // signal, and refill() would then delete the rows being walked.
    VelBookmark::List checked;
    for (int g = 0; g < m_list->topLevelItemCount(); ++g) {
        const QTreeWidgetItem *top = m_list->topLevelItem(g);
        for (int c = 0; c < top->childCount(); ++c) {
            const QTreeWidgetItem *child = top->child(c);
            if (child->checkState(0) == Qt::Checked)
                checked.append(m_groups.at(child->data(0, groupRole).toInt()).at(child->data(0, memberRole).toInt()));
        }
    }
    // With nothing checked the document is not called, and the list is merely refilled.
    if (!checked.isEmpty())
        m_document->removeItems(checked, tr("Remove Duplicates", "@action:undo"));
    refill();
}
