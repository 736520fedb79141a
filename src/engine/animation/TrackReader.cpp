/*
 * Reads entries such as "Arm.x" with their keys into tracks, whose values are all `Vec4` whatever
 * they drive. `ReadTrack` chooses the channel, `ReadKeys` sets times and values, and then the ends
 * are filled in, so that a track begins at 0 and a loop closes. The channel and sprite lists are
 * shared with the caller and only grow, so indices given out earlier stay valid.
 */
#include "engine/animation/TrackReader.h"

#include "engine/assets/Codecs.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

using Kind = AnimationChannel::Kind;
using Key = AnimationTrack::Key;

constexpr int kAllAxes = -1;

/// What every part has. Any other word is a property of one of its components.
struct BuiltIn {
    std::string_view word;
    Kind kind;
    int axis;
    // The value that leaves a part as the template has it: 0 where the rig adds, 1 where it
    // multiplies, and a mark where it picks.
    float rest;
};

constexpr BuiltIn kBuiltIns[] = {
    {"position", Kind::Position, kAllAxes, 0.0f},
    {"x", Kind::Position, 0, 0.0f},
    {"y", Kind::Position, 1, 0.0f},
    {"z", Kind::Position, 2, 0.0f},
    {"rotation", Kind::Rotation, kAllAxes, 0.0f},
    {"angle", Kind::Rotation, 2, 0.0f},
    {"scale", Kind::Scale, kAllAxes, 1.0f},
    {"scaleX", Kind::Scale, 0, 1.0f},
    {"scaleY", Kind::Scale, 1, 1.0f},
    {"active", Kind::Active, kAllAxes, AnimationChannel::kAsInTemplate},
    {"sprite", Kind::Sprite, kAllAxes, AnimationChannel::kAsInTemplate},
};

float ReadTime(const TrackReader& reader, const DataNode& word) {
    const auto time = ReadValue<float>(word, reader.context);
    // Both ends are allowed, so a key or an event may fall exactly on the end of the clip.
    if (time < 0.0f || time > reader.clip.length) {
        reader.context.Expected(word, fmt::format("a time from 0 to the state's length of {}", reader.clip.length));
    }
    return time;
}

Vec4 ReadNumbers(const DataNode& node, const ReadContext& context, AnimationChannel& channel) {
    const bool isProperty = channel.kind == Kind::Property;
    if (isProperty && node.text.starts_with('#')) {
        const auto color = ReadValue<Color>(node, context);
        channel.width = 4;
        return {color.r, color.g, color.b, color.a};
    }
    if (!node.IsList()) {
        // A single number goes into all four components: 'scale' of 2 grows every axis, and for
        // 'x' the track's axes pick out the one that counts.
        return Vec4(ReadValue<float>(node, context));
    }
    const int count = static_cast<int>(node.items.size());
    if (count < 2 || count > (isProperty ? 4 : 3)) {
        context.Expected(node, "a number for each axis");
    }
    // The width is that of the widest key so far, across all tracks of the channel, and `Rig` uses
    // it to choose a property that fits.
    channel.width = std::max(channel.width, count);
    // Axes that are not written keep their rest value: a scale of [2, 3] becomes (2, 3, 1, 1) and
    // so leaves the depth alone.
    Vec4 value = channel.rest;
    for (int axis = 0; axis < count; ++axis) {
        value[axis] = ReadValue<float>(node.items[static_cast<std::size_t>(axis)], context);
    }
    return value;
}

Vec4 ReadKeyValue(const TrackReader& reader, const DataNode& node, AnimationChannel& channel) {
    if (channel.kind == Kind::Active) {
        return Vec4(ReadValue<bool>(node, reader.context) ? 1.0f : 0.0f);
    }
    if (channel.kind != Kind::Sprite) {
        return ReadNumbers(node, reader.context, channel);
    }
    if (node.IsNull()) {
        return channel.rest;
    }
    reader.sprites.push_back(ReadValue<const Sprite*>(node, reader.context));
    // The value is the index of the sprite just added, so the third in the list gives 2. `Rig`
    // turns it back into an index.
    return Vec4(static_cast<float>(reader.sprites.size() - 1));
}

std::vector<Key> ReadKeys(const TrackReader& reader, const DataNode& entry, AnimationChannel& channel) {
    // Only a scalar is a single key. A list here is a list of keys, so one fixed position has to
    // be written as [[1, 2]]; [1, 2] would be two keys.
    if (entry.IsScalar()) {
        return {{.value = ReadKeyValue(reader, entry, channel)}};
    }
    if (entry.items.empty()) {
        reader.context.Expected(entry, "keys");
    }
    // Four keys over one second that do not loop stand at 0, 1/3, 2/3 and 1. In a loop they stand
    // at 0, 0.25, 0.5 and 0.75, which leaves time to return to the first; stepped keys likewise
    // each last a quarter. A single key is excluded, as the spacing would divide by 0.
    const bool endsOnLastKey = !reader.clip.loops && !channel.IsStepped() && entry.items.size() > 1;
    const float spacing = reader.clip.length / static_cast<float>(entry.items.size() - (endsOnLastKey ? 1 : 0));

    std::vector<Key> keys;
    for (const DataNode& item : entry.items) {
        Key key{spacing * static_cast<float>(keys.size()), reader.defaultEase, ReadKeyValue(reader, item, channel)};
        // In a map the key holds the time and, after a space, an ease that replaces the default.
        // This overrides the even spacing.
        if (entry.IsMap()) {
            const std::size_t space = item.key.find(' ');
            key.time = ReadTime(reader, item.Word(item.key.substr(0, space)));
            if (space != std::string::npos) {
                key.ease = ReadValue<Ease>(item.Word(item.key.substr(space + 1)), reader.context);
            }
        }
        if (!keys.empty() && key.time <= keys.back().time) {
            reader.context.Fail(item, "the times of keys must rise");
        }
        keys.push_back(key);
    }
    return keys;
}

} // namespace

AnimationTrack TrackReader::ReadTrack(const DataNode& entry) const {
    const std::size_t dot = entry.key.rfind('.');
    // Without a dot, `npos + 1` wraps to 0, so the whole key is the word and the part is empty,
    // which means the animator's own object.
    const std::string word = entry.key.substr(dot + 1);
    AnimationChannel wanted{.part = dot != std::string::npos ? entry.key.substr(0, dot) : std::string()};
    AnimationTrack track;
    if (const auto* builtIn = std::ranges::find(kBuiltIns, word, &BuiltIn::word); builtIn != std::end(kBuiltIns)) {
        wanted.kind = builtIn->kind;
        wanted.rest = Vec4(builtIn->rest);
        if (builtIn->axis != kAllAxes) {
            // Marks the one axis that the track drives, so that 'x' and 'y' can share a single
            // position channel.
            track.axes = glm::equal(glm::ivec4(0, 1, 2, 3), glm::ivec4(builtIn->axis));
        }
    } else {
        wanted.property = word;
    }
    if (wanted.kind == Kind::Active && wanted.part.empty()) {
        context.Fail(entry, "an animator cannot switch its own object");
    }

    const auto known = std::ranges::find_if(channels, [&](const AnimationChannel& each) {
        return each.part == wanted.part && each.kind == wanted.kind && each.property == wanted.property;
    });
    const bool isNew = known == channels.end();
    // For a new channel the search ended at the end, so this is the index at which it is added
    // next. It must be worked out before `emplace_back`, which may invalidate `known`.
    track.channel = static_cast<std::size_t>(known - channels.begin());
    AnimationChannel& channel = isNew ? channels.emplace_back(wanted) : *known;

    track.isStepped = channel.IsStepped();
    track.keys = ReadKeys(*this, entry, channel);
    // A property has no rest known beforehand, so the first key of the first track to use it
    // serves. This must precede the next step, which may put the rest value in front.
    if (isNew && channel.kind == Kind::Property) {
        channel.rest = track.keys.front().value;
    }
    if (track.keys.front().time > 0.0f) {
        track.keys.insert(track.keys.begin(), {.value = channel.rest});
    }
    // Closes the loop: keys at 0 and 0.5 in a clip of one second gain a third at 1 with the first
    // value. If the rest value was put in front, the loop returns to that.
    if (clip.loops && track.keys.size() > 1 && track.keys.back().time < clip.length) {
        track.keys.push_back({clip.length, defaultEase, track.keys.front().value});
    }
    return track;
}

AnimationEvent TrackReader::ReadEvent(const DataNode& entry) const {
    return {ReadTime(*this, entry.Word(entry.key)), ReadValue<std::string>(entry, context)};
}

} // namespace engine
