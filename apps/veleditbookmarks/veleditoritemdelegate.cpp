#include "veleditoritemdelegate.h"

#include <QLineEdit>

void VelEditorItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The view fills the editor again on every change of its row's data.
    const auto *line = qobject_cast<const QLineEdit *>(editor);
    if (line && line->isModified())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}
