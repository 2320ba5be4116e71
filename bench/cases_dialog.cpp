/*
 * Times the folder selection dialog against a plain QDialog holding the same tree, for collections
 * whose folders are nested or lie side by side. registerDialogCases() picks the counts, and
 * registerDialog() gives the harness a case with a setup lambda that writes the collection, loads
 * it into a manager and returns two sides. Both sides queue a timer that rejects the dialog and
 * then time the call that shows it until that timer fires. foldersOf() collects the texts and
 * icons for the plain side beforehand, so reading them from the collection is not part of its
 * time.
 */
#include "cases.h"

#include "collection.h"
#include "harness.h"

#include "velbookmarkdialog.h"
#include "velbookmarkmanager.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace Bench
{
namespace
{
struct FolderEntry {
    int parent = -1; // index into the list, -1 for the root item
    QString text;
    QString icon;
};

// Every folder in document order, each after its parent.
QList<FolderEntry> foldersOf(const VelBookmarkGroup &root)
{
    // The queue makes this walk breadth-first: siblings keep their order, but a folder's children
    // follow the remaining folders of its own level. For a root with A (holding A1) and B, the
    // list is A, B, A1 with the parents -1, -1, 0.
    QList<FolderEntry> folders;
    QList<QPair<VelBookmarkGroup, int>> pending{{root, -1}};
    while (!pending.isEmpty()) {
        const auto [group, index] = pending.takeFirst();
        for (VelBookmark b = group.first(); !b.isNull(); b = group.next(b)) {
            if (!b.isGroup())
                continue;
            folders.append({index, b.fullText(), b.icon()});
            // size() - 1 is the index of the entry just appended, so a parent's index is always
            // lower than its child's.
            pending.append({b.toGroup(), int(folders.size()) - 1});
        }
    }
    return folders;
}

void registerDialog(Shape shape, int n)
{
    const QString id = QStringLiteral("folder tree/%1/%2").arg(shapeName(shape)).arg(n);
    Case c;
    c.id = id;
    c.group = QStringLiteral("folder tree");
    c.shape = shapeName(shape);
    c.n = n;
    c.comparisons = {{QStringLiteral("selectFolder() shown"), QStringLiteral("bare QTreeWidgetItem loop"), Goal::atMost(1.5)}};
    c.note = QStringLiteral("folder tree: the dialog's selectFolder() from construction until it is shown and "
                            "closed by a zero timer, against a QDialog with the same edits, buttons and tree, "
                            "filled by a loop of expanded QTreeWidgetItems with the same texts and icons. "
                            "\"flat\": all folders in one folder; \"nested\": folders of 50.");
    addCase(c, iterationsFor(n), [id, shape, n] {
        const QString path = writeWorkFile(id + QStringLiteral(".xml"), folderCollection(n, shape));
        auto manager = std::make_shared<VelBookmarkManager>(path);
        const QList<FolderEntry> folders = foldersOf(manager->root());
        std::vector<Side> sides;
        sides.push_back({QStringLiteral("selectFolder() shown"), [manager] {
                             auto dialog = std::make_unique<VelBookmarkDialog>(manager.get());
                             // The timer has to be queued before selectFolder(), which holds
                             // control until the dialog closes; the rejection arrives once an
                             // event loop runs. With the dialog as context object, the timer does
                             // nothing if the dialog is already gone.
                             QTimer::singleShot(0, dialog.get(), &QDialog::reject);
                             // The time is taken before the lambda ends and destroys the dialog,
                             // so tearing down the widgets is not counted.
                             const double t = timeOnce([&] { dialog->selectFolder(); });
                             return t;
                         }});
        sides.push_back({QStringLiteral("bare QTreeWidgetItem loop"), [folders] {
                             auto dialog = std::make_unique<QDialog>();
                             QTimer::singleShot(0, dialog.get(), &QDialog::reject);
                             return timeOnce([&] {
                                 // Everything but the empty QDialog is built inside the timed
                                 // call, so the cost of the widgets and items counts for this
                                 // side.
                                 auto *layout = new QVBoxLayout(dialog.get());
                                 auto *form = new QFormLayout;
                                 for (const char *label : {"Name:", "Location:", "Comment:"}) {
                                     auto *edit = new QLineEdit(dialog.get());
                                     edit->setMinimumWidth(300);
                                     form->addRow(QString::fromLatin1(label), edit);
                                 }
                                 layout->addLayout(form);
                                 auto *tree = new QTreeWidget(dialog.get());
                                 tree->setColumnCount(1);
                                 tree->setHeaderHidden(true);
                                 tree->setMinimumSize(60, 100);
                                 auto *root = new QTreeWidgetItem(tree, QStringList{QStringLiteral("Bookmarks")});
                                 root->setIcon(0, QIcon::fromTheme(QStringLiteral("bookmarks")));
                                 root->setExpanded(true);
                                 tree->setCurrentItem(root);
                                 QList<QTreeWidgetItem *> items;
                                 items.reserve(folders.size());
                                 for (const FolderEntry &f : folders) {
                                     // items grows in step with folders, so f.parent is also the
                                     // index of the parent's item. This relies on foldersOf()
                                     // listing parents first; a child ahead of its parent would
                                     // read past the end of items.
                                     auto *item = new QTreeWidgetItem(f.parent < 0 ? root : items[f.parent]);
                                     item->setIcon(0, QIcon::fromTheme(f.icon));
                                     item->setText(0, f.text);
                                     // setExpanded() has no effect on an item outside a tree, so
                                     // the item must already hang below its parent here.
                                     item->setExpanded(true);
                                     items.append(item);
                                 }
                                 layout->addWidget(tree);
                                 layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.get()));
                                 dialog->setWindowTitle(QStringLiteral("Select Folder"));
                                 dialog->exec();
                             });
                         }});
        return sides;
    });
}
}

void registerDialogCases()
{
    QList<int> counts{1000, 5000};
    if (options().full)
        counts.append(100000);
    QStringList nestedIds;
    QStringList flatIds;
    for (const int n : counts) {
        registerDialog(Shape::Nested, n);
        // This text has to equal the id that registerDialog() builds for the same shape and count,
        // as addScaling() names its cases by id.
        nestedIds.append(QStringLiteral("folder tree/nested/%1").arg(n));
    }
    // A folder of many folders is slow enough at 5,000 to show its growth.
    for (const int n : {1000, 5000}) {
        registerDialog(Shape::Flat, n);
        flatIds.append(QStringLiteral("folder tree/flat/%1").arg(n));
    }
    addScaling({QStringLiteral("folder tree, nested"), nestedIds, QStringLiteral("selectFolder() shown"), Goal::atMost(1.5)});
    addScaling({QStringLiteral("folder tree, flat"), flatIds, QStringLiteral("selectFolder() shown"), Goal::atMost(1.5)});
}
}
