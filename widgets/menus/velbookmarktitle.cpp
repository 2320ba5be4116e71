/*
 * Works out the text shown for a bookmark: fullText() picks title, location or "(untitled)",
 * text() shortens that, and entryText() makes it fit for an action.
 */
#include "velbookmarktitle.h"

#include "velbookmark.h"
#include "velstringhandler.h"

namespace
{
// As VelBookmark::text() shortens.
constexpr int shortLength = 40;
}

QString VelBookmarkTitle::fullText(const VelBookmark &bookmark)
{
    const QString title = bookmark.fullText();
    if (!isBlank(title)) {
        return title;
    }
    if (!bookmark.isGroup() && !bookmark.isSeparator()) {
        const QString location = bookmark.url().toDisplayString();
        if (!location.isEmpty()) {
            return location;
        }
    }
    return tr("(untitled)", "@item the name shown for a bookmark or folder without title");
}

QString VelBookmarkTitle::text(const VelBookmark &bookmark)
{
    return VelStringHandler::csqueeze(fullText(bookmark), shortLength);
}

// The doubling comes after the shortening, so no "&&" pair is cut apart; the result may therefore
// be longer than shortLength.
QString VelBookmarkTitle::entryText(const VelBookmark &bookmark)
{
    QString entry = text(bookmark);
    entry.replace(QLatin1Char('&'), QLatin1String("&&"));
    return entry;
}

bool VelBookmarkTitle::isBlank(const QString &title)
{
    return title.trimmed().isEmpty();
}
