#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/DocumentParser.h"
#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/core/Ambient.h"

namespace engine {

/// There is no asset of the wanted class at a path.
class AssetNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Loads each asset of the content folders once, together with all it refers to, and keeps it.
///
/// A faulty file throws `DataError`, and nothing of that load is kept. Assets may refer to each other in circles.
class AssetStore {
public:
    static constexpr std::string_view kDataExtension = DocumentParser::kExtension;

    /// A file of an earlier folder hides the one of the same path in a later folder.
    explicit AssetStore(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)), _parser(_folders) {}

    /// Throws `AssetNotFound` when the path has no file or one of another class.
    template <std::derived_from<Asset> T>
    const T& Load(const std::string& path) {
        const T* asset = Find<T>(path);
        if (asset == nullptr) {
            FailNotFound(path, typeid(T));
        }
        return *asset;
    }

    /// Null when the path has no file or one of another class.
    template <std::derived_from<Asset> T>
    const T* Find(const std::string& path) {
        if constexpr (FileAsset<T>) {
            return dynamic_cast<const T*>(FindFileAsset(path, T::kExtension, &T::FromFile));
        } else {
            return dynamic_cast<const T*>(FindDataAsset(path));
        }
    }

    /// Every `T` in and below the folder, in the order of their paths.
    template <std::derived_from<Asset> T>
    std::vector<const T*> LoadAll(const std::string& folder) {
        std::vector<const T*> assets;
        const std::vector<std::string> paths = List(folder, ExtensionOf<T>());
        if constexpr (!FileAsset<T>) {
            ReadAhead(paths);
        }
        for (const std::string& path : paths) {
            if (const T* asset = Find<T>(path)) {
                assets.push_back(asset);
            }
        }
        return assets;
    }

    /// Parses a data file and those it names on worker threads and has its asset in the next frame: null when there
    /// is no such file.
    Task<const Asset*> LoadAsync(std::string path);

    /// Throws `AssetNotFound` when the path has no template, or one whose root has no `T`.
    template <class T = GameObject>
    Template<T> LoadTemplate(const std::string& path) {
        const Template<> found = FindTemplate(path);
        const Template<T> typed = found ? found.As<T>() : Template<T>();
        if (!typed) {
            FailNotFound(path, typeid(Template<T>));
        }
        return typed;
    }

    /// Empty when the path has no template, or an abstract one.
    Template<> FindTemplate(const std::string& path);

    /// The asset paths of the files with that extension in and below the folder, sorted; "" is all content.
    std::vector<std::string> List(const std::string& folder, std::string_view extension) const;

    std::optional<AssetFile> Locate(const std::string& path, std::string_view extension) const;

    /// A data file as it was written, or null.
    const DataNode* FindDocument(const std::string& path);

private:
    using FileLoader = std::function<std::unique_ptr<Asset>(const AssetFile&)>;

    template <class T>
    static constexpr std::string_view ExtensionOf() {
        if constexpr (FileAsset<T>) {
            return T::kExtension;
        } else {
            return kDataExtension;
        }
    }

    [[noreturn]] static void FailNotFound(const std::string& path, const std::type_info& type);

    void ReadAhead(const std::vector<std::string>& paths);
    const Asset* FindFileAsset(const std::string& path, std::string_view extension, const FileLoader& load);
    const Asset* FindDataAsset(const std::string& path);
    const Asset& LoadConfig(const std::string& path, DataNode document);
    const Asset& LoadPrototype(const std::string& path, const DataNode& document);

    template <class T>
    T& Keep(const std::string& path, std::string_view extension, std::unique_ptr<T> asset);

    std::vector<std::filesystem::path> _folders;
    DocumentParser _parser;
    std::map<std::string, DataNode> _documents;
    std::map<std::string, std::unique_ptr<Asset>> _assets; ///< By path and extension.
    std::vector<std::string> _dataLoadOrder;
};

inline AssetStore& Assets() {
    return Ambient<AssetStore>::Current();
}

} // namespace engine
