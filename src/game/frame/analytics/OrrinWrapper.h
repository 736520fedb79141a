#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/frame/analytics/IAnalyticsSdk.h"

namespace game {

/// The game's only door to the analytics kit. It stands in the first scene and outlives it. Without one, reports go
/// nowhere and the game never starts.
class OrrinWrapper final : public engine::Component {
public:
    static bool IsInitialized();

    static void OnGameStarted(std::string_view levelNumber, const EventProperties& eventContextProperties = {});
    static void OnGameFinished(bool isWin, int waveNumber, std::string_view levelNumber,
                               const EventProperties& eventContextProperties = {});
    static void TrackCustomEvent(std::string_view eventName, const EventProperties& eventProperties = {});

    /// Without a kit of its own it takes the local one.
    explicit OrrinWrapper(std::unique_ptr<IAnalyticsSdk> sdk = nullptr) : _sdk(std::move(sdk)) {}

private:
    void OnCreate() override;
    void ListenOrrinkitInitFinished(bool adConsent, bool analyticsConsent);

    std::unique_ptr<IAnalyticsSdk> _sdk;
    bool _isInitialized = false;
};

} // namespace game
