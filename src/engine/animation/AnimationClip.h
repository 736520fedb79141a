#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

/// One thing of one part that clips drive. A pose is a `Vec4` for each channel of a controller.
struct AnimationChannel {
    enum class Kind { Position, Rotation, Scale, Active, Sprite, Property };

    /// The value of a switch or a sprite that stands for whatever the template has.
    static constexpr float kAsInTemplate = -1.0f;

    /// True for what jumps from key to key and is never blended.
    bool IsStepped() const { return kind == Kind::Active || kind == Kind::Sprite; }

    std::string part; ///< Empty for the animator's own object.
    Kind kind = Kind::Property;
    std::string property;

    /// How many numbers a property's keys have; 1 if each is one number for all axes.
    int width = 1;

    /// Its value in a clip that has no track for it.
    Vec4 rest{0.0f};
};

/// The keys of some or all axes of one channel.
struct AnimationTrack {
    struct Key {
        float time = 0.0f;
        Ease ease = Ease::Linear; ///< Of the way to this key.
        Vec4 value{0.0f};
    };

    Vec4 ValueAt(float time) const;

    std::size_t channel = 0;
    glm::bvec4 axes{true};
    bool isStepped = false;

    /// In rising order, the first at time 0.
    std::vector<Key> keys;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string name;
};

struct AnimationClip {
    /// Overwrites what the clip has tracks for.
    void Sample(float time, std::span<Vec4> pose) const;

    float length = 1.0f;
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; ///< In the order of their times.
};

} // namespace engine
