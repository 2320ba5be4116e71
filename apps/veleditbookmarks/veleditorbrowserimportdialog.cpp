/*
 * Lets the user pick one browser profile whose bookmarks are to be imported. The constructor makes
 * one row per profile and asks VelEditorBrowserTransfer::counts() whether its store can be read;
 * unreadable ones stay visible but disabled. The current row decides through selectedProfile()
 * whether the Import button is enabled, and after acceptance the caller reads selectedProfile()
 * and skipDuplicates().
 */
#include "veleditorbrowserimportdialog.h"
#include "veleditorbrowsertransfer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

VelEditorBrowserImportDialog::VelEditorBrowserImportDialog(const QList<VelBrowserProfiles::Profile> &profiles,
                                                           bool skipDuplicates, QWidget *parent)
    : QDialog(parent)
    , m_profiles(profiles)
    , m_list(new QTreeWidget(this))
    , m_skip(new QCheckBox(tr("&Leave out bookmarks whose location is already in the collection", "@option:check"), this))
{
    setWindowTitle(tr("Import from Browser", "@title:window"));
    setObjectName(QStringLiteral("import_browser_dialog"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(profiles.isEmpty() ? tr("No browser profiles with bookmarks were found.", "@info")
                                                : tr("Import the bookmarks of this profile into a new folder at the end of the tree:",
                                                     "@label"),
                             this);
    // Plain text keeps the label from interpreting markup in a translated text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);

    m_list->setObjectName(QStringLiteral("browser_profiles"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({tr("Profile", "@title:column"), tr("Contents", "@title:column"), tr("Store", "@title:column")});
    for (const VelBrowserProfiles::Profile &profile : profiles) {
        bool readable = false;
        // Inspects the store right here, so every profile's store is read before the dialog
        // appears.
        const QString counts = VelEditorBrowserTransfer::counts(profile, &readable);
        // The first sentence fits a cell; the tool tip has the detail.
        auto *item = new QTreeWidgetItem(m_list, {profile.displayName, counts.section(QLatin1Char('\n'), 0, 0),
                                                  QDir::toNativeSeparators(profile.storeFile)});
        item->setToolTip(1, counts);
        // The first readable profile becomes current: if the first of three cannot be read, the
        // second is preselected.
        if (!readable)
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        else if (!m_list->currentItem())
            m_list->setCurrentItem(item);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setVisible(!profiles.isEmpty());
    layout->addWidget(m_list);

    m_skip->setObjectName(QStringLiteral("skip_duplicates"));
    m_skip->setChecked(skipDuplicates);
    layout->addWidget(m_skip);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_import = buttons->addButton(tr("&Import", "@action:button"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("import_button"));
    m_import->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after the rows are filled. Choosing the current item above would otherwise
    // call updateButton() before m_import is set. The direct call at the end sets the button's
    // first state.
    connect(m_list, &QTreeWidget::currentItemChanged, this, &VelEditorBrowserImportDialog::updateButton);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item && (item->flags() & Qt::ItemIsEnabled))
            accept();
    });
    updateButton();
}

VelEditorBrowserImportDialog::~VelEditorBrowserImportDialog() = default;

// Rows were added in the order of m_profiles and are not sorted, so row 2 stands for
// m_profiles.at(2). Without an enabled current row, the index is -1 and an empty profile is
// returned.
VelBrowserProfiles::Profile VelEditorBrowserImportDialog::selectedProfile() const
{
    QTreeWidgetItem *item = m_list->currentItem();
    const int row = item && (item->flags() & Qt::ItemIsEnabled) ? m_list->indexOfTopLevelItem(item) : -1;
    return row >= 0 && row < m_profiles.size() ? m_profiles.at(row) : VelBrowserProfiles::Profile();
}

bool VelEditorBrowserImportDialog::skipDuplicates() const
{
    return m_skip->isChecked();
}

void VelEditorBrowserImportDialog::updateButton()
{
    // The empty id of a default profile stands for "nothing chosen".
    m_import->setEnabled(!selectedProfile().id.isEmpty());
}
