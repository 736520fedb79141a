/*
 * Passes the game's reports on to whichever analytics kit the wrapper component holds. The static
 * methods find that component in the world on each call and do nothing if there is none.
 * `OnCreate` settles which kit is used and subscribes to it, and its callback is what turns
 * `IsInitialized` true.
 */
#include "game/frame/analytics/OrrinWrapper.h"

#include "engine/scene/World.h"
#include "game/frame/analytics/LocalAnalyticsSdk.h"

using namespace engine;

namespace game {
namespace {

/// A search of the scene is cheap enough for a handful of reports a battle.
Ref<OrrinWrapper> FindWrapper() {
    const auto wrappers = TheWorld().FindAll<OrrinWrapper>();
    // With several wrappers in the world, the first one found gets the reports.
    return wrappers.empty() ? nullptr : wrappers.front();
}

} // namespace

bool OrrinWrapper::IsInitialized() {
    const Ref<OrrinWrapper> wrapper = FindWrapper();
    return wrapper && wrapper->_isInitialized;
}

void OrrinWrapper::OnGameStarted(std::string_view levelNumber, const EventProperties& eventContextProperties) {
    if (const Ref<OrrinWrapper> wrapper = FindWrapper()) {
        wrapper->_sdk->LevelStarted(levelNumber, eventContextProperties);
    }
}

void OrrinWrapper::OnGameFinished(bool isWin, int waveNumber, std::string_view levelNumber,
                                  const EventProperties& eventContextProperties) {
    if (const Ref<OrrinWrapper> wrapper = FindWrapper()) {
        // The kit has no notion of waves, so the wave number travels as the score: wave 7 is
        // reported as 7.0.
        wrapper->_sdk->LevelFinished(isWin, static_cast<float>(waveNumber), levelNumber, eventContextProperties);
    }
}

void OrrinWrapper::TrackCustomEvent(std::string_view eventName, const EventProperties& eventProperties) {
    if (const Ref<OrrinWrapper> wrapper = FindWrapper()) {
        wrapper->_sdk->CustomEvent(eventName, eventProperties);
    }
}

void OrrinWrapper::OnCreate() {
    Object().KeepAcrossScenes();
    // A kit given to the constructor is kept. The choice must come before the subscription below,
    // which needs a kit.
    if (!_sdk) {
        _sdk = std::make_unique<LocalAnalyticsSdk>();
    }
    _sdk->SubscribeOnInitFinished({this, &OrrinWrapper::ListenOrrinkitInitFinished});
}

void OrrinWrapper::ListenOrrinkitInitFinished(bool /*adConsent*/, bool /*analyticsConsent*/) {
    // Being ready does not depend on consent: a refusal of both still lets start-up go on.
    _isInitialized = true;
}

} // namespace game
