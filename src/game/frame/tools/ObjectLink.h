#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Sprite.h"

namespace game {

/// Turns the path that an authoring tool stores for a file into that of an asset.
class AssetPath {
public:
    /// What lies between the resources folder and the extension; empty for a path outside that folder. Throws
    /// `std::out_of_range` if there is no extension.
    static std::string ConvertToResourcesPath(std::string_view projectPath);

    /// The file's name without its folder and extension. Throws `std::out_of_range` if there is no extension.
    static std::string NameOf(std::string_view projectPath);

    /// A `Template<>` for `GameObject`, and otherwise a pointer to the asset. Empty if there is none.
    template <class T>
    static auto Load(std::string_view projectPath) {
        const std::string path = ConvertToResourcesPath(projectPath);
        if constexpr (std::same_as<T, engine::GameObject>) {
            return path.empty() ? engine::Template<>() : engine::Assets().FindTemplate(path);
        } else {
            return path.empty() ? nullptr : engine::Assets().Find<T>(path);
        }
    }

private:
    static constexpr std::string_view _resourcesFolderName = "/_Client/Resources/";
};

/// A field that names an asset without loading it.
template <class T>
class ObjectLink {
public:
    static void Describe(engine::Fields<ObjectLink>& fields) {
        fields.Add("path", &ObjectLink::_path);
        fields.Shorthand("path");
    }

    ObjectLink() = default;
    explicit ObjectLink(std::string path) : _path(std::move(path)) {}

    auto Load() const { return AssetPath::Load<T>(_path); }
    auto LoadInEditor() const { return Load(); }

    std::string GetName() const { return AssetPath::NameOf(_path); }
    bool HasName() const { return !_path.empty(); }
    std::size_t GetHashCode() const { return HasName() ? std::hash<std::string>()(_path) : 0; }

    bool Equals(const ObjectLink& other) const { return _path == other._path; }
    bool operator==(const ObjectLink& other) const { return Equals(other); }

private:
    std::string _path;
};

using GameObjectLink = ObjectLink<engine::GameObject>;
using MaterialLink = ObjectLink<engine::MaterialAsset>;
using TextAssetLink = ObjectLink<engine::TextAsset>;
using TextureLink = ObjectLink<engine::Sprite>;

} // namespace game
