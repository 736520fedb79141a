/*
 * Plays sounds on pooled objects and sets up the music channel. `Take` moves an object from the
 * inactive list to the active one, and `OnFrame` gives it back through `Return` once it has
 * stopped playing. Sounds with a limit are also counted per `Audio`: `Play` raises the count and
 * `OnFrame` lowers it, so the two must stay in step.
 */
#include "game/ui/audio/AudioSourcesController.h"

#include "engine/scene/GameObject.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/audio/AudiosConfig.h"

using namespace engine;

namespace game {

void AudioSourcesController::Play(const Audio& audio, const AudioClip* clip) {
    if (audio.LimitInstances) {
        int& playing = _limitedSoundsDictionary[&audio];
        // A new entry starts at 0. With a maximum of 2, the counts 0 and 1 pass and a third
        // request is dropped; a maximum of 0 or less lets nothing play.
        if (playing >= audio.MaxInstaces) {
            return;
        }
        ++playing;
    }
    Take().Play(audio, clip);
}

void AudioSourcesController::Play(const AudioClip* clip, float volume, float pitch) {
    Take().Play(clip, volume, pitch);
}

void AudioSourcesController::OnCreate() {
    const AudiosConfig& config = *ConfigsData::Audios();
    _musicAudioSource = Object().GetComponent<AudioSource>();
    _musicAudioSource->SetOutput(config.Mixer->Group(kMusicGroup));
    for (int i = 0; i < config.PoolSize(); ++i) {
        Return(CreateSoundObject());
    }
}

void AudioSourcesController::OnFrame(float /*deltaTime*/) {
    // Runs backwards because erasing an element shifts those after it, which have already been
    // visited.
    for (auto i = std::ssize(_activeSoundObjects) - 1; i >= 0; --i) {
        const Ref<SoundObject> sound = _activeSoundObjects[i];
        if (sound->IsPlaying()) {
            continue;
        }
        // Only sounds with a limit ever get an entry, so the others are not counted down.
        if (_limitedSoundsDictionary.contains(sound->GetAudio())) {
            --_limitedSoundsDictionary[sound->GetAudio()];
        }
        Return(sound);
        _activeSoundObjects.erase(_activeSoundObjects.begin() + i);
    }
}

Ref<SoundObject> AudioSourcesController::CreateSoundObject() {
    const Ref<SoundObject> sound = Instantiate(ConfigsData::Audios()->SoundPrefab, &GetTransform());
    // The count of inactive objects numbers the first pool: 25 objects get the suffixes 0 to 24.
    sound->Object().SetName(sound->Object().Name() + std::to_string(_inactiveSoundObjects.size()));
    return sound;
}

SoundObject& AudioSourcesController::Take() {
    if (_inactiveSoundObjects.empty()) {
        _inactiveSoundObjects.push_back(CreateSoundObject());
    }
    // The reference is to the sound object, not to the list's element, so it stays good when the
    // list grows.
    SoundObject& sound = *_activeSoundObjects.emplace_back(_inactiveSoundObjects.back());
    _inactiveSoundObjects.pop_back();
    sound.Object().SetActive(true);
    return sound;
}

void AudioSourcesController::Return(Ref<SoundObject> sound) {
    sound->Object().SetActive(false);
    _inactiveSoundObjects.push_back(sound);
}

} // namespace game
