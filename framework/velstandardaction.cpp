/*
 * Builds QActions from a constant table: create() finds the row for an identifier, then fills a
 * new action from it. The table holds untranslated literals, so texts follow the translators
 * installed when create() runs. Another standard action needs an enum value and a row.
 */
#include "velstandardaction.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>

namespace VelStandardAction
{

namespace
{
struct Text {
    const char *source;
    const char *comment;
};

struct Description {
    StandardAction id;
    Text text;
    Text toolTip;
    const char *iconName;
    QKeyCombination shortcut;
};

// The texts are extracted for translation from this table.
const Description descriptions[] = {
    {AddBookmark,
     QT_TRANSLATE_NOOP3("VelStandardAction", "&Add Bookmark", "@action:inmenu"),
     QT_TRANSLATE_NOOP3("VelStandardAction", "Add a bookmark for the current document", "@info:tooltip"),
     "bookmark-new",
     Qt::CTRL | Qt::Key_B},
    {EditBookmarks,
     QT_TRANSLATE_NOOP3("VelStandardAction", "&Edit Bookmarks…", "@action:inmenu"),
     QT_TRANSLATE_NOOP3("VelStandardAction", "Edit your bookmark collection", "@info:tooltip"),
     "bookmarks-organize",
     Qt::CTRL | Qt::SHIFT | Qt::Key_B},
};

QString translated(const Text &text)
{
    // QT_TRANSLATE_NOOP3 keeps just the text and its comment, so the context is repeated here; if
    // it differed from the table's, lookups would miss and return the source text.
    return QCoreApplication::translate("VelStandardAction", text.source, text.comment);
}
}

QAction *create(StandardAction id, QObject *parent)
{
    for (const Description &desc : descriptions) {
        if (desc.id != id) {
            continue;
        }
        auto *action = new QAction(parent);
        action->setText(translated(desc.text));
        action->setToolTip(translated(desc.toolTip));
        action->setIcon(QIcon::fromTheme(QLatin1String(desc.iconName)));
        action->setShortcut(QKeySequence(desc.shortcut));
        return action;
    }
    // ActionNone has no row, so it ends here too, before any QAction is allocated.
    qWarning("VelStandardAction::create: unknown identifier %d", int(id));
    return nullptr;
}

}
