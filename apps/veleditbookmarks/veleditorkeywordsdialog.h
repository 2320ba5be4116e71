#ifndef VELEDITORKEYWORDSDIALOG_H
#define VELEDITORKEYWORDSDIALOG_H

#include <QDialog>
#include <QStringList>

class QLineEdit;

/**
 * Edits a bookmark's keyword (what a browser's address line takes for it)
 * and its tags, written as a list separated by commas.
 *
 * Object names: "keyword", "tags" (the two lines).
 */
class VelEditorKeywordsDialog : public QDialog
{
    Q_OBJECT
public:
    VelEditorKeywordsDialog(const QString &title, const QString &keyword, const QStringList &tags,
                            QWidget *parent = nullptr);
    ~VelEditorKeywordsDialog() override;

    QString keyword() const;
    /// The tags as typed, split at the commas.
    QStringList tags() const;

private:
    QLineEdit *m_keyword;
    QLineEdit *m_tags;
};

#endif
