/*
 * Writes a save full of values that the game's content does not offer, then lets the playtest
 * campaign play one battle from it. The session must end without logged errors and without getting
 * stuck. This runs once with no team value and once with a crowded team, each in its own temporary
 * folder.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "game/frame/saves/SaveData.h"
#include "game/progression/currencies/CurrencyType.h"
#include "playtest/Campaign.h"

using namespace engine;

namespace game {
namespace {

using Names = std::vector<std::string>;

std::string OddSave(const SaveValue& team) {
    // One level far too high, one below zero, and one for a hero that does not exist.
    const OrderedMap<std::string, int> levels{{"HeroArcherData", 99}, {"HeroFireData", -2}, {"Nobody", 1}};
    // Coins already hold the largest int, so there is no room to add any more.
    const OrderedMap<CurrencyType, int> wallet{{static_cast<CurrencyType>(9), 1},
                                               {CurrencyType::Coins, std::numeric_limits<int>::max()}};
    SaveContainers save;
    save["GameFlowService"].Properties = {{"HasAnyLevelEnded", SaveValue::Of(true)}};
    save["LevelService"].Properties = {{"CurrentLevelNo", SaveValue::Of(-3)}};
    save["PlayerService"].Properties = {{"EquippedHeroesName", team}};
    save["PlayersInfoService"].Properties = {{"AvatarIndex", SaveValue::Of(99)}};
    save["TrophyRoadService"].Properties = {{"TrophyRewardsClaimed", SaveValue::Of(std::vector{-1, 999})}};
    save["UpgradesService"].Properties = {{"UpgradesLevels", SaveValue::Of(levels)}};
    save["Wallet"].Properties = {{"Resources", SaveValue::Of(wallet)}};
    return SerializeSave(save);
}

TEST(OddSaveTest, ASaveThatTheContentCannotHonourStillPlaysFromTheLobbyThroughABattle) {
    // Five names for a smaller team, with an unknown hero and a repeated one among them.
    const Names crowd{"Nobody", "HeroFireData", "HeroArcherData", "HeroArcherData", "HeroWitchData"};
    for (const SaveValue& team : {SaveValue(), SaveValue::Of(crowd)}) {
        const TemporaryFolder data;
        // The save has to be in place before the session launches on this folder.
        WriteFileAtomically(data.Path() / "Saves/DefaultSave.wqj", OddSave(team));
        playtest::Session session({.dataFolder = data.Path(), .framesPerSecond = 20});
        session.Launch();
        playtest::Campaign campaign(session, {});
        campaign.Play(1);
        ASSERT_EQ(campaign.Battles().size(), 1U);
        // The saved level number of -3 is played as level 1.
        EXPECT_EQ(campaign.Battles().front().level, 1);
        EXPECT_EQ(session.Errors(), 0);
        EXPECT_FALSE(session.IsStuck());
    }
}

} // namespace
} // namespace game
