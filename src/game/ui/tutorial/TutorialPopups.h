#pragma once

#include <optional>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/ui/tutorial/TutorialConfig.h"
#include "game/ui/windows/Window.h"

namespace game {

/// A pop-up that explains something with a title, a text and an illustration.
class TutorialPopup : public Window {
public:
    static void Describe(engine::Fields<TutorialPopup>& fields);

    engine::Ref<engine::Button> CloseButton() const { return closeButton; }

protected:
    void SetWords(std::string_view title, std::string_view description);

private:
    void OnCreate() override;

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
};

class ImageTutorialWindow final : public TutorialPopup {
public:
    static void Describe(engine::Fields<ImageTutorialWindow>& fields);

    /// The picture and its frame take the picture's own size.
    void Init(const ImageTutorialData& data);

private:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> imageFrame;
};

class VideoTutorialWindow final : public TutorialPopup {
public:
    static void Describe(engine::Fields<VideoTutorialWindow>& fields);

    /// The picture and its frame take the clip's own size.
    void Init(const VideoTutorialData& data);

private:
    void OnDestroy() override { videoPlayer->Stop(); }

    engine::Ref<engine::RawImage> videoImage;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::RectTransform> videoFrame;

    const engine::VideoClip* videoClip = nullptr;
    std::optional<engine::RenderTexture> _videoRenderTexture;
};

} // namespace game
