#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// How the window on its object comes and goes. Fades run on scaled time, so a window that opens while the game is
/// stopped needs the `DefaultFader`.
class UiFader : public engine::Component {
public:
    // Each drops a fade that is still running, whose callback is then never called.
    virtual void FadeIn(engine::Callback<> onFinished) = 0;
    virtual void FadeOut(engine::Callback<> onFinished) = 0;

    /// Jumps to the end of the running fade, and calls its callback.
    void CompleteFade() { EndFade(engine::Ending::Complete); }

protected:
    void OnCreate() override;

    void Play(std::vector<engine::Tween> fade);

    /// The scale that the object has when it is neither coming nor going.
    engine::Vec3 _cachedScale{1.0f};

private:
    void EndFade(engine::Ending ending);

    std::vector<engine::Tween> _fade;
};

/// No fade at all.
class DefaultFader final : public UiFader {
public:
    void FadeIn(engine::Callback<> onFinished) override { onFinished(); }
    void FadeOut(engine::Callback<> onFinished) override { onFinished(); }
};

/// Pops up from `scale`, and shrinks a little as it goes.
class ScaleWindowFader final : public UiFader {
public:
    static void Describe(engine::Fields<ScaleWindowFader>& fields);

    void FadeIn(engine::Callback<> onFinished) override;
    void FadeOut(engine::Callback<> onFinished) override;

private:
    float scale = 0.8f;
    float time = 0.2f;
    float appearDelay = 0.3f;
};

/// Pops up from `scale` out of nothing, and fades away.
class ScaleWithFadeWindowFader final : public UiFader {
public:
    static void Describe(engine::Fields<ScaleWithFadeWindowFader>& fields);

    void FadeIn(engine::Callback<> onFinished) override;
    void FadeOut(engine::Callback<> onFinished) override;

private:
    void OnCreate() override;

    float scale = 0.8f;
    float time = 0.2f;
    float fadeInTime = 0.1f;
    float appearDelay = 0.0f;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

} // namespace game
