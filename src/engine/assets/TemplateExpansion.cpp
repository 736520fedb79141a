/*
 * Flattens a template's inheritance into one tree of data. `Expander` starts from an empty node,
 * lays each base over it in turn, recursively, and then the document's own entries, so that the
 * later value wins. Components, children and transforms merge by name, while other keys are
 * replaced whole. `EntryFor` finds or adds the node that each of these steps writes to.
 */
#include "engine/assets/TemplateExpansion.h"

#include <algorithm>

#include "engine/assets/Codecs.h"

namespace engine {
namespace {

bool IsRemoval(const DataNode& node) {
    return node.IsScalar() && node.text == "remove";
}

// Null passes as a map without entries, so a key with nothing after it adds an empty entry or
// leaves the existing one's contents alone.
void RequireMap(const DataNode& node) {
    if (!node.IsMap() && !node.IsNull()) {
        ReadContext{.field = node.key}.Expected(node, "a map");
    }
}

/// The entry of `map` that `override` is laid over, which starts out empty if there is none yet.
DataNode& EntryFor(DataNode& map, const DataNode& override) {
    map.kind = DataNode::Kind::Map;
    DataNode* entry = map.Find(override.key);
    if (entry == nullptr) {
        entry = &map.items.emplace_back(DataNode{.key = override.key});
    }
    // The merged entry takes the position of its latest override, so that an error points at the
    // file that last touched it.
    entry->file = override.file;
    entry->line = override.line;
    return *entry;
}

/// A field is replaced whole, never merged with its old value.
void OverrideFields(DataNode& fields, const DataNode& overrides) {
    RequireMap(overrides);
    for (const DataNode& field : overrides.items) {
        // With `speed: 3` and `size: 2` below, an override of `speed: 5` gives 5 and keeps `size`.
        EntryFor(fields, field) = field;
    }
}

/// A shorthand is spelt out, so that it merges like any other field.
void OverrideComponent(DataNode& fields, const DataNode& overrides) {
    // Only a scalar can be a shorthand. If the class has none, the scalar goes on to
    // `OverrideFields`, whose map check rejects it.
    const ClassInfo<Component>* type = overrides.IsScalar() ? Types().Find<Component>(overrides.key) : nullptr;
    if (type == nullptr || type->Shorthand().empty()) {
        OverrideFields(fields, overrides);
        return;
    }
    // The copy keeps the value and its file and line; only the key changes. For a class whose
    // shorthand is `text`, the entry `Label: Hi` sets the field `text` to `Hi`.
    DataNode field = overrides;
    field.key = type->Shorthand();
    EntryFor(fields, field) = field;
}

/// For `components` and `children`: each entry is merged with the one of its name, added, or removed.
template <class Merge>
void OverrideEntries(DataNode& entries, const DataNode& overrides, Merge merge) {
    RequireMap(overrides);
    for (const DataNode& override : overrides.items) {
        if (!IsRemoval(override)) {
            merge(EntryFor(entries, override), override);
        } else if (std::erase_if(entries.items, [&](const DataNode& each) { return each.key == override.key; }) == 0) {
            throw DataError(override, fmt::format("there is no '{}' to remove", override.key));
        }
    }
}

class Expander {
public:
    explicit Expander(AssetStore& assets) : _assets(assets) {}

    void OverrideObject(DataNode& object, const DataNode& overrides) {
        RequireMap(overrides);
        if (const DataNode* base = overrides.Find("extends")) {
            // Naming a base starts the object afresh, so an inherited child can be swapped for another template.
            object.items.clear();
            // A single base is treated as a list of one. In a list, later bases are laid over
            // earlier ones.
            for (const DataNode& each : base->IsList() ? std::span(base->items) : std::span(base, 1)) {
                Extend(object, each);
            }
        }
        for (const DataNode& entry : overrides.items) {
            if (entry.key == "children") {
                // Children recurse through `OverrideObject`, so a child may have its own
                // `extends`, which is checked against the same chain of bases.
                OverrideEntries(EntryFor(object, entry), entry,
                                [this](DataNode& child, const DataNode& more) { OverrideObject(child, more); });
            } else if (entry.key == "components") {
                OverrideEntries(EntryFor(object, entry), entry, OverrideComponent);
            } else if (Types().Find<Transform>(entry.key) != nullptr) {
                OverrideFields(EntryFor(object, entry), entry);
            } else if (entry.key != "extends" && entry.key != "abstract") {
                EntryFor(object, entry) = entry;
            }
        }
    }

private:
    void Extend(DataNode& object, const DataNode& base) {
        const ReadContext context{.field = "extends"};
        const auto path = ReadValue<std::string>(base, context);
        const DataNode* document = _assets.FindDocument(path);
        // A document with a `type` is another kind of asset and cannot serve as a base.
        if (document == nullptr || document->Find("type") != nullptr) {
            context.Fail(base, fmt::format("there is no template at '{}'", path));
        }
        // `_bases` holds the paths being expanded right now, not all those ever used, so two
        // children may extend the same template. The outermost document is not on it: if A extends
        // B and B extends A, the chain grows to B, A and fails when B comes up again.
        if (std::ranges::find(_bases, path) != _bases.end()) {
            context.Fail(base, fmt::format("'{}' contains itself", path));
        }
        _bases.push_back(path);
        OverrideObject(object, *document);
        _bases.pop_back();
    }

    AssetStore& _assets;
    std::vector<std::string> _bases;
};

} // namespace

DataNode ExpandTemplate(const DataNode& document, AssetStore& assets) {
    // Stricter than the check inside `OverrideObject`: a document that is null is refused here.
    if (!document.IsMap()) {
        ReadContext().Expected(document, "a template, or an asset with a 'type'");
    }
    DataNode expanded{.file = document.file, .line = document.line};
    Expander(assets).OverrideObject(expanded, document);
    return expanded;
}

bool IsAbstractTemplate(const DataNode& document) {
    const DataNode* flag = document.Find("abstract");
    return flag != nullptr && ReadValue<bool>(*flag, {.field = "abstract"});
}

} // namespace engine
