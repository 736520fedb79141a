/*
 * Tests how YAML becomes templates, assets and scenes, using a few small types that cover the
 * kinds of field. Each type lists its fields and operations in Describe, and the fixture registers
 * the types before a file is loaded. Unit is the centre: it refers to a Bar below it, a UnitData
 * asset and a list of effects, and a Lever calls it through an Operation. The tests spawn or load
 * such content and then look at the objects, or compare the message of a failed load.
 */
#include "engine/assets/Fields.h"
#include "engine/assets/Scenes.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The gap before Ice shows that a name leads to its value, not to its position in the list.
enum class Element { Fire, Ice = 3 };

// The virtual destructor makes the type polymorphic, which the dynamic_casts in the tests rely on.
struct Effect {
    virtual ~Effect() = default;
};

struct Stun : Effect {};

struct Chain : Effect {
    static void Describe(Fields<Chain>& fields) {
        fields.Add("jumps", &Chain::jumps).AtLeast(1);
        fields.Add("origin", &Chain::origin).Optional();
        // Lets a bare value stand for the whole map, so that Chain: 4 means jumps: 4.
        fields.Shorthand("jumps");
    }

    int jumps = 1;
    Ref<Transform> origin;
};

struct Unit;

struct UnitData : Asset {
    // Defined below Unit, because the two types refer to each other.
    static void Describe(Fields<UnitData>& fields);

    int health = 10;
    Template<Unit> prefab;
    const UnitData* upgrade = nullptr;
    const TextAsset* lore = nullptr;
};

struct Bar : Component {};

struct Unit : Component {
    static void Describe(Fields<Unit>& fields) {
        fields.Add("isBoss", &Unit::isBoss);
        fields.Add("speed", &Unit::speed).Above(0.0f);
        fields.Add("element", &Unit::element);
        fields.Add("tint", &Unit::tint);
        fields.Add("growth", &Unit::growth);
        fields.Add("prey", &Unit::prey);
        fields.Add("bar", &Unit::bar).Optional();
        fields.Add("data", &Unit::data).Optional();
        fields.Add("effects", &Unit::effects);
        fields.AddOperation("Cheer", &Unit::Cheer);
    }

    // Keeps what bar was when the hook ran, which shows whether references were already set by
    // then.
    void OnCreate() override { barAtCreation = bar; }
    void Cheer() { ++cheers; }

    bool isBoss = false;
    float speed = 1.0f;
    Element element = Element::Fire;
    Color tint;
    Curve growth;
    LayerMask prey;
    Ref<Bar> bar;
    const UnitData* data = nullptr;
    std::vector<std::shared_ptr<Effect>> effects;

    Ref<Bar> barAtCreation;
    int cheers = 0;
};

struct Lever : Component {
    // The field is not optional, so a Lever whose onPull is left out cannot be loaded.
    static void Describe(Fields<Lever>& fields) { fields.Add("onPull", &Lever::onPull); }

    Operation onPull;
};

void UnitData::Describe(Fields<UnitData>& fields) {
    fields.Add("health", &UnitData::health);
    fields.Add("prefab", &UnitData::prefab).Optional();
    fields.Add("upgrade", &UnitData::upgrade).Optional();
    fields.Add("lore", &UnitData::lore).Optional();
}

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        Types().AddComponents<Unit, Bar, Lever>();
        Types().AddAssets<UnitData>();
        Types().AddKinds<Effect, Stun, Chain>();
        // Unit reaches down to Bar by its path, while the Lever on Bar names only Unit.Cheer and
        // finds the Unit further up.
        WriteContent("Grub.yaml", R"(
transform: {position: [1, 2, 3], scale: 2}
components:
  Unit: {speed: 2, element: Ice, bar: Top/Bar, effects: [Stun, Chain: {jumps: 3, origin: Top}]}
children:
  Top:
    children:
      Bar:
        components: {Bar: , Lever: {onPull: Unit.Cheer}}
  Shadow:
)");
    }
};

TEST_F(TemplateTest, EveryKindOfValueIsRead) {
    const auto unit = Spawn<Unit>(R"(
layer: UI
transform: {rotation: [0, 90, 0]}
components:
  Unit:
    isBoss: true
    element: Ice
    tint: "#FF000080"
    growth: [[0, 1], [2, 5]]
    prey: [Default, UI]
    effects: [Chain: 4]
)");
    EXPECT_TRUE(unit->isBoss);
    EXPECT_EQ(unit->element, Element::Ice);
    EXPECT_EQ(unit->tint.ToHex(), "FF000080");
    // The curve runs from 1 at time 0 to 5 at time 2, so it stands at 3 half way.
    EXPECT_FLOAT_EQ(unit->growth.Evaluate(1.0f), 3.0f);
    // Default is bit 0 and UI is bit 5: 1 + 32 = 33.
    EXPECT_EQ(unit->prey.bits, 33U);
    EXPECT_EQ(dynamic_cast<Chain&>(*unit->effects.at(0)).jumps, 4);
    EXPECT_EQ(unit->Object().GetLayer(), kUiLayer);
    // A turn of 90 degrees about y brings the forward axis onto x.
    EXPECT_NEAR(unit->GetTransform().Forward().x, 1.0f, 1e-5f);
}

TEST_F(TemplateTest, EachCopyPointsIntoItselfBeforeItsHooksRun) {
    const auto grub = Assets().LoadTemplate<Unit>("Grub");
    const Ref<Unit> first = Instantiate(grub);
    const Ref<Unit> second = Instantiate(grub, {5.0f, 0.0f, 0.0f}, kNoRotation, first->GetTransform());

    EXPECT_EQ(second->Object().Name(), "Grub(Clone)");
    // The position passed in is in world space and replaces the template's own, although the copy
    // hangs below the first one, which has a position and scale of its own.
    EXPECT_EQ(second->GetTransform().Position(), Vec3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(second->barAtCreation, second->GetTransform().Find("Top/Bar")->Object().GetComponent<Bar>());
    // Effects are held by shared pointers, so a shallow copy would share one Chain, and its origin
    // could point into only one of the copies.
    EXPECT_NE(first->effects.at(1), second->effects.at(1));
    EXPECT_EQ(dynamic_cast<Chain&>(*second->effects.at(1)).origin, second->GetTransform().Find("Top"));
    // OnCreate runs on copies, never on the template itself.
    EXPECT_FALSE(grub->barAtCreation);

    // The copy's Lever must call the copy's Unit, so only the second one cheers.
    second->bar->Object().GetComponent<Lever>()->onPull();
    EXPECT_EQ(first->cheers, 0);
    EXPECT_EQ(second->cheers, 1);
}

TEST_F(TemplateTest, LaterBasesAreLaidOverTheFirst) {
    WriteContent("Crown.yaml", "{abstract: true, components: {Unit: {isBoss: true, speed: 5}}}");
    // The speed is 2 in Grub, 5 in Crown and 7 in the object itself, and the last one wins. Crown
    // has no children, so Shadow still comes from Grub.
    const auto boss = Spawn<Unit>("{extends: [Grub, Crown], components: {Unit: {speed: 7}}}");
    EXPECT_TRUE(boss->isBoss);
    EXPECT_EQ(boss->speed, 7.0f);
    EXPECT_TRUE(boss->GetTransform().Find("Shadow"));
}

TEST_F(TemplateTest, ExtendingAndEmbeddingOverrideFieldByField) {
    // The Lever lacks its onPull here, which is allowed because the template is abstract; Switch
    // fills it in. An abstract template cannot be found on its own, as the last line checks.
    WriteContent("Base.yaml", "{abstract: true, components: {Lever: }}");
    // What is not mentioned stays as in Grub: the speed of 2 and the position survive, while the
    // scale changes from 2 to 3. A tilde clears a reference, and remove takes out an inherited
    // child. In onPull the part before the colon is the path to the object, and the rest names the
    // component and its operation.
    const auto boss = Spawn<Unit>(R"(
extends: Grub
transform: {scale: 3}
components:
  Unit: {isBoss: true, bar: ~}
children:
  Shadow: remove
  Pet:
    extends: Grub
    components:
      Unit: {speed: 7}
  Switch:
    extends: Base
    components:
      Lever: {onPull: "../Pet:Unit.Cheer"}
)");
    Transform& root = boss->GetTransform();
    EXPECT_TRUE(boss->isBoss);
    EXPECT_EQ(boss->speed, 2.0f);
    EXPECT_FALSE(boss->bar);
    EXPECT_EQ(root.LocalPosition(), Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(root.LocalScale(), Vec3(3.0f));
    EXPECT_FALSE(root.Find("Shadow"));

    const auto pet = root.Find("Pet")->Object().GetComponent<Unit>();
    EXPECT_EQ(pet->speed, 7.0f);
    // The outer Unit's cleared bar must not affect the embedded Grub, whose reference leads to the
    // Bar inside Pet.
    EXPECT_TRUE(pet->bar->GetTransform().IsBelow(pet->GetTransform()));
    root.Find("Switch")->Object().GetComponent<Lever>()->onPull();
    EXPECT_EQ(pet->cheers, 1);
    EXPECT_FALSE(Assets().FindTemplate("Base"));
}

TEST_F(TemplateTest, AFaultNamesItsFileLineAndField) {
    EXPECT_EQ(TemplateError("components:\n  Unit:\n    isBos: true"),
              "content/Test1.yaml:3: Unit has no field 'isBos'");

    // Loop extends itself through its child, and Data is an asset rather than a template; two
    // cases below refer to them.
    WriteContent("Loop.yaml", "children:\n  Again: {extends: Loop}");
    WriteContent("Data.yaml", "type: UnitData");
    struct Case {
        const char* yaml;
        const char* error;
    };
    for (const Case c : {
             Case{"", ":1: expected a template"},
             Case{"a: [1,\nb: }", ".yaml:2: "},
             Case{"active: true\nactive: false", ":2: duplicate key 'active'"},
             Case{"a: &x [*x]", ":1: an alias cannot stand inside"},
             Case{"\nchildern:", ":2: an object has no key 'childern'"},
             Case{"components: [Unit]", "components: expected a map, found a list of 1"},
             Case{"components: {Unitt: }", "unknown Component class 'Unitt'"},
             Case{"components: {Unit: {isBoss: yes}}", "Unit.isBoss: expected true or false, found 'yes'"},
             Case{"components: {Unit: {speed: 1x}}", "Unit.speed: expected a number, found '1x'"},
             Case{"components: {Unit: {speed: nan}}", "Unit.speed: expected a number"},
             Case{"components: {Unit: {speed: }}", "Unit.speed: expected a number, found nothing"},
             Case{"components: {Unit: {speed: 0}}", "Unit.speed: must be above 0"},
             Case{"components: {Unit: {element: Air}}", "Unit.element: expected one of Fire, Ice, found 'Air'"},
             Case{"components:\n  Unit:\n    tint: #FF0000", ":3: Unit.tint: expected a colour in quotes"},
             Case{"components: {Unit: {growth: [[1, 0], [1, 1]]}}", "Unit.growth: the times"},
             Case{"components: {Unit: {prey: [Sky]}}", "Unit.prey: expected the name of a layer"},
             Case{"components: {Unit: {bar: Nowhere}}", "has no child 'Nowhere'"},
             Case{"components: {Unit: {bar: .}}", "Unit.bar: '.' has no Bar"},
             Case{"components: {Unit: {data: Nothing}}", "Unit.data: there is no UnitData at 'Nothing'"},
             Case{"components: {Unit: {data: Grub}}", "Unit.data: there is no UnitData at 'Grub'"},
             Case{"components: {Unit: {effects: [Burn]}}", "Unit.effects: unknown Effect class 'Burn'"},
             Case{"components: {Unit: {effects: [Chain: 1.5]}}", "Chain.jumps: expected a whole number"},
             Case{"components: {Lever: }", "Lever.onPull: must be set"},
             Case{"components: {Lever: {onPull: Unit.Cheer}}", "found no Unit"},
             Case{"components: {Unit: , Lever: {onPull: Unit.Boo}}", "Unit has no operation 'Boo'"},
             Case{"transform: {position: [1, 2]}", "Transform.position: expected a list of 3 numbers"},
             Case{"extends: Data", "extends: there is no template at 'Data'"},
             Case{"extends: Loop", "content/Loop.yaml:2: extends: 'Loop' contains itself"},
             Case{"{extends: Grub, children: {Tail: remove}}", "there is no 'Tail' to remove"},
             Case{"{extends: Grub, children: {Top: remove}}", "content/Grub.yaml:4: Unit.bar"},
         }) {
        EXPECT_THAT(TemplateError(c.yaml), HasSubstr(c.error)) << c.yaml;
    }
    // A hundred thousand open brackets must end in an error, not in a stack overflow.
    EXPECT_NE(TemplateError(std::string(100'000, '[')), "");
}

TEST_F(TemplateTest, AssetsAreSharedAndMayReferToEachOtherInCircles) {
    WriteContent("Units/B.yaml", "{type: UnitData, health: 5, prefab: Units/Body, lore: Units/Tale}");
    WriteContent("Units/Deep/A.yaml", "{type: UnitData, upgrade: Units/B}");
    WriteContent("Units/Body.yaml", "components: {Unit: {data: Units/B}}");
    WriteContent("Units/Tale.txt", "Once");

    // Subfolders are included, and B comes before Deep/A. Body lies in the same folder but is a
    // template, so the count is two.
    const auto all = Assets().LoadAll<UnitData>("Units/");
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0]->Name(), "B");
    // B refers to Body and Body back to B; the circle must close on the same object rather than on
    // a second copy.
    EXPECT_EQ(all[0]->prefab->data, all[0]);
    EXPECT_EQ(all[0]->lore->Text(), "Once");
    EXPECT_EQ(all[1]->upgrade, all[0]);
    EXPECT_THAT(Assets().LoadAll<UnitData>("Missing/"), ElementsAre());
}

TEST_F(TemplateTest, NothingThatPointsAtAFaultyAssetIsKept) {
    WriteContent("Bad.yaml", "{type: UnitData, upgrade: Good, lore: Missing}");
    WriteContent("Good.yaml", "{type: UnitData, upgrade: Bad}");
    EXPECT_THROW(Assets().Load<UnitData>("Bad"), DataError);
    // Good has no mistake of its own, but it points to Bad, which refers to a missing text.
    // Loading it after the failure must fail again, not return a Good kept from the first attempt.
    EXPECT_THROW(Assets().Load<UnitData>("Good"), DataError);
}

TEST_F(TemplateTest, AnAsynchronousLoadEndsInTheNextFrame) {
    WriteContent("Fine.yaml", "{type: UnitData, health: 3}");
    WriteContent("Broken.yaml", "{type: ");
    const auto fine = Assets().LoadAsync("Fine");
    const auto broken = Assets().LoadAsync("Broken");
    const auto missing = Assets().LoadAsync("Missing");
    EXPECT_FALSE(fine.IsFinished());
    Step();
    // The asynchronous load yields the same shared object as a plain Load.
    EXPECT_EQ(fine.Result(), &Assets().Load<UnitData>("Fine"));
    EXPECT_THROW(broken.Result(), DataError);
    // A missing asset gives a null result, while a faulty one throws when its result is read.
    EXPECT_EQ(missing.Result(), nullptr);
}

TEST_F(TemplateTest, ASingleSceneReplacesAllButPersistentObjects) {
    WriteContent("Scenes/Field.yaml", "children: {Grub: {extends: Grub}, Keeper: }");
    LoadScene("Field");
    const auto grub = TheWorld().FindAll<Unit>().at(0);
    const auto keeper = grub->GetTransform().Find("../Keeper");
    keeper->Object().KeepAcrossScenes();

    // The failed load must leave the present scene alone: the additive load that follows brings
    // the number of Units to two.
    EXPECT_THROW(LoadScene("Nowhere"), AssetNotFound);
    LoadScene("Field", LoadSceneMode::Additive);
    EXPECT_EQ(TheWorld().FindAll<Unit>().size(), 2U);

    // Without a mode the load replaces the scene, so both Grubs go and one new one comes, while
    // the persistent Keeper stays.
    const Task<> loading = LoadSceneAsync("Field");
    Step();
    EXPECT_TRUE(loading.HasSucceeded());
    EXPECT_FALSE(grub);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(TheWorld().FindAll<Unit>().size(), 1U);
}

} // namespace
} // namespace engine
