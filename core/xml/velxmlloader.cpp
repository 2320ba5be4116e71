#include "velxmlloader_p.h"

#include "xml/velxmlreader_p.h"
#include "xml/velxmltree_p.h"

#include <QDomDocument>

VelXmlLoader::Result VelXmlLoader::load(const QByteArray &data, QDomDocument *document)
{
    Result result;
    result.guard = VelXmlGuard::check(data, VelXmlGuard::DefaultMaxDepth, &result.message);
    if (result.guard != VelXmlGuard::Result::Accepted)
        return result;
    // The fast reader takes the common case; whatever it declines, errors
    // included, goes to Qt's parser unchanged.
    if (VelXmlReader::read(data, document)) {
        result.ok = true;
        return result;
    }
    result.ok = bool(document->setContent(data, &result.message, &result.line, &result.column));
    return result;
}

VelXmlLoader::Result VelXmlLoader::load(const QByteArray &data, VelXmlTree *tree)
{
    tree->clear();
    Result result;
    result.guard = VelXmlGuard::check(data, VelXmlGuard::DefaultMaxDepth, &result.message);
    if (result.guard != VelXmlGuard::Result::Accepted)
        return result;
    if (VelXmlReader::read(data, tree)) {
        result.ok = true;
        return result;
    }
    // Rare constructs and errors: as the document would read them.
    QDomDocument document;
    result.ok = bool(document.setContent(data, &result.message, &result.line, &result.column));
    if (result.ok)
        *tree = VelXmlTree::fromDom(document);
    return result;
}
