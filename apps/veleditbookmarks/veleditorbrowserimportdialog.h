#ifndef VELEDITORBROWSERIMPORTDIALOG_H
#define VELEDITORBROWSERIMPORTDIALOG_H

#include "velbrowserprofiles.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTreeWidget;

/**
 * Asks which browser profile to import from: the profiles found, each with
 * the counts of its store (a store that cannot be read is shown with the
 * reason and cannot be chosen), and whether to leave out the bookmarks
 * already in the collection.
 *
 * Object names: "browser_profiles" (the list), "skip_duplicates",
 * "import_button".
 */
class VelEditorBrowserImportDialog : public QDialog
{
    Q_OBJECT
public:
    VelEditorBrowserImportDialog(const QList<VelBrowserProfiles::Profile> &profiles, bool skipDuplicates,
                                 QWidget *parent = nullptr);
    ~VelEditorBrowserImportDialog() override;

    /// The chosen profile; one with an empty id when none is.
    VelBrowserProfiles::Profile selectedProfile() const;
    bool skipDuplicates() const;

private:
    void updateButton();

    QList<VelBrowserProfiles::Profile> m_profiles;
    QTreeWidget *m_list;
    QCheckBox *m_skip;
    QPushButton *m_import;
};

#endif
