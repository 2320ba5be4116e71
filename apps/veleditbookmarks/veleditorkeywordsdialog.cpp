/*
 * Lets the user edit a keyword and a list of tags in two text fields. The constructor fills the
 * fields from its arguments, and keyword() and tags() read them back. Nothing is stored by the
 * dialog itself, so the caller has to fetch the values after it was accepted and apply them.
 */
#include "veleditorkeywordsdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

VelEditorKeywordsDialog::VelEditorKeywordsDialog(const QString &title, const QString &keyword, const QStringList &tags,
                                                 QWidget *parent)
    : QDialog(parent)
    , m_keyword(new QLineEdit(keyword, this))
    , m_tags(new QLineEdit(tags.join(QLatin1String(", ")), this))
{
    setWindowTitle(tr("Keyword and Tags", "@title:window"));
    setObjectName(QStringLiteral("keywords_dialog"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(title, this);
    // Titles come from files: never markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);

    auto *form = new QFormLayout;
    m_keyword->setObjectName(QStringLiteral("keyword"));
    // One word: the address line takes what follows it as the search.
    m_keyword->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\S*")), m_keyword));
    m_keyword->setPlaceholderText(tr("Typed in a browser's address line", "@info:placeholder"));
    form->addRow(tr("&Keyword:", "@label:textbox"), m_keyword);
    m_tags->setObjectName(QStringLiteral("tags"));
    m_tags->setPlaceholderText(tr("Separated by commas", "@info:placeholder"));
    form->addRow(tr("&Tags:", "@label:textbox"), m_tags);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

VelEditorKeywordsDialog::~VelEditorKeywordsDialog() = default;

QString VelEditorKeywordsDialog::keyword() const
{
    // The validator is set after the initial text and limits only later editing, so spaces around
    // a keyword that was passed in are taken off here.
    return m_keyword->text().trimmed();
}

QStringList VelEditorKeywordsDialog::tags() const
{
    // Empty parts are dropped, but spaces stay: "news, linux,," gives "news" and " linux" with its
    // leading space. The constructor joins with a comma and a space, so even untouched tags come
    // back this way.
    return m_tags->text().split(QLatin1Char(','), Qt::SkipEmptyParts);
}
