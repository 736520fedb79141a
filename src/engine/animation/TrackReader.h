#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/ReadContext.h"

namespace engine {

class Sprite;

/// Reads the tracks and events of one clip, and adds the channels and sprites that they are the first to use.
struct TrackReader {
    /// `entry` is "Part.what: keys".
    AnimationTrack ReadTrack(const DataNode& entry) const;

    /// `entry` is "time: Name".
    AnimationEvent ReadEvent(const DataNode& entry) const;

    const AnimationClip& clip;
    Ease defaultEase;
    std::vector<AnimationChannel>& channels;
    std::vector<const Sprite*>& sprites;
    const ReadContext& context;
};

} // namespace engine
