/*
 * Checks the numbers that fly up or down from a unit when it is hit, mostly by drawing them
 * offscreen and measuring the ink they leave. The fixture matches the camera to the screen, so
 * that pixels convert to world units by one constant. A number flying alone gives the yardstick
 * for step and height, and crowds of numbers are held against it frame by frame. Views are pooled,
 * so one view may stand for several hits in turn, and the tests count distinct views to see the
 * reuse.
 */
#include <map>
#include <ranges>
#include <set>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/feedback/FeedbackConfig.h"
#include "game/ui/hud/DamageView.h"
#include "game/ui/windows/UIService.h"
#include "support/GameTest.h"
#include "support/Ink.h"

using namespace engine;
using testing::IsEmpty;

namespace game {
namespace {

/// The life of a number that nothing crowds, as its ink shows it, in units of the world.
struct Flight {
    float farthestStep = 0.0f; ///< In one frame.
    float height = 0.0f;       ///< Of all the places that it passes through.
};

class DamageViewTest : public GameTest {
protected:
    /// What the camera shows, where a unit of the world is this many pixels.
    static constexpr float kPixelsPerUnit = 50.0f;
    // In world units. At 50 pixels each, this makes a screen of 160 by 250 pixels.
    static constexpr Vec2 kSeen{3.2f, 5.0f};
    // The corner with the lowest coordinates. The view reaches from -1.6 to 1.6 across and from -1
    // to 4 upwards, leaving more room above the unit at the origin than below it.
    static constexpr Vec2 kSeenFrom{-1.6f, -1.0f};

    DamageViewTest() {
        StartServices();
        // Has to agree with the camera's viewSize below, or kPixelsPerUnit would no longer convert
        // ink to world units.
        Screen().Resize(Vec2Int(kSeen * kPixelsPerUnit));
        const Vec2 middle = kSeenFrom + kSeen * 0.5f;
        camera = Spawn<Camera>(
            fmt::format("{{transform: {{position: [{}, {}, -10]}}, components: {{Camera: {{viewSize: [{}, {}]}}}}}}",
                        middle.x, middle.y, kSeen.x, kSeen.y));
    }

    // Inactive children are searched too, because tests still ask about a view after it has gone
    // back to the pool.
    static WorldText& Number(Ref<DamageView> view) {
        return *view->Object().GetComponentInChildren<WorldText>(Search::IncludeInactive);
    }

    // Also answers for a view that is already gone, from the alpha that it was left with.
    static bool IsFading(Ref<DamageView> view) { return Number(view).GetColor().a < 1.0f; }

    // Ink at the edge would be cut off and give a wrong centre and height, so it fails the test.
    // Empty ink is allowed, and callers check for it.
    Ink InkOf(Ref<DamageView> view) {
        Ink ink = Ink::Of(offscreen, Number(view), camera->GetView());
        EXPECT_FALSE(ink.TouchesEdge()) << Number(view).GetText() << " goes out of sight";
        return ink;
    }

    static float Distance(const Ink& from, const Ink& to) {
        return glm::distance(from.centre, to.centre) / kPixelsPerUnit;
    }

    /// From the lowest ink to the highest.
    template <class Inks>
    static float Height(const Inks& inks) {
        // The limits start the wrong way round, so the first ink replaces both. Without any ink
        // the difference stays negative and the result is 0.
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const Ink& ink : inks) {
            if (!ink.IsEmpty()) {
                low = std::min(low, ink.box.min.y);
                high = std::max(high, ink.box.max.y);
            }
        }
        return std::max(high - low, 0.0f) / kPixelsPerUnit;
    }

    // Follows one number until its view turns inactive, or for 100 frames at most. Frames without
    // ink are left out, so a step is measured between neighbouring frames that show something.
    Flight FlyAlone(float frameSeconds) {
        const Ref<DamageView> view = Service::UI().ShowDamage(unit, 2228, false);
        view->Setup(1);
        std::vector<Ink> inks;
        Flight flight;
        for (int frame = 0; frame < 100; ++frame) {
            Step(1, frameSeconds);
            if (!view->Object().IsActive()) {
                break;
            }
            if (Ink ink = InkOf(view); !ink.IsEmpty()) {
                // The first ink has nothing before it to be measured against and counts as no
                // movement.
                flight.farthestStep = inks.empty() ? 0.0f : std::max(flight.farthestStep, Distance(inks.back(), ink));
                inks.push_back(std::move(ink));
            }
        }
        flight.height = Height(inks);
        return flight;
    }

    Ref<Transform> unit = GameObject::Create("Unit")->GetTransform();
    Ref<Camera> camera;
    Offscreen offscreen;
};

TEST_F(DamageViewTest, ANumberFliesEitherWayAndComesBackFromThePoolAsNew) {
    std::set<Ref<DamageView>> views;
    for (const int direction : {1, -1, 1}) {
        const Ref<DamageView> view = Service::UI().ShowDamage(unit, 42, false);
        views.insert(view);
        const WorldText& number = Number(view);
        EXPECT_EQ(number.GetText(), "42");
        EXPECT_EQ(number.FontSize(), ConfigsData::Feedbacks()->NormalDamageFontSize);
        EXPECT_LT(glm::length(number.GetTransform().Position()), 0.15f);

        view->Setup(direction);
        // An odd size left on the view on purpose. The next round gets the same view and has to
        // find the normal font size on it again.
        view->SetTextFont(99.0f);
        RunFor(0.55f);
        // Multiplying by the direction lets one check serve both ways: at -1, a height of -0.4
        // becomes 0.4 and passes.
        EXPECT_GT(number.GetTransform().Position().y * static_cast<float>(direction), 0.3f);
        EXPECT_EQ(number.GetColor().a, 1.0f);
        EXPECT_NEAR(number.GetTransform().WorldScale().x, 0.1f, 0.01f);
        RunFor(0.4f);
        EXPECT_FALSE(view->Object().IsActive());
    }
    EXPECT_EQ(views.size(), 1u);
}

TEST_F(DamageViewTest, AHailOfHitsNeedsOnlyAsManyNumbersAsAreInTheAir) {
    std::set<Ref<DamageView>> views;
    for (int hit = 1; hit <= 50; ++hit) {
        const Ref<DamageView> view = Service::UI().ShowDamage(unit, hit, false);
        view->Setup(1);
        views.insert(view);
        RunFor(0.1f);
    }
    RunFor(1.0f);
    // A number is gone within 0.95 seconds, as the test above shows, and hits come every 0.1
    // seconds, so about ten are in the air at once.
    EXPECT_LE(views.size(), 10u);
    EXPECT_EQ(unit->ChildCount(), 0);
}

TEST_F(DamageViewTest, NumbersAtOnePlaceStandApartMoveSmoothlyAndAreFewUnderAnyHail) {
    // Beside the unit, as a creep of a crowd stands.
    const Ref<Transform> neighbour = GameObject::Create("Neighbour")->GetTransform();
    // This is 2.5 pixels in the picture, so numbers of the two units would cover each other unless
    // they are kept apart across units.
    neighbour->SetPosition({0.05f, 0.0f, 0.0f});
    struct Case {
        int hitsPerFrame;
        int framesBetweenHits;
        float frameSeconds;
        float critFontSize;
    };
    // From one hit every sixth of a second up to 180 hits a second, which is 3 in each of 60
    // frames. The slow frames of the last case carry 6 hits each.
    for (const Case c :
         {Case{1, 10, 1.0f / 60.0f, 5.0f}, Case{1, 6, 1.0f / 60.0f, 5.0f}, Case{1, 1, 1.0f / 144.0f, 5.0f},
          Case{3, 1, 1.0f / 60.0f, 8.0f}, Case{6, 1, 1.0f / 15.0f, 5.0f}}) {
        SCOPED_TRACE(fmt::format("{} hits every {:.3f} s", c.hitsPerFrame, c.frameSeconds * c.framesBetweenHits));
        // The yardstick is taken at the same frame length, since the distance covered in one frame
        // depends on it, and before the crowd arrives.
        const Flight lone = FlyAlone(c.frameSeconds);

        std::map<Ref<DamageView>, Ink> before;
        std::vector<std::pair<Ref<DamageView>, Ref<DamageView>>> covered;
        float farthestStep = 0.0f;
        float highestColumn = 0.0f;
        std::size_t mostShown = 0;
        for (int frame = 0; frame * c.frameSeconds < 1.5f; ++frame) {
            for (int hit = 0; frame % c.framesBetweenHits == 0 && hit < c.hitsPerFrame; ++hit) {
                // Every third hit of a frame goes to the neighbour, and every second one gets the
                // other font size. The values fall by 256, as in 2228, 1972 and 1716, so that
                // failure messages can tell the numbers apart.
                const Ref<DamageView> view =
                    Service::UI().ShowDamage(hit % 3 == 2 ? neighbour : unit, 2228 - 256 * hit, false);
                view->Setup(1);
                if (hit % 2 == 1) {
                    view->SetTextFont(c.critFontSize);
                }
                // A view from the pool jumps back to its start. Dropping its old ink keeps that
                // jump from counting as a step or as a number that vanished.
                before.erase(view);
            }
            Step(1, c.frameSeconds);

            std::map<Ref<DamageView>, Ink> seen;
            for (const Ref<Transform>& receiver : {unit, neighbour}) {
                for (const Ref<DamageView>& view : receiver->Object().GetComponentsInChildren<DamageView>()) {
                    seen.emplace(view, InkOf(view));
                }
            }
            // A number that a newer one covers has no room: it fades away from the next frame on, or it is gone.
            for (const auto& [one, other] : covered) {
                EXPECT_TRUE(!seen.contains(one) || IsFading(one) || !seen.contains(other) || IsFading(other))
                    << Number(one).GetText() << " and " << Number(other).GetText()
                    << " still cover each other on frame " << frame;
            }
            // Each pair is judged once, one frame after it was found, and the overlaps of this
            // frame are then gathered afresh.
            covered.clear();
            for (auto one = seen.begin(); one != seen.end(); ++one) {
                // Starting after the first view compares each pair once and no view with itself.
                for (auto other = std::next(one); other != seen.end(); ++other) {
                    if (!IsFading(one->first) && !IsFading(other->first) && one->second.Overlaps(other->second)) {
                        covered.emplace_back(one->first, other->first);
                    }
                }
                if (const auto last = before.find(one->first);
                    last != before.end() && !last->second.IsEmpty() && !one->second.IsEmpty()) {
                    farthestStep = std::max(farthestStep, Distance(last->second, one->second));
                }
            }
            for (const auto& [view, ink] : before) {
                // A number may leave only by way of fading, so one that is missing now has to have
                // been left with an alpha below 1.
                EXPECT_TRUE(seen.contains(view) || IsFading(view)) << "a number went without fading on frame " << frame;
            }
            // The column counts fading numbers too, while the count of shown numbers below leaves
            // them out.
            highestColumn = std::max(highestColumn, Height(std::views::values(seen)));
            mostShown = std::max(mostShown, static_cast<std::size_t>(std::ranges::count_if(
                                                std::views::keys(seen), [](auto view) { return !IsFading(view); })));
            before = std::move(seen);
        }
        EXPECT_LE(farthestStep, 2.0f * lone.farthestStep);
        EXPECT_LE(highestColumn, lone.height + 0.5f);
        // Keeps the limits above from being met by showing a single number at a time.
        EXPECT_GE(mostShown, 2u);
        RunFor(1.0f);
        EXPECT_EQ(unit->ChildCount() + neighbour->ChildCount(), 0);
        // A number that left early went back to its pool once, and only once.
        EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
    }
}

TEST_F(DamageViewTest, AStackedNumberShowsTheLatestHitUntilItIsGone) {
    const Ref<DamageView> view = Service::UI().ShowDamage(unit, 5, true);
    view->Setup(1);
    // While a stacked number is in the air, a further hit returns the same view. The text becomes
    // 7 and not 12, so hits replace each other instead of adding up, and the hit of 0 leaves the 7
    // in place.
    EXPECT_EQ(Service::UI().ShowDamage(unit, 7, true), view);
    EXPECT_EQ(Service::UI().ShowDamage(unit, 0, true), view);
    EXPECT_EQ(Number(view).GetText(), "7");

    RunFor(1.0f);
    EXPECT_TRUE(Service::UI().ShowDamage(unit, 9, true)->Object().IsActive());
}

} // namespace
} // namespace game
