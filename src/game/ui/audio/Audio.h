#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace game {

/// A sound of the game: which clip, how loud, and how it varies from play to play.
class Audio {
public:
    static void Describe(engine::Fields<Audio>& fields);

    virtual ~Audio() = default;

    virtual const std::string& ClipName() const = 0;

    /// A fresh draw from `pitchRange`.
    float Pitch() const;

    engine::Vec2 pitchRange{0.0f};
    float Volume = 1.0f;

    /// Whether no more than `MaxInstaces` may play at once.
    bool LimitInstances = false;
    int MaxInstaces = -1;
};

class SingleAudio : public Audio {
public:
    static void Describe(engine::Fields<SingleAudio>& fields);

    const std::string& ClipName() const override { return SingleClipName; }

    std::string SingleClipName;
};

/// Draws one of its variations for each play; without any, it is a `SingleAudio`.
class RandomAudio final : public SingleAudio {
public:
    static void Describe(engine::Fields<RandomAudio>& fields);

    const std::string& ClipName() const override;

    std::vector<std::string> ClipVariations;
};

struct Music {
    static void Describe(engine::Fields<Music>& fields);

    std::string ClipName;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float FadeDuration = 1.0f;
};

} // namespace game
