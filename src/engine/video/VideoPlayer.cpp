/*
 * Turns unscaled time into a frame number and puts that frame, decoded, into the target texture.
 * `Prepare` makes the decoder when there is none, `OnFrame` moves the position on while playing,
 * and `Stop` drops the decoder and rewinds.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"

namespace engine {

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("clip", &VideoPlayer::clip).Optional();
    fields.Add("loops", &VideoPlayer::loops);
}

void VideoPlayer::SetClip(const VideoClip* next) {
    Stop();
    clip = next;
}

void VideoPlayer::SetTarget(Ref<RenderTexture> target) {
    _target = target;
    // The new target has not been given the current frame, so `Show` must not skip it as already
    // shown.
    _shownFrame.reset();
}

void VideoPlayer::Prepare() {
    if (clip != nullptr && !_decoder) {
        _decoder.emplace(clip->Stream());
        Show(0);
    }
}

void VideoPlayer::Play() {
    Prepare();
    _isPlaying = _decoder.has_value();
}

void VideoPlayer::Stop() {
    _isPlaying = false;
    _position = 0.0;
    _shownFrame.reset();
    _decoder.reset();
}

void VideoPlayer::OnFrame(float /*deltaTime*/) {
    if (!_isPlaying) {
        return;
    }
    // Catching up after a long frame would make the next one long too.
    _position += std::min(Time().UnscaledDeltaTime(), Clock::kMaxDeltaTime) * _decoder->FramesPerSecond();

    const int frameCount = static_cast<int>(clip->Stream().frames.size());
    if (loops || _position < frameCount) {
        // With 100 frames, a position of 100.5 becomes 0.5 and shows frame 0.
        _position = std::fmod(_position, frameCount);
        Show(static_cast<int>(_position));
    } else {
        // Must come before `Stop`, which drops the decoder that `Show` uses.
        Show(frameCount - 1);
        Stop();
    }
}

void VideoPlayer::Show(int frame) {
    if (!_target || _shownFrame == frame) {
        return;
    }
    try {
        _target->SetPixels(_decoder->Decode(frame));
        _shownFrame = frame;
    } catch (...) {
        Stop();
        throw;
    }
}

} // namespace engine
