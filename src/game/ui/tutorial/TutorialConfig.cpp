/*
 * Reads the shared tutorial settings from their asset and looks up the video and image entries
 * that steps refer to by enum name. TutorialService passes the entry it finds to the matching
 * pop-up.
 */
#include "game/ui/tutorial/TutorialConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoClip.h"

using namespace engine;

namespace game {
namespace {

// A linear search in which the first entry wins if a name occurs twice. The result points into the
// vector itself, so it holds only as long as the entries are neither moved nor replaced.
template <class Data>
const Data* FindByName(const std::vector<Data>& entries, decltype(Data::Name) name) {
    const auto found = std::ranges::find(entries, name, &Data::Name);
    return found != entries.end() ? &*found : nullptr;
}

} // namespace

void VideoTutorialData::Describe(Fields<VideoTutorialData>& fields) {
    // Required, since an entry without a name would keep the enum's default and answer for that
    // one.
    fields.Add("Name", &VideoTutorialData::Name).Required();
    fields.Add("Title", &VideoTutorialData::Title);
    fields.Add("Description", &VideoTutorialData::Description);
    fields.Add("VideoClip", &VideoTutorialData::VideoClip);
}

void ImageTutorialData::Describe(Fields<ImageTutorialData>& fields) {
    fields.Add("Name", &ImageTutorialData::Name).Required();
    fields.Add("Title", &ImageTutorialData::Title);
    fields.Add("Description", &ImageTutorialData::Description);
    fields.Add("Image", &ImageTutorialData::Image);
}

void TutorialConfig::Describe(Fields<TutorialConfig>& fields) {
    fields.Add("skipTutorials", &TutorialConfig::_skipTutorials);
    fields.Add("fadeDuration", &TutorialConfig::_fadeDuration).AtLeast(0.0f);
    fields.Add("fadeDelay", &TutorialConfig::_fadeDelay).AtLeast(0.0f);
    fields.Add("VideoTutorialData", &TutorialConfig::_videoTutorialData);
    fields.Add("ImageTutorialData", &TutorialConfig::_imageTutorialData);
}

const VideoTutorialData* TutorialConfig::GetVideoTutorialData(VideoTutorialName name) const {
    return FindByName(_videoTutorialData, name);
}

const ImageTutorialData* TutorialConfig::GetImageTutorialData(ImageTutorialName name) const {
    return FindByName(_imageTutorialData, name);
}

} // namespace game
