#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Sprite;
class VideoClip;
} // namespace engine

namespace game {

enum class VideoTutorialName { Tutorial1, BuildingTower, DraggingUnits, Input };
enum class ImageTutorialName { WinConditions, WeaponTypes };

struct VideoTutorialData {
    static void Describe(engine::Fields<VideoTutorialData>& fields);

    VideoTutorialName Name = VideoTutorialName::Tutorial1;
    std::string Title;
    std::string Description;
    const engine::VideoClip* VideoClip = nullptr;
};

struct ImageTutorialData {
    static void Describe(engine::Fields<ImageTutorialData>& fields);

    ImageTutorialName Name = ImageTutorialName::WinConditions;
    std::string Title;
    std::string Description;
    const engine::Sprite* Image = nullptr;
};

/// What all tutorials share: the timing of a highlight, and the pictures and clips that steps name.
class TutorialConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<TutorialConfig>& fields);

    /// Never, whatever the asset says.
    bool SkipTutorials() const { return false; }

    /// Of the dim.
    float FadeDuration() const { return _fadeDuration; }

    /// Before the hole takes its size.
    float FadeDelay() const { return _fadeDelay; }

    // Null when there is no entry of that name.
    const VideoTutorialData* GetVideoTutorialData(VideoTutorialName name) const;
    const ImageTutorialData* GetImageTutorialData(ImageTutorialName name) const;

private:
    bool _skipTutorials = false;
    float _fadeDuration = 0.5f;
    float _fadeDelay = 0.5f;
    std::vector<VideoTutorialData> _videoTutorialData;
    std::vector<ImageTutorialData> _imageTutorialData;
};

} // namespace game
