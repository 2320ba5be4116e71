#ifndef VELDEMOPAGE_H
#define VELDEMOPAGE_H

#include <QTextBrowser>
#include <QUrl>

/**
 * One tab's page. Local HTML and text files (and the program's own pages) are
 * shown as they are; any other address gets a placeholder that names it, so
 * the demo never touches the network.
 */
class VelDemoPage : public QTextBrowser
{
    Q_OBJECT
public:
    explicit VelDemoPage(QWidget *parent = nullptr);

    /// Shows @p url; @p title names a placeholder page and stands in for a missing document title.
    void load(const QUrl &url, const QString &title = QString());

    QUrl url() const;
    /// The document's own title, else the title given to load(), else the address.
    QString title() const;

    /// The address of the start page, which the program writes in the user's language.
    static QUrl welcomePage();
    /// The start page's document.
    static QString welcomeHtml();

    /// Whether @p url is shown as it is rather than as a placeholder.
    static bool isShownLocally(const QUrl &url);

Q_SIGNALS:
    /// A new address was loaded.
    void pageChanged();

private:
    void followLink(const QUrl &link);

    QUrl m_url;
    QString m_title;
};

#endif
