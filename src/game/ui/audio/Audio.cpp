/*
 * Describes the fields of the sound and music types for the asset system, and makes the random
 * choices of pitch and clip. The sound types build on each other: each one's description first
 * inherits its base's fields, then adds its own.
 */
#include "game/ui/audio/Audio.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

using namespace engine;

namespace game {

void Audio::Describe(Fields<Audio>& fields) {
    fields.Add("pitchRange", &Audio::pitchRange);
    fields.Add("Volume", &Audio::Volume).Between(0.0f, 1.0f);
    fields.Add("LimitInstances", &Audio::LimitInstances);
    fields.Add("MaxInstaces", &Audio::MaxInstaces);
}

float Audio::Pitch() const {
    return Random().Range(pitchRange.x, pitchRange.y);
}

void SingleAudio::Describe(Fields<SingleAudio>& fields) {
    fields.Inherit<Audio>();
    fields.Add("SingleClipName", &SingleAudio::SingleClipName);
}

void RandomAudio::Describe(Fields<RandomAudio>& fields) {
    fields.Inherit<SingleAudio>();
    fields.Add("ClipVariations", &RandomAudio::ClipVariations);
}

// Draws anew on each call, so a caller should ask once per play and keep the answer. Without
// variations it falls back to `SingleClipName`.
const std::string& RandomAudio::ClipName() const {
    const int count = static_cast<int>(ClipVariations.size());
    return count > 0 ? ClipVariations[Random().Range(0, count)] : SingleClipName;
}

void Music::Describe(Fields<Music>& fields) {
    fields.Add("ClipName", &Music::ClipName);
    fields.Add("Volume", &Music::Volume).Between(0.0f, 1.0f);
    fields.Add("Pitch", &Music::Pitch).Between(-3.0f, 3.0f);
    fields.Add("FadeDuration", &Music::FadeDuration).AtLeast(0.0f);
}

} // namespace game
