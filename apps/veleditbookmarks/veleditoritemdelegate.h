#ifndef VELEDITORITEMDELEGATE_H
#define VELEDITORITEMDELEGATE_H

#include <QStyledItemDelegate>

/**
 * The editor's cells, edited as the standard delegate edits them, except that
 * a text the user is typing is never replaced: when another program's change
 * to the file reaches the cell being edited, the field keeps what was typed,
 * and Enter gives it to the same item.
 */
class VelEditorItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
};

#endif
