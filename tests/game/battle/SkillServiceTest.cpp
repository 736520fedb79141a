/*
 * Checks which skills the service offers, in what proportion, and what unlocks them. StartWith
 * writes small skill files and a hero who lists them, then starts a battle; Offer asks for a
 * number of cards and returns their names. Choosing a skill uses up one copy and may open others,
 * so the tests alternate between OnSkillChosen and Offer.
 */
#include "game/battle/skill/SkillData.h"
#include "game/battle/skill/SkillService.h"
#include "support/BattleTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace game {
namespace {

class SkillServiceTest : public BattleTest {
protected:
    /// A battle with one hero, who has these skills: each a name and the fields of its file.
    void StartWith(const std::vector<std::pair<std::string, std::string>>& skills) {
        std::string list;
        for (const auto& [name, fields] : skills) {
            WriteContent("Test/" + name + ".yaml", "{type: SkillData, " + fields + "}");
            list += "Test/" + name + ", ";
        }
        // Written before StartBattle, so that the hero of the battle is loaded with this list.
        WriteContent("Configs/Heroes/HeroArcherData.yaml",
                     "{type: HeroData, icon: Art/Portraits/Wren, HeroFullImage: Art/Portraits/Wren, WeaponIcon: "
                     "Art/Shots/Arrow, ActorPrefab: Templates/Heroes/Wren, prices: [1], "
                     "Stats: [{DamageValueStatGroup: 1}], HeroSkills: [" +
                         list + "]}");
        StartBattle({.heroes = {{}}});
    }

    // Uses the path under which the hero lists the skill, so that the result can be compared by
    // address with what the service returns.
    static const SkillData& Skill(const std::string& name) { return Assets().Load<SkillData>("Test/" + name); }

    static std::vector<std::string> Offer(int count) {
        std::vector<std::string> names;
        std::ranges::transform(Service::Skills().GetRandomSkills(count), std::back_inserter(names), &SkillData::Name);
        return names;
    }
};

TEST_F(SkillServiceTest, AnOfferIsDrawnByTheWeightOfAllCopiesAndRepeatsNothing) {
    StartWith({{"A", "Amount: 2, Probability: 3"}, {"B", "Probability: 0"}, {"C", "Probability: -4"}});
    int timesFirst = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto offer = Offer(3);
        ASSERT_THAT(offer, testing::UnorderedElementsAre("A", "B", "C"));
        timesFirst += int(offer[0] == "A");
    }
    // A has 2 copies of weight 3, so 6. B and C count as 1 each although theirs are 0 and -4, and
    // 6 of 8 is 750 in 1000.
    EXPECT_NEAR(timesFirst, 750, 50);
    EXPECT_THAT(Offer(0), IsEmpty());

    Service::Skills().OnSkillChosen(Skill("B"));
    // Only as many copies remain as are asked for, so there is no draw and A may appear twice.
    EXPECT_THAT(Offer(3), ElementsAre("A", "A", "C")) << "three copies are offered as they are";
}

TEST_F(SkillServiceTest, ASkillWaitsForItsLevelAndForItsRequiredSkillsFromAnyBattle) {
    StartWith({{"Late", "RequiredGameLevel: 2"}, {"Base", "Amount: 1"}, {"Next", "RequiredSkills: [Test/Base]"}});
    SkillService& skills = Service::Skills();
    EXPECT_THAT(Offer(9), ElementsAre("Base"));
    skills.OnSkillChosen(Skill("Base"));
    EXPECT_THAT(Offer(9), ElementsAre("Next"));

    // Setting up again restocks Base, yet Next stays open: the earlier choice is still remembered.
    skills.SetUpAvailableSkills(Castle(kPlayer).Heroes());
    EXPECT_THAT(Offer(9), ElementsAre("Base", "Next"));
    skills.ClearData();
    EXPECT_THAT(Offer(9), IsEmpty());
}

TEST_F(SkillServiceTest, TheFourthSkillOpensTheAscensionAndThatOpensTheEpics) {
    // Plain has exactly the four copies the loop takes, so later offers show only what has been
    // unlocked.
    StartWith({{"Plain", "Amount: 4"}, {"Epic", "ItemRarity: Epic"}, {"Ascend", "ItemRarity: Ascension"}});
    SkillService& skills = Service::Skills();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(skills.CurrentAscensionSkill(), nullptr);
        EXPECT_THAT(Offer(9), Not(Contains("Ascend")));
        skills.OnSkillChosen(Skill("Plain"));
    }
    EXPECT_EQ(skills.CurrentAscensionSkill(), &Skill("Ascend"));
    EXPECT_THAT(Offer(9), ElementsAre("Ascend"));
    // Being offered uses up the pending ascension, so the pointer has to be checked before the
    // call to Offer.
    EXPECT_EQ(skills.CurrentAscensionSkill(), nullptr);

    skills.OnSkillChosen(Skill("Ascend"));
    EXPECT_THAT(Offer(9), ElementsAre("Epic"));
}

} // namespace
} // namespace game
