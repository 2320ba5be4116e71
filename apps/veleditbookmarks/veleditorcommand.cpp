#include "veleditorcommand.h"

#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"

#include <QTextStream>

#include <algorithm>

namespace
{
// Commands being done or undone now: their save may replace the document.
int runningCommands = 0;

// Counts for as long as it lives, so every way out of undo() or redo() lowers the counter. A copy
// would lower it twice, hence no copying.
struct Running {
    Running() { ++runningCommands; }
    ~Running() { --runningCommands; }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
};

// Where a node stands: in `parent`, after the item `previousItem` (null: the
// front) and `offset` other nodes (titles, comments) after it; a null parent
// stands for detached. Items are the anchors because they keep their
// identity: restoring an element's own content puts copies in place of its
// title and other non-item children, and another program's change applied
// in place adds and removes items around them without touching them.
struct Place {
    QDomNode parent;
    QDomNode previousItem;
    int offset = 0;

    bool operator==(const Place &other) const
    {
        return parent == other.parent && previousItem == other.previousItem && offset == other.offset;
    }
};

Place placeOf(const QDomNode &node)
{
    Place place;
    place.parent = node.parentNode();
    if (place.parent.isNull())
        return place;
    for (QDomNode n = node.previousSibling(); !n.isNull(); n = n.previousSibling()) {
        if (VelEditorCommand::isItem(n)) {
            place.previousItem = n;
            break;
        }
        ++place.offset;
    }
    return place;
}

bool isInside(const QDomNode &node, const QDomNode &ancestor)
{
    for (QDomNode n = node; !n.isNull(); n = n.parentNode()) {
        if (n == ancestor)
            return true;
    }
    return false;
}

// Whether @p node can go to @p place in @p document's tree as it is now.
bool canPut(const QDomNode &node, const Place &place, const QDomDocument &document)
{
    if (place.parent.isNull())
        return true;
    return isInside(place.parent, document.documentElement()) && !isInside(place.parent, node)
        && (place.previousItem.isNull() || (place.previousItem.parentNode() == place.parent && place.previousItem != node));
}

void put(QDomNode node, const Place &place)
{
    QDomNode current = node.parentNode();
    if (!current.isNull())
        current.removeChild(node);
    if (place.parent.isNull())
        return;
    QDomNode parent = place.parent;
    QDomNode at = place.previousItem.isNull() ? parent.firstChild() : place.previousItem.nextSibling();
    for (int i = 0; i < place.offset && !at.isNull() && !VelEditorCommand::isItem(at); ++i)
        at = at.nextSibling();
    if (at.isNull())
        parent.appendChild(node);
    else
        parent.insertBefore(node, at);
}

// Used to compare copies by their text, since a clone is never the same node as its source.
QString serialized(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, 0);
    return text;
}

// An element's own content: its attributes and, in order, its children,
// copies of the others and references to the items, which keep their identity.
struct ContentState {
    // Just one of the two is set: item for a bookmark, folder or separator, copy for any other
    // child.
    struct Child {
        QDomNode item;
        QDomNode copy;
    };
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<Child> children;

    static ContentState of(const QDomElement &element)
    {
        ContentState state;
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            state.attributes.emplace_back(attribute.name(), attribute.value());
        }
        // The attribute map promises no order, so sorting lets sameAs() compare the lists
        // directly.
        std::sort(state.attributes.begin(), state.attributes.end());
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            // Items are kept by reference because other steps may point to the same nodes; a copy
            // would cut those steps off from the tree.
            if (VelEditorCommand::isItem(child))
                state.children.push_back({child, QDomNode()});
            else
                state.children.push_back({QDomNode(), child.cloneNode(true)});
        }
        return state;
    }

    bool sameAs(const ContentState &other) const
    {
        if (attributes != other.attributes || children.size() != other.children.size())
            return false;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Child &a = children[i];
            const Child &b = other.children[i];
            if (a.item != b.item || a.copy.isNull() != b.copy.isNull())
                return false;
            if (!a.copy.isNull() && serialized(a.copy) != serialized(b.copy))
                return false;
        }
        return true;
    }

    void restoreInto(QDomElement element) const
    {
        // Attributes are changed in place, never removed and added again, so
        // those that stay keep their order in the saved file.
        const QDomNamedNodeMap current = element.attributes();
        QStringList names;
        for (int i = 0; i < current.count(); ++i)
            names.append(current.item(i).toAttr().name());
        for (const QString &name : std::as_const(names)) {
            const bool kept = std::any_of(attributes.cbegin(), attributes.cend(),
                                          [&](const std::pair<QString, QString> &a) { return a.first == name; });
            if (!kept)
                element.removeAttribute(name);
        }
        for (const auto &attribute : attributes) {
            if (!element.hasAttribute(attribute.first) || element.attribute(attribute.first) != attribute.second)
                element.setAttribute(attribute.first, attribute.second);
        }

        // The items stay as they are, whatever became of them since: the
        // other nodes go back around those that are still here.
        std::vector<QDomNode> others;
        QDomNode firstItem;
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!VelEditorCommand::isItem(child))
                others.push_back(child);
            else if (firstItem.isNull())
                firstItem = child;
        }
        for (QDomNode &child : others)
            element.removeChild(child);
        QDomNode cursor;
        for (const Child &child : children) {
            if (!child.item.isNull()) {
                if (child.item.parentNode() == element)
                    cursor = child.item;
                continue;
            }
            const QDomNode copy = child.copy.cloneNode(true);
            if (!cursor.isNull())
                element.insertAfter(copy, cursor);
            else if (firstItem.isNull())
                element.appendChild(copy);
            else
                element.insertBefore(copy, firstItem);
            cursor = copy;
        }
    }
};
}

struct VelEditorCommand::Step {
    virtual ~Step() = default;
    // Whether the step can go forwards (or back) in @p document as it is
    // now: what it moves or changes is where it left it.
    virtual bool canApply(const QDomDocument &document, bool forwards) const = 0;
    virtual void apply() = 0;
    virtual void revert() = 0;
    virtual bool isNoop() const = 0;
};

struct VelEditorCommand::Placement : VelEditorCommand::Step {
    QDomNode node;
    Place from;
    Place to;

    bool canApply(const QDomDocument &document, bool forwards) const override
    {
        const Place &here = forwards ? from : to;
        const Place &there = forwards ? to : from;
        // A node that left the tree with its folder is gone as well.
        return node.parentNode() == here.parent && (here.parent.isNull() || isInside(here.parent, document.documentElement()))
            && canPut(node, there, document);
    }
    void apply() override { put(node, to); }
    void revert() override { put(node, from); }
    bool isNoop() const override { return from == to; }
};

struct VelEditorCommand::Content : VelEditorCommand::Step {
    QDomElement element;
    ContentState before;
    ContentState after;

    bool canApply(const QDomDocument &document, bool) const override
    {
        return isInside(element, document.documentElement());
    }
    void apply() override { after.restoreInto(element); }
    void revert() override { before.restoreInto(element); }
    bool isNoop() const override { return before.sameAs(after); }
};

// Without a manager the document is null and documentIsCurrent() is false, so undo() and redo() do
// nothing. QDomDocument is a shared handle: m_document refers to the manager's own tree, not to a
// copy.
VelEditorCommand::VelEditorCommand(VelBookmarkManager *manager, const QString &text)
    : QUndoCommand(text)
    , m_manager(manager)
    , m_document(manager ? manager->internalDocument() : QDomDocument())
{
}

VelEditorCommand::~VelEditorCommand() = default;

// Runs the change once, between two readings of the node's place. The node must still be at its
// old place when this is called. Both parents are touched, so a move between folders announces one
// that holds both.
void VelEditorCommand::recordPlacement(const QDomNode &node, const std::function<void()> &change)
{
    auto step = std::make_unique<Placement>();
    step->node = node;
    step->from = placeOf(node);
    change();
    step->to = placeOf(node);
    touch(step->from.parent);
    touch(step->to.parent);
    m_steps.push_back(std::move(step));
}

// To be called after the node has been inserted, as its present place is the one redo() returns it
// to.
void VelEditorCommand::recordInsertion(const QDomNode &node)
{
    auto step = std::make_unique<Placement>();
    step->node = node;
    step->to = placeOf(node);
    touch(step->to.parent);
    m_steps.push_back(std::move(step));
}

// The change runs between two snapshots of the element, so it must be complete when the function
// returns.
void VelEditorCommand::recordContent(const QDomElement &element, const std::function<void()> &change)
{
    auto step = std::make_unique<Content>();
    step->element = element;
    step->before = ContentState::of(element);
    change();
    step->after = ContentState::of(element);
    // An item's own content belongs to its folder; the root's to itself.
    const QDomNode parent = element.parentNode();
    touch(parent.isElement() ? parent : element);
    m_steps.push_back(std::move(step));
}

bool VelEditorCommand::isEmpty() const
{
    // True with no steps at all, and when each step by itself changed nothing. Two steps that
    // cancel each other out do not count as empty.
    return std::all_of(m_steps.cbegin(), m_steps.cend(), [](const std::unique_ptr<Step> &s) { return s->isNoop(); });
}

QDomElement VelEditorCommand::announcedFolder() const
{
    return m_folder;
}

bool VelEditorCommand::running()
{
    return runningCommands > 0;
}

void VelEditorCommand::undo()
{
    if (!documentIsCurrent())
        return;
    const Running running;
    if (!run(false))
        return;
    announce();
}

void VelEditorCommand::redo()
{
    if (!documentIsCurrent())
        return;
    const Running running;
    if (m_applied)
        m_applied = false;
    else if (!run(true))
        return;
    announce();
}

bool VelEditorCommand::run(bool forwards)
{
    const QDomDocument document = m_manager->internalDocument();
    const std::size_t count = m_steps.size();
    for (std::size_t i = 0; i < count; ++i) {
        Step &step = *m_steps[forwards ? i : count - 1 - i];
        if (step.canApply(document, forwards)) {
            forwards ? step.apply() : step.revert();
            continue;
        }
        // Another program moved or removed what this edit concerns: the
        // steps taken are taken back, and the edit leaves the history
        // rather than act on what stands there now.
        while (i-- > 0) {
            Step &done = *m_steps[forwards ? i : count - 1 - i];
            forwards ? done.revert() : done.apply();
        }
        setObsolete(true);
        return false;
    }
    return true;
}

void VelEditorCommand::setOpenFor(const QDomElement &element)
{
    m_openFor = element;
}

QDomElement VelEditorCommand::openFor() const
{
    return m_openFor;
}

int VelEditorCommand::id() const
{
    // One id for all: mergeWith() tells which pairs join.
    return 1;
}

bool VelEditorCommand::mergeWith(const QUndoCommand *other)
{
    const auto *edit = static_cast<const VelEditorCommand *>(other);
    if (m_openFor.isNull() || edit->m_document != m_document || edit->m_steps.empty())
        return false;
    for (const auto &step : edit->m_steps) {
        const auto *content = dynamic_cast<const Content *>(step.get());
        if (!content || content->element != m_openFor)
            return false;
    }
    // The edit has been made and announced by its own redo(); its steps now
    // follow this command's, so that undo takes back both at once.
    auto *taken = const_cast<VelEditorCommand *>(edit);
    for (auto &step : taken->m_steps)
        m_steps.push_back(std::move(step));
    taken->m_steps.clear();
    touch(edit->m_folder);
    return true;
}

bool VelEditorCommand::isItem(const QDomNode &node)
{
    if (!node.isElement())
        return false;
    const QString name = node.toElement().tagName();
    return name == QLatin1String("bookmark") || name == QLatin1String("folder") || name == QLatin1String("separator");
}

// Keeps the deepest element that holds every folder touched so far.
void VelEditorCommand::touch(const QDomNode &folder)
{
    if (!folder.isElement())
        return;
    if (m_folder.isNull()) {
        m_folder = folder.toElement();
        return;
    }
    const VelBookmark common = VelBookmark::commonAncestor(VelBookmark(m_folder), VelBookmark(folder.toElement()));
    m_folder = common.isNull() ? m_document.documentElement() : common.internalElement();
}

bool VelEditorCommand::documentIsCurrent() const
{
    // Tests for the same document, not equal content: a document loaded again from the same file
    // does not match, because the recorded nodes are not part of it.
    return m_manager && m_manager->internalDocument() == m_document;
}

void VelEditorCommand::announce()
{
    // m_folder stays null when no recorded step touched an element, and then nothing is announced.
    if (!m_folder.isNull())
        m_manager->emitChanged(VelBookmarkGroup(m_folder));
}
