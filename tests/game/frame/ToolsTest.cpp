/*
 * Checks the small helpers of the frame: random choice, lists, texts, hierarchies, rectangles,
 * saved vectors, change tracking, copies, links and the state machine. The tests are independent
 * of one another. Random results are held to a tolerance over many draws, while the others are
 * compared exactly. The state machine is the one subject that needs frames, so its test takes a
 * Step before each reading.
 */
#include "engine/core/Clock.h"
#include "game/frame/fsm/StateMachine.h"
#include "game/frame/saves/SaveData.h"
#include "game/frame/saves/SerializableClassesExtension.h"
#include "game/frame/tools/DataExtension.h"
#include "game/frame/tools/EnumerableRandomExtensions.h"
#include "game/frame/tools/ListExtensions.h"
#include "game/frame/tools/ObjectExtension.h"
#include "game/frame/tools/ObjectLink.h"
#include "game/frame/tools/Observable.h"
#include "game/frame/tools/PlayerPrefsValue.h"
#include "game/frame/tools/RectTransformExtension.h"
#include "game/frame/tools/TextExtensions.h"
#include "game/frame/tools/TransformExtension.h"
#include "game/frame/tools/TweenSettings.h"
#include "game/frame/tools/VectorExtensions.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace game {
namespace {

using ToolsTest = GameTest;

struct Prize final : IWeightedElement {
    explicit Prize(float prizeWeight) : weight(prizeWeight) {}

    float Weight() const override { return weight; }

    // Doubles as the key under which the wins are counted, so the prizes need distinct weights.
    float weight;
};

TEST_F(ToolsTest, RandomChoicesFollowTheirWeightsAndLoseNoElement) {
    const std::vector prizes{Prize(1), Prize(0), Prize(3)};
    std::map<float, int> wins;
    std::map<int, int> picks;
    // Weights 1, 0 and 3 give the first prize a quarter of 4000 draws, about 1000, and each of the
    // four numbers has the same share. The standard deviation is about 27, so a tolerance of 100
    // seldom fails by chance.
    for (int i = 0; i < 4000; ++i) {
        ++wins[RandomElementByWeight(prizes).weight];
        ++picks[RandomElement(std::views::iota(0, 4))];
    }
    EXPECT_NEAR(wins[1], 1000, 100);
    EXPECT_EQ(wins[0], 0);
    EXPECT_NEAR(picks[3], 1000, 100);
    EXPECT_THROW(RandomElement(std::vector<int>()), std::out_of_range);

    const std::vector numbers{1, 2, 3, 4};
    EXPECT_THAT(Shuffle(numbers), UnorderedElementsAre(1, 2, 3, 4));
    // Taking as many as there are gives the elements in their original order, not shuffled.
    EXPECT_EQ(TakeRandomElements(numbers, 4), numbers);
    EXPECT_THAT(TakeRandomElements(numbers, 3), SizeIs(3));
}

TEST_F(ToolsTest, ListsAreSearchedRotatedAndThinned) {
    // NaN stands first because every comparison with it is false, so a search that started from it
    // would never move on. The pairs of equal scores show that the earlier entry wins.
    const std::vector<std::pair<char, float>> scores{{'a', NAN}, {'b', 5}, {'c', 5}, {'d', 1}, {'e', 1}};
    EXPECT_EQ(MaxBy(scores, &std::pair<char, float>::second).first, 'b');
    EXPECT_EQ(MinBy(scores, &std::pair<char, float>::second).first, 'd');

    std::vector list{1, 2, 3, 4};
    EXPECT_THAT(Shift(list, -1), ElementsAre(2, 3, 4, 1));
    // A positive shift goes right and wraps around, so 6 acts like 2 on four elements. The list
    // itself stays as it was, or this result would build on the shift before.
    EXPECT_THAT(Shift(list, 6), ElementsAre(3, 4, 1, 2));
    // Removes by value and fills the gap with the last element: 1, 2, 3, 4 becomes 1, 4, 3 and
    // then 1, 4. The absent 9 changes nothing.
    RemoveBySwap(list, 2);
    RemoveBySwap(list, 3);
    RemoveBySwap(list, 9);
    EXPECT_THAT(list, ElementsAre(1, 4));
}

TEST_F(ToolsTest, CountdownsAndTagsReadAsTheyShould) {
    struct Case {
        int seconds;
        std::string_view compact, spelledOut;
    };
    // The compact form shows at most two units, so 3661 s loses its last second. The spelled-out
    // form leaves out zero units, keeps the space after a minute or hour that ends the text, and
    // does not go beyond hours. Negative times give an empty text in both.
    for (const Case c : {Case{-61, "", ""}, Case{0, "0s", ""}, Case{120, "2m 0s", "2 min "},
                         Case{3661, "1h 1m", "1 h 1 min 1 sec"}, Case{86400, "1d 0h", "24 h "}}) {
        EXPECT_EQ(FormatOpeningTime(c.seconds), c.compact);
        EXPECT_EQ(FormatReadyToOpenTime(c.seconds), c.spelledOut);
    }
    // Holds because the test clock stands at noon UTC.
    EXPECT_EQ(SecondsUntilNextDay(Time().UtcNow()), 12 * 3600);
    EXPECT_EQ(WrapInColor("x", kRed), "<color=#FF0000FF>x</color>");
    EXPECT_EQ(WrapInShadow("x", kBlack, {0.5f, 2.0f}), "<shadow=0.5,2 #000000FF>x</shadow>");
}

TEST_F(ToolsTest, HierarchiesAreNamedSearchedAndEmptied) {
    const Ref<Transform> root = Spawn<Transform>("children: {A: {children: {B: {}, Leaf: {}}}, B: {}}");
    std::map<std::string, Ref<Transform>> names;
    FillChildrenNames(*root, names);
    // Two objects are called B, and the map must hold the root's own child rather than the one
    // below A.
    EXPECT_EQ(names.at("B"), root->Find("B"));

    names.at("Leaf")->Object().SetName("Leaf(Clone)");
    EXPECT_EQ(GetFullPath(*names.at("Leaf")), "Test1/A/Leaf(Clone)");
    RemoveChildrenImmediate(*root);
    // Counted without a Step, so the children must be gone as soon as the call returns.
    EXPECT_EQ(root->ChildCount(), 0);
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(RoundToIntValues({2.5f, 3.5f, -2.5f}), Vec3(2, 4, -2));
}

TEST_F(ToolsTest, ARectangleIsInsideAnotherOnlyWithAllItsCorners) {
    const auto outer = Spawn<RectTransform>("rect: {size: [100, 100]}");
    const auto inner = Spawn<RectTransform>("rect: {size: [20, 20]}");
    EXPECT_TRUE(IsInsideRect(*inner, *outer));
    // The inner rectangle now spans 35 to 55 while the outer one ends at 50, so two corners are
    // still inside and two are not.
    inner->SetPosition({45.0f, 0.0f, 0.0f});
    EXPECT_FALSE(IsInsideRect(*inner, *outer));
}

TEST_F(ToolsTest, VectorsAndRotationsComeBackFromASaveAxisForAxis) {
    // Passes a value through the actual bytes of a save. The components differ from each other, so
    // swapped axes cannot go unnoticed.
    const auto throughASave = []<class T>(const T& value) {
        const SaveContainers save{{"Owner", SaveData{{{"Value", SaveValue::Of(value)}}}}};
        return DeserializeSave(SerializeSave(save)).At("Owner").template GetProperty<T>("Value");
    };
    const Quat rotation = LookRotation(Vec3(1, 2, 3));
    EXPECT_EQ(ToQuaternion(throughASave(ToSerializable(rotation))), rotation);
    EXPECT_EQ(ToVector3(throughASave(ToSerializable(Vec3(1, 2, 3)))), Vec3(1, 2, 3));
    EXPECT_EQ(ToVector2Int(throughASave(ToSerializable(Vec2Int(4, -5)))), Vec2Int(4, -5));
}

TEST_F(ToolsTest, ValuesReportAndStoreOnlyTheirChanges) {
    Observable<int> lives(3);
    std::vector<int> changes;
    // Reads the value inside the callback as well, which shows that it is already the new one when
    // Changed is raised. A report of the repeated 4 would overwrite the result with 4, 4, 4.
    lives.Changed.Add([&](int old, int now) { changes = {old, now, lives.Value()}; });
    lives.SetValue(4);
    lives.SetValue(4);
    EXPECT_THAT(changes, ElementsAre(3, 4, 4));

    PlayerPrefsInt("Kept", 5).SetValue(5);
    // Setting a value equal to the current one, here the default of 5, writes nothing.
    EXPECT_FALSE(Preferences().HasKey("Kept"));
    PlayerPrefsInt("Flag", 0).SetValue(2);
    // The stored 2 reads as false although the default is true, so a nonzero number is not enough
    // to count as true.
    EXPECT_FALSE(PlayerPrefsBool("Flag", true).Value());
}

struct Chain {
    // Names next alone. Because wear is not a described field, the two ways of copying below give
    // different results.
    static void Describe(Fields<Chain>& fields) { fields.Add("next", &Chain::next).Optional(); }

    virtual ~Chain() = default;

    std::shared_ptr<Chain> next;
    int wear = 0;
};

TEST_F(ToolsTest, ADeepCopySharesNothingAndALinkLoadsOnlyFromTheResources) {
    Types().AddKinds<Chain, Chain>();
    Chain chain;
    chain.next = std::make_shared<Chain>();
    chain.wear = 7;
    EXPECT_NE(DeepCopy(chain, false).next, chain.next);
    EXPECT_EQ(DeepCopy(chain, false).wear, 7);
    // With true the copy carries over only described fields, so wear falls back to 0. With false
    // it keeps its 7.
    EXPECT_EQ(DeepCopy(chain, true).wear, 0);
    EXPECT_EQ(DeepCopy(TweenSettings<float>{{}, 2.0f}, true).value, 2.0f);

    WriteContent("Notes/Hello.txt", "Hi");
    // The part of the path up to Resources is not needed to find the text, which was written as
    // Notes/Hello.txt. A path without that folder, as in the last check, loads nothing.
    const TextAssetLink link("Assets/_Client/Resources/Notes/Hello.txt");
    EXPECT_EQ(link.GetName(), "Hello");
    EXPECT_EQ(link.Load()->Text(), "Hi");
    EXPECT_FALSE(GameObjectLink("Scenes/Game.yaml").Load());
}

// A state whose willingness to enter and to leave is switched by the test.
class Mood final : public fsm::State {
public:
    bool CanEnter() override { return canEnter; }
    bool CanExit() override { return canExit; }

    bool canEnter = true;
    bool canExit = true;
};

TEST_F(ToolsTest, TheStateMachineEndsEachFrameInTheHighestWillingState) {
    Types().AddComponents<Mood>();
    const auto machine = Spawn<fsm::StateMachine>(R"(
        components: {fsm.StateMachine: , fsm.IdleState: }
        children:
          High: {components: {Mood: {priority: 3}}}
          Middle: {components: {Mood: {priority: 2}}})");
    const auto moods = machine->Object().GetComponentsInChildren<Mood>();
    const auto priority = [&] {
        Step();
        return machine->CurrentState()->Priority();
    };

    // The machine is not enabled yet, so it stays at priority 1 although both moods are willing.
    EXPECT_EQ(priority(), 1);
    machine->Enabled = true;
    EXPECT_EQ(priority(), 3);
    moods[0]->canEnter = false;
    moods[0]->canExit = false;
    // The state no longer wants to be entered but also refuses to leave, and the refusal keeps it
    // current. Once it may leave, the next willing state, of priority 2, takes over.
    EXPECT_EQ(priority(), 3);
    moods[0]->canExit = true;
    EXPECT_EQ(priority(), 2);
}

} // namespace
} // namespace game
