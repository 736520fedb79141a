#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/video/TheoraStream.h"

namespace engine {

/// A silent Ogg Theora film, held compressed in memory.
class VideoClip final : public Asset {
public:
    static constexpr std::string_view kExtension = ".ogv";

    static std::unique_ptr<VideoClip> FromFile(const AssetFile& file);

    explicit VideoClip(TheoraStream stream);

    /// In pixels.
    Vec2Int Size() const { return _size; }
    const TheoraStream& Stream() const { return _stream; }

private:
    TheoraStream _stream;
    Vec2Int _size;
};

} // namespace engine
