/*
 * Fills a profile panel when it is created, from the player's or the enemy's data as a flag among
 * its fields decides; the other fields come from ProfileInfo.
 */
#include "game/ui/hud/GameplayProfileInfo.h"

#include "engine/assets/Fields.h"
#include "game/progression/player/PlayersInfoService.h"

using namespace engine;

namespace game {

void GameplayProfileInfo::Describe(Fields<GameplayProfileInfo>& fields) {
    fields.Inherit<ProfileInfo>();
    fields.Add("isPlayerProfile", &GameplayProfileInfo::isPlayerProfile);
}

void GameplayProfileInfo::OnCreate() {
    const PlayersInfoService& players = Service::PlayersInfo();
    SetUpInfo(isPlayerProfile ? players.PlayerProfileData : players.EnemyProfileData);
}

} // namespace game
