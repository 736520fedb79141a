#pragma once

#include "game/ui/screens/ProfileInfo.h"

namespace game {

/// The card of one side of a battle, which fills itself in.
class GameplayProfileInfo final : public ProfileInfo {
public:
    static void Describe(engine::Fields<GameplayProfileInfo>& fields);

private:
    void OnCreate() override;

    bool isPlayerProfile = false;
};

} // namespace game
