/*
 * Finds assets by path, loads them on first use and keeps them for later calls. A data asset goes
 * from file to parsed document to either a configuration object or a prototype, depending on
 * whether it has a `type`. Other formats go through the loader that the caller passes in. Loading
 * can nest, because fields and templates may refer to further assets, and `_dataLoadOrder` records
 * the nesting so that a failure can be undone.
 */
#include "engine/assets/AssetStore.h"

#include <set>

#include "engine/assets/Codecs.h"
#include "engine/assets/PrototypeBuilder.h"
#include "engine/assets/TemplateExpansion.h"
#include "engine/async/Waits.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The asset that a template's file becomes. An abstract template has no root.
struct Prototype final : Asset {
    std::unique_ptr<GameObject> root;
};

// The extension is part of the key, so a picture and a data file may share a path.
std::string KeyOf(const std::string& path, std::string_view extension) {
    return path + std::string(extension);
}

} // namespace

// `path` is taken by value because the coroutine still needs it after the caller has moved on.
// Reading ahead comes before the yield, so the parser can use that frame.
Task<const Asset*> AssetStore::LoadAsync(std::string path) {
    ReadAhead({path});
    // A frame of its own makes the machine's speed no matter to which frame the asset arrives in.
    co_await Yield();
    co_return FindDataAsset(path);
}

Template<> AssetStore::FindTemplate(const std::string& path) {
    const auto* prototype = Find<Prototype>(path);
    return prototype != nullptr ? Template<>(prototype->root.get()) : Template<>();
}

std::vector<std::string> AssetStore::List(const std::string& folder, std::string_view extension) const {
    // A set lists a path once even if several content folders have it, and gives the same order on
    // every machine.
    std::set<std::string> paths;
    for (const fs::path& content : _folders) {
        std::error_code missingFolder;
        // With an error code, a missing folder gives an empty range instead of an exception.
        for (const auto& entry : fs::recursive_directory_iterator(content / folder, missingFolder)) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                paths.insert(entry.path().lexically_relative(content).replace_extension().generic_string());
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<AssetFile> AssetStore::Locate(const std::string& path, std::string_view extension) const {
    return LocateContent(_folders, path, extension);
}

const DataNode* AssetStore::FindDocument(const std::string& path) {
    if (const auto found = _documents.find(path); found != _documents.end()) {
        return &found->second;
    }
    const std::optional<AssetFile> file = Locate(path, kDataExtension);
    // A missing file is not remembered, so the next call looks on the disk again.
    return file ? &_documents.emplace(path, _parser.Take(*file)).first->second : nullptr;
}

// Paths without a file are passed over silently; the real load deals with them.
void AssetStore::ReadAhead(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (const std::optional<AssetFile> file = Locate(path, kDataExtension); file && !_documents.contains(path)) {
            _parser.ReadAhead(*file);
        }
    }
}

void AssetStore::FailNotFound(const std::string& path, const std::type_info& type) {
    throw AssetNotFound(fmt::format("there is no {} at '{}'", TypeName(type), path));
}

// The key must be new, as `emplace` does not replace an entry. The finders look it up before they
// load. `kept` stays valid after the move, since only the pointer changes hands.
template <class T>
T& AssetStore::Keep(const std::string& path, std::string_view extension, std::unique_ptr<T> asset) {
    T& kept = *asset;
    kept._path = path;
    kept._name = fs::path(path).filename();
    _assets.emplace(KeyOf(path, extension), std::move(asset));
    return kept;
}

const Asset* AssetStore::FindFileAsset(const std::string& path, std::string_view extension, const FileLoader& load) {
    if (const auto found = _assets.find(KeyOf(path, extension)); found != _assets.end()) {
        return found->second.get();
    }
    const std::optional<AssetFile> file = Locate(path, extension);
    // The loader runs before `Keep`, so nothing is stored if it throws.
    return file ? &Keep(path, extension, load(*file)) : nullptr;
}

const Asset* AssetStore::FindDataAsset(const std::string& path) {
    const std::string key = KeyOf(path, kDataExtension);
    if (const auto found = _assets.find(key); found != _assets.end()) {
        return found->second.get();
    }
    const DataNode* document = FindDocument(path);
    if (document == nullptr) {
        return nullptr;
    }

    // An asset is kept before its fields are read, so that references can run in circles. If it then turns out to
    // be faulty, those that were loaded for it may already point at it and must go too.
    const std::size_t loadedBefore = _dataLoadOrder.size();
    _dataLoadOrder.push_back(key);
    try {
        return document->Find("type") != nullptr ? &LoadConfig(path, *document) : &LoadPrototype(path, *document);
    } catch (...) {
        // Suppose three keys are listed, A is added, and A loads B before failing: B and then A
        // are erased, leaving three. A key whose asset was never kept erases nothing.
        for (; _dataLoadOrder.size() > loadedBefore; _dataLoadOrder.pop_back()) {
            _assets.erase(_dataLoadOrder.back());
        }
        throw;
    }
}

// Takes a copy, because `type` is removed from it and the cached document must stay whole.
const Asset& AssetStore::LoadConfig(const std::string& path, DataNode document) {
    const DataNode& typeNode = *document.Find("type");
    const auto& type = Types().Require<Asset>(ReadValue<std::string>(typeNode, {.field = "type"}), typeNode, {});
    // `typeNode` refers into the document, so it must not be used after this.
    std::erase_if(document.items, [](const DataNode& entry) { return entry.key == "type"; });

    Asset& asset = Keep(path, kDataExtension, type.Create());
    type.Read(asset, document, {});
    return asset;
}

const Asset& AssetStore::LoadPrototype(const std::string& path, const DataNode& document) {
    Prototype& prototype = Keep(path, kDataExtension, std::make_unique<Prototype>());
    const DataNode expanded = ExpandTemplate(document, *this);
    if (!IsAbstractTemplate(document)) {
        PrototypeBuilder builder;
        // The root is in place before the fields are read, so whatever they load can already refer
        // to it.
        prototype.root = builder.BuildShape(prototype.Name(), expanded);
        builder.ReadFields();
    }
    return prototype;
}

} // namespace engine
