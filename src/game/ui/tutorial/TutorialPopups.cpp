/*
 * Fills the tutorial pop-ups with their words and illustration and sizes the frames to fit.
 * TutorialService creates a window, calls Init once with an entry of TutorialConfig and then waits
 * for the window to close, which the close button brings about.
 */
#include "game/ui/tutorial/TutorialPopups.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoClip.h"

using namespace engine;

namespace game {

void TutorialPopup::Describe(Fields<TutorialPopup>& fields) {
    fields.Inherit<Window>();
    fields.Add("closeButton", &TutorialPopup::closeButton);
    fields.Add("titleText", &TutorialPopup::titleText);
    fields.Add("descriptionText", &TutorialPopup::descriptionText);
}

void TutorialPopup::SetWords(std::string_view title, std::string_view description) {
    titleText->SetText(title);
    descriptionText->SetText(description);
}

void TutorialPopup::OnCreate() {
    Window::OnCreate();
    closeButton->Clicked.Add(this, &Window::Close);
}

void ImageTutorialWindow::Describe(Fields<ImageTutorialWindow>& fields) {
    fields.Inherit<TutorialPopup>();
    fields.Add("image", &ImageTutorialWindow::image);
    fields.Add("imageFrame", &ImageTutorialWindow::imageFrame);
}

// The entry must have an image, since its size is read without a test.
void ImageTutorialWindow::Init(const ImageTutorialData& data) {
    SetWords(data.Title, data.Description);
    image->SetSprite(data.Image);
    imageFrame->SetSize(data.Image->Size());
    image->GetRect().SetSize(data.Image->Size());
}

void VideoTutorialWindow::Describe(Fields<VideoTutorialWindow>& fields) {
    fields.Inherit<TutorialPopup>();
    fields.Add("videoImage", &VideoTutorialWindow::videoImage);
    fields.Add("videoPlayer", &VideoTutorialWindow::videoPlayer);
    fields.Add("videoFrame", &VideoTutorialWindow::videoFrame);
}

// The entry must have a clip, since the texture takes its size from it.
void VideoTutorialWindow::Init(const VideoTutorialData& data) {
    SetWords(data.Title, data.Description);
    videoClip = data.VideoClip;
    const Vec2Int size = videoClip->Size();
    // The window owns the texture, while the image and the player are only handed a reference, so
    // it has to stay in place as long as they use it. A second Init would replace it.
    RenderTexture& texture = _videoRenderTexture.emplace(size);
    videoImage->SetTexture(texture);
    videoFrame->SetSize(size);
    videoImage->GetRect().SetSize(size);

    // The player gets its clip and its target before it prepares and plays.
    videoPlayer->SetClip(videoClip);
    videoPlayer->SetTarget(texture);
    videoPlayer->Prepare();
    videoPlayer->Play();
}

} // namespace game
