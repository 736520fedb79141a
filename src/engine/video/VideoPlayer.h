#pragma once

#include <optional>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/video/TheoraDecoder.h"
#include "engine/video/VideoClip.h"

namespace engine {

/// Plays a clip into a render texture of the clip's size, even with the game paused. A damaged frame stops it.
class VideoPlayer final : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields);

    const VideoClip* Clip() const { return clip; }

    /// Stops what is playing.
    void SetClip(const VideoClip* next);
    void SetTarget(Ref<RenderTexture> target);

    /// Shows the first frame, unless it has been prepared since it last stopped. Without a clip it does nothing.
    void Prepare();
    void Play();

    /// The target keeps its picture, and the next `Play` starts from the beginning.
    void Stop();

    bool IsPlaying() const { return _isPlaying; }

private:
    void OnFrame(float deltaTime) override;

    void Show(int frame);

    const VideoClip* clip = nullptr;
    bool loops = true;

    Ref<RenderTexture> _target;
    std::optional<TheoraDecoder> _decoder;
    std::optional<int> _shownFrame;
    double _position = 0.0; ///< In frames.
    bool _isPlaying = false;
};

} // namespace engine
