#pragma once

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiDriver.h"
#include "game/progression/currencies/CurrencyType.h"
#include "game/ui/windows/UIService.h"
#include "support/GameTest.h"

namespace game {

class HeroData;
class TrophyRewardElement;

/// The shipped lobby and a finger, with an empty wallet and a short trophy road: Ember at 10 trophies, 70 coins at 20,
/// and Isolde at 40.
class LobbyTest : public GameTest {
protected:
    LobbyTest();

    /// Starts the services, as after a relaunch.
    void Start();
    void EnterLobby();

    template <class T>
    static engine::Ref<T> Find() {
        return Service::UI().TryGetWindow<T>();
    }

    template <class T>
    static T& First() {
        return *engine::TheWorld().FindAll<T>().at(0);
    }

    /// The button on the first object that has a `T`.
    template <class T>
    bool Tap() {
        return driver.Tap(*First<T>().Object().template GetComponent<engine::Button>());
    }

    /// The button of that name below `root`.
    bool Tap(const engine::Component& root, const std::string& name);

    static TrophyRewardElement& Cell(int rewardId);
    static const HeroData& RoadHero(int orderNo);
    static int AmountOf(CurrencyType currency);

    engine::UiDriver driver{[this] { Step(); }};
};

} // namespace game
