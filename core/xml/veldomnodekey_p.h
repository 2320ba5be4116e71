#ifndef VELDOMNODEKEY_P_H
#define VELDOMNODEKEY_P_H

#include <QDomNode>

namespace VelDomNodeKey
{
// QDomNode offers identity only through operator==; its protected handle
// gives a key for hashing while the node is referenced.
class Key : public QDomNode
{
public:
    explicit Key(const QDomNode &node)
        : QDomNode(node)
    {
    }
    quintptr value() const { return reinterpret_cast<quintptr>(impl); }
};

/// A key that is the same for handles of one node, for as long as one of them lives.
inline quintptr of(const QDomNode &node)
{
    return Key(node).value();
}
}

#endif
