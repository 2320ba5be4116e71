#include "veleditorcommand.h"

#include "velbookmarkgroup.h"
#include "velbookmarkmanager.h"

#include <QTextStream>

#include <algorithm>

namespace
{
// Commands being done or undone now: their save may replace the document.
int runningCommands = 0;

struct Running {
    Running() { ++runningCommands; }
    ~Running() { --runningCommands; }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
};

// Where a node stands: at `index` among `parent`'s children of every kind; a
// null parent stands for detached. The position is a number, not the sibling
// before: restoring an element's own content puts copies in place of its
// title and other non-item children, and a step must still find its place
// after such a step was undone and redone. The history applies the steps in
// order, so the siblings stand as they did when the step was recorded.
struct Place {
    QDomNode parent;
    int index = -1;

    bool operator==(const Place &other) const { return parent == other.parent && index == other.index; }
};

Place placeOf(const QDomNode &node)
{
    const QDomNode parent = node.parentNode();
    if (parent.isNull())
        return {};
    int index = 0;
    for (QDomNode n = node.previousSibling(); !n.isNull(); n = n.previousSibling())
        ++index;
    return {parent, index};
}

void put(QDomNode node, const Place &place)
{
    QDomNode current = node.parentNode();
    if (place.parent.isNull()) {
        if (!current.isNull())
            current.removeChild(node);
        return;
    }
    if (current == place.parent && placeOf(node).index == place.index)
        return;
    if (!current.isNull())
        current.removeChild(node);
    QDomNode parent = place.parent;
    QDomNode at = parent.firstChild();
    for (int i = 0; i < place.index && !at.isNull(); ++i)
        at = at.nextSibling();
    if (at.isNull())
        parent.appendChild(node);
    else
        parent.insertBefore(node, at);
}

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
        std::sort(state.attributes.begin(), state.attributes.end());
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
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

        std::vector<QDomNode> others;
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!VelEditorCommand::isItem(child))
                others.push_back(child);
        }
        for (QDomNode &child : others)
            element.removeChild(child);
        for (const Child &child : children)
            element.appendChild(child.copy.isNull() ? child.item : child.copy.cloneNode(true));
    }
};
}

struct VelEditorCommand::Step {
    virtual ~Step() = default;
    virtual void apply() = 0;
    virtual void revert() = 0;
    virtual bool isNoop() const = 0;
};

struct VelEditorCommand::Placement : VelEditorCommand::Step {
    QDomNode node;
    Place from;
    Place to;

    void apply() override { put(node, to); }
    void revert() override { put(node, from); }
    bool isNoop() const override { return from == to; }
};

struct VelEditorCommand::Content : VelEditorCommand::Step {
    QDomElement element;
    ContentState before;
    ContentState after;

    void apply() override { after.restoreInto(element); }
    void revert() override { before.restoreInto(element); }
    bool isNoop() const override { return before.sameAs(after); }
};

VelEditorCommand::VelEditorCommand(VelBookmarkManager *manager, const QString &text)
    : QUndoCommand(text)
    , m_manager(manager)
    , m_document(manager ? manager->internalDocument() : QDomDocument())
{
}

VelEditorCommand::~VelEditorCommand() = default;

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

void VelEditorCommand::recordInsertion(const QDomNode &node)
{
    auto step = std::make_unique<Placement>();
    step->node = node;
    step->to = placeOf(node);
    touch(step->to.parent);
    m_steps.push_back(std::move(step));
}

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
    for (auto it = m_steps.rbegin(); it != m_steps.rend(); ++it)
        (*it)->revert();
    announce();
}

void VelEditorCommand::redo()
{
    if (!documentIsCurrent())
        return;
    const Running running;
    if (m_applied) {
        m_applied = false;
    } else {
        for (const auto &step : m_steps)
            step->apply();
    }
    announce();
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
    return m_manager && m_manager->internalDocument() == m_document;
}

void VelEditorCommand::announce()
{
    if (!m_folder.isNull())
        m_manager->emitChanged(VelBookmarkGroup(m_folder));
}
