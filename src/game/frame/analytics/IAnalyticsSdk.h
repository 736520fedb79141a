#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"

namespace game {

using EventProperties = engine::OrderedMap<std::string, std::string>;

/// What the game needs of a publisher's analytics kit.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    /// The callback gets the player's consent to advertising and to analytics. Start-up waits for it.
    virtual void SubscribeOnInitFinished(engine::Callback<bool, bool> callback) = 0;

    virtual void LevelStarted(std::string_view levelName, const EventProperties& properties) = 0;
    virtual void LevelFinished(bool isCompleted, float score, std::string_view levelName,
                               const EventProperties& properties) = 0;
    virtual void CustomEvent(std::string_view name, const EventProperties& properties) = 0;
};

} // namespace game
