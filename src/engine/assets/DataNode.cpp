/*
 * Builds a `DataNode` tree from YAML text and words the errors that point into it. `ParseYaml` has
 * yaml-cpp send its events to a `TreeBuilder`, which keeps a stack of the lists and maps still
 * open. Scalars, nulls, aliases and closed containers all pass through `Place`, which adds them to
 * the innermost open container or makes them the root. Faults found by the builder and by the
 * library both leave as a `DataError` with file and line.
 */
#include "engine/assets/DataNode.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace engine {
namespace {

/// Builds the tree straight from the parser's events: the library's own tree is slower and hides repeated keys.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string& fileName)
        : _file(std::make_shared<const std::string>(fileName)), _root(NodeAt({}, DataNode::Kind::Null)) {}

    DataNode TakeRoot() { return std::move(_root); }

    DataNode NodeAt(const YAML::Mark& mark, DataNode::Kind kind) const {
        // Marks count lines from 0, while messages count from 1.
        return {.kind = kind, .file = _file, .line = mark.line + 1};
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // `exchange` gives false for the first document and true for a second, whose root would
        // otherwise replace the first.
        if (std::exchange(_hasDocument, true)) {
            throw DataError(NodeAt(mark, DataNode::Kind::Null), "a file holds one document");
        }
    }

    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Place(NodeAt(mark, DataNode::Kind::Null), anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A container's anchor is recorded only when it closes, so in `&a [*a]` the alias finds
        // nothing yet.
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end()) {
            throw DataError(NodeAt(mark, DataNode::Kind::Null), "an alias cannot stand inside its own anchor");
        }
        Place(found->second, YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        DataNode node = NodeAt(mark, DataNode::Kind::Scalar);
        node.text = value;
        // yaml-cpp gives the tag "!" to a scalar that is not plain and has no tag of its own. This
        // is how the quoted "12" is told from the number 12.
        node.isQuoted = tag == "!";
        Place(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override {
        _open.push_back({NodeAt(mark, DataNode::Kind::List), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value /*style*/) override {
        _open.push_back({NodeAt(mark, DataNode::Kind::Map), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Container {
        DataNode node;
        // Held until the container closes, since only then is there a complete node to record.
        YAML::anchor_t anchor = YAML::NullAnchor;
        // The key of a map whose value has not come yet; stays empty in a list.
        std::optional<DataNode> pendingKey;
    };

    void Close() {
        // Taken off the stack before it is placed, so that it lands in its parent and not in
        // itself.
        Container closed = std::move(_open.back());
        _open.pop_back();
        Place(std::move(closed.node), closed.anchor);
    }

    void Place(DataNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // Copied before the node gets a key, so each alias takes the key of the entry it
            // stands in.
            _anchors[anchor] = node;
        }
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        Container& container = _open.back();
        // Nodes reach a map as key, value, key, value. For `a: 1`, the first call stores "a" as
        // pending and the second adds "1" under it.
        if (container.node.IsMap() && !container.pendingKey) {
            CheckKey(container.node, node);
            container.pendingKey = std::move(node);
            return;
        }
        if (const auto key = std::exchange(container.pendingKey, std::nullopt)) {
            node.key = key->text;
            node.line = key->line;
        }
        container.node.items.push_back(std::move(node));
    }

    static void CheckKey(const DataNode& map, const DataNode& key) {
        if (!key.IsScalar()) {
            throw DataError(key, fmt::format("expected a key, found {}", key.Summary()));
        }
        // Earlier entries are complete by now, so the search sees every previous key. Only the
        // text counts: 1 and "1" are duplicates.
        if (const DataNode* first = map.Find(key.text)) {
            throw DataError(key, fmt::format("duplicate key '{}', first on line {}", key.text, first->line));
        }
    }

    // Shared by all nodes of the tree. It must stay declared before `_root`, whose initial value
    // is made from it.
    std::shared_ptr<const std::string> _file;
    DataNode _root;
    std::vector<Container> _open;
    std::map<YAML::anchor_t, DataNode> _anchors;
    bool _hasDocument = false;
};

} // namespace

DataNode DataNode::ParseYaml(const std::string& yaml, const std::string& fileName) {
    TreeBuilder builder(fileName);
    try {
        std::istringstream stream(yaml);
        YAML::Parser parser(stream);
        // Runs on after the first document so that a second one is noticed and refused.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        throw DataError(builder.NodeAt(error.mark, Kind::Null), error.msg);
    }
    return builder.TakeRoot();
}

const DataNode* DataNode::Find(std::string_view entryKey) const {
    const auto found = std::ranges::find(items, entryKey, &DataNode::key);
    // Items of a list have empty keys, so without the `IsMap` test an empty `entryKey` would match
    // the first of them. The pointer is into `items` and lasts only until that vector changes.
    return IsMap() && found != items.end() ? &*found : nullptr;
}

DataNode* DataNode::Find(std::string_view entryKey) {
    return const_cast<DataNode*>(std::as_const(*this).Find(entryKey));
}

std::string DataNode::Summary() const {
    switch (kind) {
        case Kind::Scalar: return fmt::format("'{}'", text);
        case Kind::List: return fmt::format("a list of {}", items.size());
        case Kind::Map: return "a map";
        case Kind::Null: break;
    }
    return "nothing";
}

// The node must have its `file` set, as it is dereferenced here; a default-made node has none.
DataError::DataError(const DataNode& where, std::string_view message)
    : DataError(fmt::format("{}:{}", *where.file, where.line), message) {}

DataError::DataError(std::string_view file, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", file, message)) {}

} // namespace engine
