#pragma once

#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace engine {

template <class T>
class Fields;

/// Something loaded from the content folder: read-only, shared, and alive for as long as the engine is. It is
/// therefore held as a plain `const T*`.
///
/// A configuration asset is a YAML file whose `type` names a registered subclass and whose other keys are its fields.
class Asset : public Tracked {
public:
    /// Below the content folder and without the extension: "Configs/Heroes/HeroArcherData".
    const std::string& Path() const { return _path; }

    /// The last part of the path: "HeroArcherData".
    const std::string& Name() const { return _name; }

protected:
    Asset() = default;

private:
    friend class AssetStore;

    std::string _path;
    std::string _name;
};

/// The file that an asset in a format of its own is made from.
struct AssetFile {
    std::string path;               ///< As in `Asset::Path`.
    std::string name;               ///< For error messages: "content/Art/Coin.svg".
    std::filesystem::path location; ///< On the disk.
};

/// An asset that is not YAML: a picture, a sound, a text. `FromFile` throws `DataError` for a damaged file.
template <class T>
concept FileAsset = std::derived_from<T, Asset> && requires(const AssetFile& file) {
    { T::kExtension } -> std::convertible_to<std::string_view>;
    { T::FromFile(file) } -> std::same_as<std::unique_ptr<T>>;
};

} // namespace engine
