/*
 * Loads a whole text file into memory as an asset that cannot be changed afterwards.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Files.h"

namespace engine {

/// A plain text file.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view kExtension = ".txt";

    static std::unique_ptr<TextAsset> FromFile(const AssetFile& file) {
        return std::make_unique<TextAsset>(ReadFile(file.location));
    }

    explicit TextAsset(std::string text) : _text(std::move(text)) {}

    // The reference is valid only as long as the asset lives.
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace engine
