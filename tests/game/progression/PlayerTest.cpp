/*
 * Covers the player's hero slots and the profiles of the player and the opponent. The fixture
 * writes a small name list and profile config; the tests add a roster or saved values, start the
 * services, and compare what the services return with what they stored. Hero tests work on both
 * the saved name list and the team of three slots made from it, which may differ.
 */
#include "engine/render/Sprite.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/player/PlayersInfoConfig.h"
#include "game/progression/player/PlayersInfoService.h"
#include "support/ProgressionTest.h"

using namespace engine;
using testing::ElementsAre;

namespace game {
namespace {

class PlayerTest : public ProgressionTest {
protected:
    PlayerTest() {
        // Holds what the name reader has to tidy: a hyphen, a Windows line end, outer spaces, an
        // empty line, and a line that has nothing left once its hyphen is gone.
        WriteContent("Names.txt", "Ann-Marie\r\n  Bob \n\n-\nCy");
        WriteContent("Configs/PlayersInfoConfig.yaml", R"(
type: PlayersInfoConfig
PlayerAvatar: Art/Avatars/Wren
avatarsFolderPath: Art/Avatars
namesFile: Names
TrophyChange: [-20, 30])");
    }
};

TEST_F(PlayerTest, ANewPlayerGetsTheFirstThreeDefaultHeroesInTheirSlots) {
    // The ~ is a YAML null and keeps its place as an empty slot, so C stays third. D is fourth and
    // is left out.
    WriteRoster("[A, ~, C, D]");
    StartServices();
    EXPECT_THAT(Stored<Names>("PlayerService", "EquippedHeroesName"), ElementsAre("A", "", "C"));
    EXPECT_THAT(Service::Upgrades().GetAllUsedUpgrades(), ElementsAre(&Hero("A"), &Hero("C")));

    PlayerService& player = Service::Player();
    // The call overwrites this with the first empty slot, here 1, or with -1 when there is none.
    int slot = 0;
    EXPECT_TRUE(player.HasEmptySlot(slot));
    player.UpdateHeroAtIndex("B", slot);
    EXPECT_TRUE(player.IsHeroEquipped("B"));
    EXPECT_FALSE(player.HasEmptySlot(slot));
    EXPECT_EQ(slot, -1);
    // Index 5 lies past the end of three names, so D is appended as the fourth and no gap is left.
    player.UpdateHeroAtIndex("D", 5);
    EXPECT_THAT(player.EquippedHeroesName(), ElementsAre("A", "B", "C", "D"));
}

TEST_F(PlayerTest, AnySavedTeamPlaysAsThreeSlotsAndIsKeptAsItWas) {
    struct Case {
        std::optional<Names> saved;
        int firstEmpty;
    };
    // An unknown name such as Z leaves its slot empty. In the last case the second A is a
    // duplicate, so slot 2 is the empty one; C stands fourth and does not move up.
    for (const Case& c : {Case{std::nullopt, 0}, Case{Names{}, 0}, Case{Names{"A"}, 1}, Case{Names{"A", "Z", "B"}, 1},
                          Case{Names{"A", "B", "A", "C", ""}, 2}}) {
        SCOPED_TRACE(testing::PrintToString(c.saved));
        Relaunch();
        // Must come before the new value is stored, or a team from the pass before could remain.
        SaveService::DeleteAllSaveFiles();
        Store("PlayerService", "EquippedHeroesName", c.saved ? SaveValue::Of(*c.saved) : SaveValue());
        StartServices();
        PlayerService& player = Service::Player();
        EXPECT_EQ(player.EquippedHeroesName(), c.saved.value_or(Names()));

        int slot = 0;
        EXPECT_TRUE(player.HasEmptySlot(slot));
        EXPECT_EQ(slot, c.firstEmpty);
        // Works for lists shorter than three names too: D must land in slot 2 and not simply at
        // the end.
        player.UpdateHeroAtIndex("D", 2);
        EXPECT_EQ(player.Team()[2], &Hero("D"));
    }
}

TEST_F(PlayerTest, AnEmptyNameAndAnUnknownAvatarFallBack) {
    Store("PlayersInfoService", "PlayerName", SaveValue());
    Store("PlayersInfoService", "AvatarIndex", SaveValue::Of(99));
    StartServices();
    PlayersInfoService& info = Service::PlayersInfo();
    const auto& avatars = ConfigsData::PlayersInfoConfig()->AvatarSprites();
    info.SetupPlayerProfile();
    EXPECT_EQ(info.PlayerProfileData.nameString, "Player");
    EXPECT_EQ(info.PlayerProfileData.profileIcon, avatars.front());

    // Empties the log, so that the check below sees only what the two changes write. Choosing the
    // same avatar again saves nothing.
    TakeLog(LogLevel::Info);
    info.ChangePlayerAvatar(2);
    info.ChangePlayerAvatar(2);
    EXPECT_EQ(info.PlayerProfileData.profileIcon, avatars[2]);
    EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("SAVE AVATAR"));
}

TEST_F(PlayerTest, AnOpponentHasATidiedNameAndTrophiesNearThePlayers) {
    StartServices();
    SetAmount(CurrencyType::Trophies, 10);
    std::set<std::string> names;
    std::set<int> trophies;
    // Names and trophies are drawn at random, and fifty searches make it very likely that each
    // possible one turns up.
    for (int search = 0; search < 50; ++search) {
        Service::PlayersInfo().SetupEnemyProfile();
        names.insert(Service::PlayersInfo().EnemyProfileData.nameString);
        trophies.insert(Service::PlayersInfo().EnemyProfileData.trophyCount);
    }
    EXPECT_THAT(names, ElementsAre("AnnMarie", "Bob", "Cy"));
    // With 10 trophies, the change of 30 gives 40. The change of -20 would give -10, and 25 is
    // shown in its place.
    EXPECT_THAT(trophies, ElementsAre(25, 40));
}

TEST_F(PlayerTest, TheAvatarsKeepTheIndicesThatSavesHold) {
    StartServices();
    Names avatars;
    std::ranges::transform(ConfigsData::PlayersInfoConfig()->AvatarSprites(), std::back_inserter(avatars),
                           &Sprite::Name);
    // Saves hold an avatar by its index, so the first twelve must keep their order. Sprites added
    // after them are not checked.
    avatars.resize(12);
    EXPECT_THAT(avatars, ElementsAre("Bonelet", "Bram", "Brute", "Ember", "Grub", "Isolde", "MoleKing", "Morwen",
                                     "Shellback", "Spitter", "Tock", "Wren"));
    // With nothing saved, the index is that of the configured avatar, Wren.
    EXPECT_EQ(Service::PlayersInfo().AvatarIndex, 11);
}

} // namespace
} // namespace game
