/*
 * Animates windows in and out with sets of tweens. Each FadeIn or FadeOut builds its tweens and
 * passes them to Play, which stops the previous set where it stands, so one fade at a time drives
 * the object. One tween of each set carries the callback, so it is called once.
 */
#include "game/ui/windows/UiFader.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace game {
namespace {

constexpr float kFadeOutTime = 0.15f;
constexpr float kFadedOutScale = 0.9f;

} // namespace

void UiFader::OnCreate() {
    // Taken before a fade has touched the scale; a later reading could catch a value halfway
    // through.
    _cachedScale = GetTransform().LocalScale();
}

void UiFader::Play(std::vector<Tween> fade) {
    EndFade(Ending::InPlace);
    _fade = std::move(fade);
}

void UiFader::EndFade(Ending ending) {
    // The list is emptied before the first Kill, because completing a tween runs its callback,
    // which may start a new fade through Play. That new set must survive this loop.
    for (const Tween& tween : std::exchange(_fade, {})) {
        tween.Kill(ending);
    }
}

void ScaleWindowFader::Describe(Fields<ScaleWindowFader>& fields) {
    fields.Add("scale", &ScaleWindowFader::scale).AtLeast(0.0f);
    fields.Add("time", &ScaleWindowFader::time).AtLeast(0.0f);
    fields.Add("appearDelay", &ScaleWindowFader::appearDelay).AtLeast(0.0f);
}

void ScaleWindowFader::FadeIn(Callback<> onFinished) {
    const auto grow = TweenScale(GetTransform(), _cachedScale, time).From(scale).SetEase(Ease::OutBack);
    // With the default values the callback comes after 0.3 + 0.2 = 0.5 seconds.
    Play({grow.SetDelay(appearDelay).OnComplete(onFinished)});
}

void ScaleWindowFader::FadeOut(Callback<> onFinished) {
    Play({TweenScale(GetTransform(), kFadedOutScale, kFadeOutTime).OnComplete(onFinished)});
}

void ScaleWithFadeWindowFader::Describe(Fields<ScaleWithFadeWindowFader>& fields) {
    fields.Add("scale", &ScaleWithFadeWindowFader::scale).AtLeast(0.0f);
    fields.Add("time", &ScaleWithFadeWindowFader::time).AtLeast(0.0f);
    fields.Add("fadeInTime", &ScaleWithFadeWindowFader::fadeInTime).AtLeast(0.0f);
    fields.Add("appearDelay", &ScaleWithFadeWindowFader::appearDelay).AtLeast(0.0f);
}

void ScaleWithFadeWindowFader::OnCreate() {
    // Stores _cachedScale, which both fades below scale to.
    UiFader::OnCreate();
    canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
}

void ScaleWithFadeWindowFader::FadeIn(Callback<> onFinished) {
    // Off and on again, so that whatever plays when it is enabled starts with the fade.
    Object().SetActive(false);
    const auto grow = TweenScale(GetTransform(), _cachedScale, time).From(scale).SetEase(Ease::OutBack);
    Object().SetActive(true);
    const auto appear = TweenFade(canvasGroup, 1.0f, fadeInTime).From(0.0f);
    // The callback follows the scale tween alone. If fadeInTime is longer than time, the window
    // counts as opened before it is fully opaque.
    Play({grow.SetDelay(appearDelay).OnComplete(onFinished), appear.SetDelay(appearDelay)});
}

void ScaleWithFadeWindowFader::FadeOut(Callback<> onFinished) {
    // The object is already inactive when onFinished runs.
    const auto vanish = TweenFade(canvasGroup, 0.0f, kFadeOutTime).From(1.0f).OnComplete([this, onFinished] {
        Object().SetActive(false);
        onFinished();
    });
    // Scaling to the cached size finishes the growth of a window that is closed while still
    // popping up.
    Play({TweenScale(GetTransform(), _cachedScale, kFadeOutTime), vanish});
}

} // namespace game
