#ifndef VELXMLLOADER_P_H
#define VELXMLLOADER_P_H

#include "xml/velxmlguard_p.h"

#include <QByteArray>
#include <QString>

class QDomDocument;
class VelXmlTree;

/**
 * How bookmark bytes become a document, the one way the manager reads its
 * file, its backup and another program's version, and the editor checks a
 * file before it opens one: the input guard first, then the fast reader,
 * then Qt's DOM for whatever the fast reader declines, without namespace
 * processing (prefixed names stay literal names, declared or not).
 */
class VelXmlLoader
{
public:
    struct Result {
        bool ok = false;
        /// Accepted unless the guard refused the input, which then never reached the DOM.
        VelXmlGuard::Result guard = VelXmlGuard::Result::Accepted;
        /// Why it failed: the guard's reason, or the parser's message at @p line and @p column.
        QString message;
        int line = 0;
        int column = 0;
    };

    /// Reads @p data into @p document, which keeps what parsed before an error.
    static Result load(const QByteArray &data, QDomDocument *document);

    /**
     * Reads @p data into the light tree of its root element, through the
     * same guard, and with Qt's DOM for what the fast reader declines. On
     * failure @p tree is empty.
     */
    static Result load(const QByteArray &data, VelXmlTree *tree);

    VelXmlLoader() = delete;
};

#endif
