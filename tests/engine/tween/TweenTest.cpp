/*
 * Runs tweens and sequences on stepped time and checks their values, the order of their callbacks
 * and how they end. Drive writes a linear tween into value, and Note appends a letter to notes, so
 * an expected string such as "sc" gives both the callbacks that ran and their order. RunFor and
 * Step move time forward, while From, Kill and Restart take effect at once.
 */
#include "engine/core/EnumNames.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Label : Component {
    Color GetColor() const { return color; }
    void SetColor(Color next) { color = next; }
    void SetText(std::string next) { text = std::move(next); }

    Color color;
    std::string text;
};

class TweenTest : public EngineTest {
protected:
    static Ref<Transform> NewTransform() { return GameObject::Create("Thing")->GetTransform(); }

    TweenOf<float> Drive(float from, float to, float duration) {
        return TweenValue(thing, from, to, duration, [this](float next) { value = next; }).SetEase(Ease::Linear);
    }

    Callback<> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    // Made after the EngineTest base has been built, since creating an object needs a running
    // engine.
    Ref<Transform> thing = NewTransform();
    float value = -1.0f;
    std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [ease, name] : EnumEntries<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            const float time = static_cast<float>(i) / 1000.0f;
            ASSERT_NEAR(Evaluate(ease, time), Evaluate(ease, time + 0.001f), 0.05f) << name << " at " << time;
        }
    }
    // 1 - 0.5^2 = 0.75, and 16 * 0.25^5 = 1/64. OutBack overshoots, which is why it passes 1
    // before the end.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuint, 0.25f), 1.0f / 64.0f);
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST_F(TweenTest, TheStartIsCapturedAfterTheDelayUnlessFromAppliesItAtOnce) {
    TweenLocalMove(thing, {8, 0, 0}, 1.0f).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    TweenScale(thing, 1.0f, 1.0f).SetDelay(0.5f).From(0.8f);
    EXPECT_EQ(thing->LocalScale(), Vec3(0.8f));

    RunFor(0.25f);
    thing->SetLocalPosition({4, 0, 0});
    EXPECT_EQ(notes, "");
    RunFor(0.75f);
    // The start was taken at 0.5 s, after the move to x = 4. Half the duration later the default
    // ease has covered three quarters of the way: 4 + 4 * 0.75 = 7.
    EXPECT_NEAR(thing->LocalPosition().x, 7.0f, 1e-4f);
    RunFor(0.5f);
    EXPECT_EQ(thing->LocalPosition().x, 8.0f);
    EXPECT_EQ(thing->LocalScale(), Vec3(1.0f));
    EXPECT_EQ(notes, "sc");
}

TEST_F(TweenTest, LoopsWorkAlikeOnATweenAndOnASequence) {
    struct Case {
        LoopType type;
        float inSecondLoop, atEnd;
    };
    for (const Case c :
         {Case{LoopType::Restart, 2, 8}, Case{LoopType::Yoyo, 6, 0}, Case{LoopType::Incremental, 10, 16}}) {
        for (const bool isNested : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, nested {}", EnumName(c.type), isNested));
            Tween tween = Drive(0, 8, 1.0f);
            if (isNested) {
                // The loops then fall on the sequence, not on the tween inside it.
                tween = StartSequence(thing).Append(tween);
            }
            tween.SetLoops(2, c.type);
            RunFor(1.25f);
            // A quarter into the second loop the tween itself has gone 2 of 8: Restart shows 2,
            // Yoyo 8 - 2 = 6 and Incremental 8 + 2 = 10.
            EXPECT_NEAR(value, c.inSecondLoop, 1e-4f);
            RunFor(0.75f);
            EXPECT_EQ(value, c.atEnd);
            EXPECT_FALSE(tween.IsActive());
        }
    }
}

TEST_F(TweenTest, SpeedsCurvesAndUnscaledTimeSetThePace) {
    // Being speed-based turns 0.75 into units per second, so a pass over 3 units takes 4 s. At 5 s
    // the second pass has come back by 0.75, to 2.25.
    Drive(0, 3, 0.75f).SetSpeedBased().SetLoops(kLoopForever, LoopType::Yoyo);
    RunFor(5.0f);
    EXPECT_NEAR(value, 2.25f, 1e-3f);

    Time().SetTimeScale(0.0f);
    // The curve ends at 0.5, so half the time gives 0.25 of the way from 1 to 3, which is 1.5.
    TweenScale(thing, 3.0f, 1.0f).SetEase(Curve::Linear(0.0f, 0.5f)).SetUnscaled();
    RunFor(0.5f);
    EXPECT_NEAR(value, 2.25f, 1e-3f);
    EXPECT_NEAR(thing->LocalScale().x, 1.5f, 1e-4f);
}

TEST_F(TweenTest, KillingByHandleTargetOrIdCompletesOnlyWhenAskedAndWakesWaiters) {
    const Tween stopped = Drive(0, 8, 1.0f).OnComplete(Note('a'));
    const Task<> finished = stopped.Finished();
    RunFor(0.5f);
    stopped.Kill();
    // A killed tween cannot be revived: the handle ignores the restart, and value stays at 4.
    stopped.Restart();
    Step();
    EXPECT_NEAR(value, 4.0f, 1e-4f);
    EXPECT_TRUE(finished.HasSucceeded());

    DelayedCall(NewTransform(), 1.0f, Note('b')).SetId("Fill");
    // The update callback kills the tweens of its own target, so completion may be asked for while
    // it is under way; c must still be noted just once.
    Drive(0, 8, 1.0f).OnComplete(Note('c')).OnUpdate([this] { KillTweens(thing, Ending::Complete); });
    KillTweens(thing, Ending::Complete);
    EXPECT_EQ(value, 8.0f);
    EXPECT_TRUE(IsTweeningWithId("Fill"));
    KillTweensWithId("Fill");
    EXPECT_FALSE(IsTweeningWithId("Fill"));
    RunFor(2.0f);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ALongFrameRunsEveryCallbackOfEveryLoopInOrder) {
    const Tween inner = StartSequence(thing).AppendInterval(0.1f).AppendCallback(Note('b'));
    StartSequence(thing)
        .AppendCallback(Note('a'))
        .Append(inner)
        .Join(Drive(0, 1, 0.3f).OnComplete(Note('c')))
        .SetLoops(3)
        .SetUnscaled()
        .OnComplete(Note('!'));
    // The inner sequence and the joined drive start together, so b falls at 0.1 s and c at 0.3 s
    // of a 0.3 s loop, and one 5 s frame spans the three loops. The sequence is unscaled because
    // scaled frame time is capped.
    Step(1, 5.0f);
    EXPECT_EQ(notes, "abcabcabc!");
}

TEST_F(TweenTest, AKeptSequenceRestartsFromItsEarliestStartValues) {
    const Ref<Label> label = thing->Object().AddComponent<Label>();
    const Tween sequence = StartSequence(label)
                               .Append(TweenFade(label, 1.0f, 0.0f).From(0.0f))
                               .AppendInterval(0.5f)
                               .Append(TweenFade(*label, 0.25f, 0.5f).From(1.0f))
                               .AppendCallback(Note('d'))
                               .KeepWhenComplete();
    for (int showing = 0; showing < 2; ++showing) {
        Step();
        EXPECT_EQ(label->color.a, 1.0f);
        RunFor(2.0f);
        EXPECT_EQ(label->color.a, 0.25f);
        sequence.Restart();
        // Restart puts back the first fade's From of 0; the second fade's From of 1 must not
        // overwrite it. KeepWhenComplete is what leaves the finished sequence restartable.
        EXPECT_EQ(label->color.a, 0.0f);
    }
    EXPECT_EQ(notes, "dd");
}

TEST_F(TweenTest, ACallbackMayKillRestartCompleteOrDestroyItsOwnSequence) {
    struct Case {
        std::function<void(Tween, GameObject&)> act;
        std::string notes;
    };
    const std::vector<Case> cases{
        {[](Tween tween, GameObject&) { tween.Kill(); }, "a"},
        {[](Tween tween, GameObject&) { tween.Restart(); }, "aab!"},
        {[](Tween tween, GameObject&) { tween.Kill(Ending::Complete); }, "ab!"},
        {[](Tween, GameObject& object) { object.DestroyImmediately(); }, "a"},
    };
    for (const Case& c : cases) {
        notes.clear();
        const Ref<GameObject> owner = GameObject::Create("Owner");
        const TweenSequence outer = StartSequence(owner).OnComplete(Note('!'));
        const auto actOnce = [&] {
            // Holds just on the first pass: after a restart notes is "aa", so the act is not
            // repeated and the sequence can finish with "aab!".
            if (notes == "a") {
                c.act(outer, *owner);
            }
        };
        outer.Append(StartSequence(thing).AppendCallback(Note('a')).AppendCallback(actOnce).AppendCallback(Note('b')));
        Step(3);
        EXPECT_EQ(notes, c.notes);
        EXPECT_FALSE(outer.IsActive());
    }
}

TEST_F(TweenTest, ATweenDiesWithItsTargetOrOwnerAndItsSequenceGoesOn) {
    const Ref<Transform> doomed = NewTransform();
    const Task<> finished = TweenScale(doomed, 2.0f, 1.0f).OnComplete(Note('x')).Finished();
    Drive(0, 1, 1.0f).SetOwner(doomed).OnComplete(Note('y'));
    StartSequence(thing).Append(TweenMove(doomed, kUp, 1.0f).OnComplete(Note('z'))).AppendCallback(Note('a'));
    DelayedCall(thing, 0.5f, [&] { doomed->Object().Destroy(); });

    RunFor(0.9f);
    EXPECT_TRUE(finished.HasSucceeded());
    // The nested move dies with its target after 0.5 s, but the sequence still waits out its full
    // second, so a comes at 1.0 s.
    EXPECT_EQ(notes, "");
    // A tween started on a destroyed target never completes, so even with zero duration w is not
    // noted.
    TweenScale(doomed, 2.0f, 0.0f).From(1.0f).OnComplete(Note('w'));
    RunFor(0.1f);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, AnExceptionEndsOnlyTheTweenThatThrewIt) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    const Tween failing = Drive(0, 1, 1.0f).OnUpdate(fail).OnComplete(Note('x'));
    StartSequence(thing).AppendCallback(fail).AppendCallback(Note('a'));
    RunFor(2.0f);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_EQ(notes, "a");
    // One error each: the tween ends at its first throw rather than failing again every frame,
    // while the sequence goes on past the throwing callback to a.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(TweenTest, TurnsJumpsAndCountersTakeTheirOwnWay) {
    const Ref<Label> label = thing->Object().AddComponent<Label>();
    thing->SetEulerAngles({0, 0, 20});
    TweenRotate(thing, {0, 0, 300}, 1.0f).SetEase(Ease::Linear);
    TweenJump(thing, {4, 0, 0}, 3.0f, 1, 1.0f);
    TweenCounter(label, 0, 123456789, 1.0f);
    RunFor(0.5f);
    // The turn takes the short way, from 20 down to -60, and is at -20, or 340, halfway.
    EXPECT_NEAR(thing->EulerAngles().z, 340.0f, 1e-2f);
    EXPECT_NEAR(glm::distance(thing->Position(), Vec3(2, 3, 0)), 0.0f, 1e-4f);
    RunFor(0.5f);
    EXPECT_EQ(thing->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(label->text, "123,456,789");
    EXPECT_EQ(WithThousandsSeparators(-100), "-100");
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBeganAndLeaveTheGamesDrawsAlone) {
    // A copy of the generator's state; equal next values at the end show that the shake drew
    // nothing from the shared one.
    RandomGenerator untouched = Random();
    PunchScale(thing, Vec3(0.5f), 0.5f, {.elasticity = 0.0f});
    ShakePosition(thing, {1, 0, 1}, 0.5f);
    float largest = 1.0f;
    float furthest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        largest = std::max(largest, thing->LocalScale().x);
        furthest = std::max(furthest, glm::length(thing->Position()));
        // With elasticity 0 the punch swings from 1 up to 1.5 and back without dipping below 1.
        ASSERT_GE(thing->LocalScale().x, 1.0f);
        ASSERT_EQ(thing->Position().y, 0.0f);
    }
    EXPECT_NEAR(largest, 1.5f, 1e-3f);
    EXPECT_GT(furthest, 0.1f);
    EXPECT_EQ(thing->LocalScale(), Vec3(1.0f));
    EXPECT_EQ(thing->Position(), Vec3(0.0f));
    EXPECT_EQ(Random().Value(), untouched.Value());
}

} // namespace
} // namespace engine
