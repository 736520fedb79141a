/*
 * Loads a clip from its file and learns its size from a short-lived decoder, which relies on
 * `_stream` being declared before `_size`.
 */
#include "engine/video/VideoClip.h"

#include "engine/core/Files.h"
#include "engine/video/TheoraDecoder.h"

namespace engine {

std::unique_ptr<VideoClip> VideoClip::FromFile(const AssetFile& file) {
    return std::make_unique<VideoClip>(TheoraStream::FromOgg(ReadFile(file.location), file.name));
}

VideoClip::VideoClip(TheoraStream stream) : _stream(std::move(stream)), _size(TheoraDecoder(_stream).Size()) {}

} // namespace engine
