/*
 * Lays altered files over the shipped content, runs the playtest content check and matches the
 * complaints it reports. WriteContent overrides the shipped file of the same path, CheckContent
 * judges the result, and TakeErrors hands over what was reported. The overrides must therefore be
 * written before CheckContent runs. Where a test needs a nearly sound file, it reads the shipped
 * text from the last content folder and changes one detail by regex, so that the complaint can be
 * traced to that detail.
 */
#include <regex>

#include "engine/core/Files.h"
#include "playtest/ContentCheck.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ContainsRegex;
using testing::ElementsAre;

namespace game {
namespace {

using ContentCheckTest = GameTest;

TEST_F(ContentCheckTest, TheShippedContentIsSound) {
    EXPECT_GT(playtest::CheckContent(), 0);
}

// The three files fail in different ways: an unknown field, an unknown component class and a sound
// that cannot be decoded. ElementsAre asks for exactly three errors in this order, which is that
// of their paths, so a second complaint about Grub from a file that refers to it would fail the
// test.
TEST_F(ContentCheckTest, EveryFaultyFileIsNamedOnceHoweverManyReferToIt) {
    WriteContent("Configs/Creeps/Grub.yaml", "type: ActorData\nisBos: true");
    WriteContent("Templates/Stray.yaml", "components:\n  NoSuchThing:");
    WriteContent("AudioClips/Noise.wav", "not a sound");
    playtest::CheckContent();
    // The sound is not a text with lines, so its complaint has no line number after the path.
    EXPECT_THAT(TakeErrors(), ElementsAre(ContainsRegex("^content/AudioClips/Noise.wav: "),
                                          ContainsRegex("^content/Configs/Creeps/Grub.yaml:2: .*isBos"),
                                          ContainsRegex("^content/Templates/Stray.yaml:2: .*NoSuchThing")));
}

TEST_F(ContentCheckTest, ARenamedPictureIsReportedBothAsMissingAndAsUnused) {
    const std::string skill = "Configs/Skills/WrenBodkin.yaml";
    const std::string shipped = ReadFile(options.contentFolders.back() / skill);
    WriteContent(skill, std::regex_replace(shipped, std::regex("Art/Skills/WrenBodkin"), "Art/Skills/Bodkin"));
    // The stray picture is a copy of a valid drawing, so being unused is all that can be said
    // against it.
    WriteContent("Art/Effects/Stray.svg", ReadFile(options.contentFolders.back() / "Art/Effects/Spark.svg"));
    playtest::CheckContent();
    EXPECT_THAT(TakeErrors(),
                testing::UnorderedElementsAre(ContainsRegex("WrenBodkin.yaml:[0-9]+: .*Art/Skills/Bodkin"),
                                              ContainsRegex("Skills/WrenBodkin.svg: nothing uses it"),
                                              ContainsRegex("Effects/Stray.svg: nothing uses it")));
}

TEST_F(ContentCheckTest, WhatWouldHangOrCrashABattleDoesNotLoad) {
    const auto level = [](std::string_view wave) {
        return fmt::format("type: LevelData\nlevelContainerPrefab: Templates/Levels/Snow\nWaves: [{}]", wave);
    };
    WriteContent("Configs/Levels/Level01.yaml", level("Enemies: []"));
    WriteContent("Configs/Levels/Level02.yaml", level("Enemies: [{EnemyData: Configs/Creeps/Grub, EnemyCount: 0}]"));
    WriteContent("Configs/Levels/Level03.yaml", level("Enemies: [{EnemyData: Configs/Creeps/Grub, SpawnPattern: x}]"));
    const std::string shipped = ReadFile(options.contentFolders.back() / "Configs/GameConfig.yaml");
    // A dot does not match a line break, so only the rest of the line after the key becomes an
    // empty list.
    WriteContent("Configs/GameConfig.yaml", std::regex_replace(shipped, std::regex("XPs: .*"), "XPs: []"));
    playtest::CheckContent();
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(ContainsRegex("GameConfig.yaml:.*SkillSelectionXPs"), ContainsRegex("Level01.yaml:3: .*Enemies"),
                    ContainsRegex("Level02.yaml:3: .*EnemyCount"), ContainsRegex("Level03.yaml:3: .*SpawnPattern")));
}

TEST_F(ContentCheckTest, EachRuleBlamesTheFileThatBreaksIt) {
    // The file is relative to Configs and has no extension, from and complaint are regexes, and to
    // may refer to the groups of from.
    struct Case {
        std::string file, from, to, complaint;
    };
    // Each case breaks one rule. A price put before the shipped ten gives 11 for 10 levels, and
    // x10 cut to x3 leaves 3 of 10. In $01999 the two digits name group 1, so 999 follows it as
    // text and the first level's damage exceeds the second's; $1999 would be read as group 19.
    // [^]* also runs over line breaks and so takes all the waves, while a lone $ matches the end
    // of the text and appends a wave.
    const std::vector<Case> cases{
        {"Heroes/HeroFireData", "prices: \\[", "prices: [1, ", "11 prices for 10 levels"},
        {"Heroes/HeroWitchData", "(MaxHpValueStatGroup: \\d+) x10", "$1 x3", "has 3 of the hero's 10 levels"},
        {"Heroes/HeroBomberData", "MaxHpValueStatGroup", "DodgeValueStatGroup", "has no row in StatsConfig"},
        {"Heroes/HeroBoomerangData", "(DamageValueStatGroup: \\[)\\d+", "$01999", "level 2 adds no more damage"},
        {"Upgrades/UpgradesConfig", "DefaultHeroes: .*", "DefaultHeroes: [~]", "a new player has no hero"},
        {"Creeps/Grub", "- RangeValueStatGroup", "- DodgeValueStatGroup", "out of its Range"},
        {"Levels/Level01", "Waves:[^]*", "Waves: [Enemies: [EnemyData: Configs/Creeps/Grub]]", "a level needs two"},
        {"Levels/Level02", "$", "  - {IsBoss: true, Enemies: [EnemyData: Configs/Creeps/Golem]}", "follow the boss"},
        {"Levels/Level03", "$", "  - {StatsMultiplier: 90, Enemies: [EnemyData: Configs/Creeps/Shellback]}", "armour"},
        {"Levels/Level04", "2,0,4,1,3", "2,5", "numbered from 0 to 4"},
        {"Levels/Level05", "IsBoss: true", "IsBoss: false", "whether the wave has a boss"},
        {"Creeps/Brute", "Templates/Creeps/Brute", "Templates/Flat", "would miss its collider"},
        {"TrophyRoadConfig", "\\{trophiesRequired: 0\\}", "{trophiesRequired: 1}", "an empty cell at 0"},
    };
    // The Brute case above switches its prefab to this template. It inherits the rest of Brute, so
    // only the tiny collider differs.
    WriteContent(
        "Templates/Flat.yaml",
        "{extends: Templates/Creeps/Brute, components: {CapsuleCollider: {radius: 0.1, height: 0.2, center: 0}}}");
    std::vector<testing::Matcher<std::string>> expected;
    for (const Case& c : cases) {
        const std::string file = fmt::format("Configs/{}.yaml", c.file);
        const std::string shipped = ReadFile(options.contentFolders.back() / file);
        WriteContent(file, std::regex_replace(shipped, std::regex(c.from), c.to));
        // The complaint must stand on a line that starts with the altered file, but the line
        // number is left open, since it depends on the shipped text.
        expected.push_back(ContainsRegex(fmt::format("^content/{}:[0-9]+: .*{}", file, c.complaint)));
    }
    playtest::CheckContent();
    // One change may bring further complaints with it, so extra errors are allowed, yet each
    // expected one needs an error of its own.
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf(expected));
}

TEST_F(ContentCheckTest, TheWindowsShowNoCheatsNoMultiplierAndNothingThatStopsWithTime) {
    const auto change = [this](const std::string& file, const std::string& from, const std::string& to) {
        const std::string shipped = ReadFile(options.contentFolders.back() / file);
        WriteContent(file, std::regex_replace(shipped, std::regex(from), to));
    };
    // The group takes in the key, the line break and the indentation, so only the active field
    // directly under Cheats is switched.
    change("Templates/Windows/GameplayWindow.yaml", "(Cheats:\\n +)active: false", "$1active: true");
    change("Templates/Windows/LevelCompletedWindow.yaml", "continueButton: Safe/Continue",
           "continueButton: Safe/Continue, multiplyRewardButton: Safe/Continue");
    change("Templates/Windows/SkillChoice.yaml", "unscaled: true", "unscaled: false");
    playtest::CheckContent();
    // The changes are made in the window templates, but the complaints name WindowsConfig.yaml.
    EXPECT_THAT(TakeErrors(),
                testing::IsSupersetOf({ContainsRegex("WindowsConfig.yaml:[0-9]+: the cheat button WinWave .*hidden"),
                                       ContainsRegex("WindowsConfig.yaml:[0-9]+: .* must have no multiply button"),
                                       ContainsRegex("WindowsConfig.yaml:[0-9]+: the animator .*game's time")}));
}

} // namespace
} // namespace game
