/*
 * Keeps a decoded wave as an asset.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/Wave.h"

namespace engine {

/// A sound, held whole in memory.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view kExtension = ".wav";

    static std::unique_ptr<AudioClip> FromFile(const AssetFile& file);

    explicit AudioClip(Wave wave) : _wave(std::move(wave)) {}

    // The device finds its buffers by this address, so the clip must outlive it.
    const Wave& GetWave() const { return _wave; }

private:
    Wave _wave;
};

} // namespace engine
