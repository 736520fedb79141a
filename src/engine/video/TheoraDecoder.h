#pragma once

#include <memory>

#include "engine/art/Bitmap.h"
#include "engine/video/TheoraStream.h"

namespace engine {

/// Turns the frames of a stream, which must outlive it, into pictures. What it cannot decode is a `DataError`.
class TheoraDecoder {
public:
    explicit TheoraDecoder(const TheoraStream& stream);
    ~TheoraDecoder();

    Vec2Int Size() const;
    double FramesPerSecond() const;

    /// Each frame builds on the one before, so those on the way are decoded too, and going back starts over.
    Bitmap Decode(int frame);

private:
    struct Codec;

    const TheoraStream& _stream;
    std::unique_ptr<Codec> _codec;
    int _decodedCount = 0;
};

} // namespace engine
