#include <set>

#include "engine/text/WorldText.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/feedback/FeedbackConfig.h"
#include "game/ui/hud/DamageView.h"
#include "game/ui/windows/UIService.h"
#include "support/GameTest.h"

using namespace engine;

namespace game {
namespace {

class DamageViewTest : public GameTest {
protected:
    DamageViewTest() { StartServices(); }

    static WorldText& Number(Ref<DamageView> view) {
        return *view->Object().GetComponentInChildren<WorldText>(Search::IncludeInactive);
    }

    Ref<Transform> unit = GameObject::Create("Unit")->GetTransform();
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
        view->SetTextFont(99.0f);
        RunFor(0.55f);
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
    EXPECT_LE(views.size(), 10u);
    EXPECT_EQ(unit->ChildCount(), 0);
}

TEST_F(DamageViewTest, NumbersAtOnePlaceStandApartUnderAnyHail) {
    // Beside the unit, as a creep of a crowd stands.
    const Ref<Transform> neighbour = GameObject::Create("Neighbour")->GetTransform();
    neighbour->SetPosition({0.05f, 0.0f, 0.0f});
    struct Case {
        int hitsPerFrame;
        float frameSeconds;
        float critFontSize;
    };
    for (const Case c : {Case{1, 1.0f / 144.0f, 5.0f}, Case{3, 1.0f / 60.0f, 8.0f}, Case{6, 1.0f / 15.0f, 5.0f}}) {
        SCOPED_TRACE(fmt::format("{} hits every {:.3f} s", c.hitsPerFrame, c.frameSeconds));
        std::size_t mostAlive = 0;
        for (int frame = 0; frame * c.frameSeconds < 1.5f; ++frame) {
            for (int hit = 0; hit < c.hitsPerFrame; ++hit) {
                const Ref<DamageView> view =
                    Service::UI().ShowDamage(hit % 3 == 2 ? neighbour : unit, 2228 - 256 * hit, false);
                view->Setup(1);
                if (hit % 2 == 1) {
                    view->SetTextFont(c.critFontSize);
                }
            }
            Step(1, c.frameSeconds);

            std::vector<Rect> seen;
            std::vector<Ref<WorldText>> numbers = unit->Object().GetComponentsInChildren<WorldText>();
            std::ranges::copy(neighbour->Object().GetComponentsInChildren<WorldText>(), std::back_inserter(numbers));
            for (const Ref<WorldText>& number : numbers) {
                const Rect bounds = number->Bounds();
                const Mat4 toWorld = number->GetTransform().LocalToWorld();
                Rect box{Vec2(1e9f), Vec2(-1e9f)};
                for (const Vec2& corner :
                     {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
                    const Vec2 point(toWorld * Vec4(corner, 0.0f, 1.0f));
                    box = {glm::min(box.min, point), glm::max(box.max, point)};
                }
                for (const Rect& other : seen) {
                    ASSERT_TRUE(box.Intersection(other).IsEmpty())
                        << number->GetText() << " covers another on frame " << frame;
                }
                seen.push_back(box);
            }
            mostAlive = std::max(mostAlive, seen.size());
        }
        EXPECT_GT(mostAlive, 3u);
        RunFor(1.0f);
        EXPECT_EQ(unit->ChildCount() + neighbour->ChildCount(), 0);
    }
}

TEST_F(DamageViewTest, AStackedNumberShowsTheLatestHitUntilItIsGone) {
    const Ref<DamageView> view = Service::UI().ShowDamage(unit, 5, true);
    view->Setup(1);
    EXPECT_EQ(Service::UI().ShowDamage(unit, 7, true), view);
    EXPECT_EQ(Service::UI().ShowDamage(unit, 0, true), view);
    EXPECT_EQ(Number(view).GetText(), "7");

    RunFor(1.0f);
    EXPECT_TRUE(Service::UI().ShowDamage(unit, 9, true)->Object().IsActive());
}

} // namespace
} // namespace game
