/*
 * Builds small bars from inline layouts, sets their progress or health and checks the numbers that
 * reach images, sliders, texts and sprites. The bars differ in how they get to a value: at once,
 * over a set duration, or by a share of the gap in each frame. A name path such as "Marker"
 * selects a child of the layout, and an empty one its root.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/Game.h"
#include "game/ui/progress_bar/EntityHealthView.h"
#include "game/ui/progress_bar/EntityHealthViewSeparator.h"
#include "game/ui/progress_bar/ProgressBar.h"
#include "game/ui/progress_bar/SimpleBars.h"
#include "support/UiTest.h"

using namespace engine;

namespace game {
namespace {

class ProgressBarTest : public UiTest {
protected:
    // The layouts name components of the game, which have to be registered before Show can build
    // them.
    ProgressBarTest() { RegisterGameTypes(); }
};

TEST_F(ProgressBarTest, EachUpdaterShowsTheValueInItsOwnRange) {
    Show(R"(
rect: {size: [200, 20]}
components:
  InstantProgressBar:
  Image:
  Slider:
  ImageFillProgressViewUpdater: {fillImage: ., initialViewValue: 1, maximumViewValue: 0}
  SliderProgressViewUpdater: {slider: .}
children:
  Marker:
    rect: {position: [0, 7], size: 10}
    components:
      Text:
      TextProgressViewUpdater: {label: .}
      UiElementPositionViewUpdater: {fillTransform: .., element: .}
      SizeDeltaProgressViewUpdater: {fillTransform: ., targetWidth: 80}
)");
    // Collects the updaters, those on the Marker child included, before the first value is sent.
    Get<ProgressBar>()->GetAllUpdaters();

    // An eighth is exact in binary, which lets the results be compared without a tolerance.
    EXPECT_TRUE(Get<ProgressBar>()->UpdateProgressTo(0.125f).IsFinished());
    // The range runs backwards from 1 to 0, so an eighth of progress leaves 0.875.
    EXPECT_EQ(Get<Image>()->FillAmount(), 0.875f);
    EXPECT_EQ(Get<Slider>()->Value(), 0.125f);
    // Halves round to the even number: 12.5 becomes 12, and 137.5 below becomes 138.
    EXPECT_EQ(Get<Text>("Marker")->GetText(), "12%");
    // The marker sits at an eighth of its parent's 200 units while its height of 7 is kept. Its
    // width is an eighth of 80.
    EXPECT_EQ(Get("Marker")->AnchoredPosition(), Vec2(25, 7));
    EXPECT_EQ(Get("Marker")->Size(), Vec2(10, 10));

    // Progress above 1 is not clamped in the label.
    Get<ProgressBar>()->Init(1.375f);
    EXPECT_EQ(Get<Text>("Marker")->GetText(), "138%");
}

TEST_F(ProgressBarTest, ASecondUpdateOfAnAnimatedBarEndsTheFirstAndGoesOnFromThere) {
    const auto bar =
        Spawn<ProgressBar>("components: {AnimatedProgressBar: {progressDuration: 1, progressEase: Linear}}");
    const Task<> first = bar->UpdateProgressTo(1.0f);
    RunFor(0.5f);
    EXPECT_FALSE(first.IsFinished());

    // The first task must finish at once, or whoever awaits it would hang. The second run takes
    // the full second from 0.5 down to 0, so it stands at 0.25 halfway.
    const Task<> second = bar->UpdateProgressTo(0.0f);
    EXPECT_TRUE(first.IsFinished());
    RunFor(0.5f);
    EXPECT_NEAR(bar->CurrentProgress(), 0.25f, 0.02f);
    RunFor(0.6f);
    EXPECT_TRUE(second.IsFinished());
    EXPECT_EQ(bar->CurrentProgress(), 0.0f);
}

TEST_F(ProgressBarTest, ALerpedBarClosesATwentiethOfTheGapInAFrameOfAnyLength) {
    const auto bar = Spawn<ProgressBar>("components: {LerpedProgressBar: {currentEditorValue: 1}}");
    Step(3);
    EXPECT_EQ(bar->CurrentProgress(), 1.0f);

    bar->UpdateProgressTo(0.0f).Forget();
    // The length of the frame plays no part: two frames of 0.1 seconds take the gap from 1 to 0.95
    // and then to 0.9025.
    Step(2, 0.1f);
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 0.95f * 0.95f);
}

TEST_F(ProgressBarTest, TheExperienceBarGlidesButJumpsToFull) {
    Show("{rect: {size: 100}, components: {Slider: , ExperienceBar: {slider: .}}}");
    Get<ExperienceBar>()->SetProgress(0.999f);
    // Nothing has moved yet, as the glide needs frames to pass.
    EXPECT_EQ(Get<Slider>()->Value(), 0.0f);

    Get<ExperienceBar>()->SetProgress(1.0f);
    EXPECT_EQ(Get<Slider>()->Value(), 1.0f);
    // The glide towards 0.999 must be dropped by the jump, or it would pull the bar back from full
    // here.
    RunFor(0.2f);
    EXPECT_EQ(Get<Slider>()->Value(), 1.0f);
}

TEST_F(ProgressBarTest, ACardBarCountsInWholesOrInTenths) {
    Show("extends: Templates/Hud/CardBar");
    // A fraction in the value puts both numbers in tenths, while whole numbers are shown without a
    // point.
    Get<CardProgressBar>()->SetProgress(1.5f, 6.0f);
    EXPECT_EQ(Get<Text>("Label")->GetText(), "1.5/6.0");
    EXPECT_EQ(Get<Image>("Fill")->FillAmount(), 0.25f);

    Get<CardProgressBar>()->SetProgress(0, 0);
    EXPECT_EQ(Get<Text>("Label")->GetText(), "0/0");
    // A maximum of zero must give an empty bar, not the result of dividing by zero.
    EXPECT_EQ(Get<Image>("Fill")->FillAmount(), 0.0f);
}

TEST_F(ProgressBarTest, TicksFollowTheMaximumHealthAndAlwaysSpanTheBar) {
    Show("components: {SpriteRenderer: , EntityHealthViewSeparator: {spriteRenderer: .}}");
    const auto sprite = Get<SpriteRenderer>();
    struct Case {
        int health;
        float width, tiling;
    };
    // The sprite gets 0.32 of width for each whole hundred of health, with one hundred as the
    // least: 99 and 150 both give 0.32, 250 gives 0.64 and 50000 gives 160.
    for (const Case c : {Case{99, 0.32f, 250 / 280.25f}, Case{150, 0.32f, 250 / 280.25f},
                         Case{250, 0.64f, 125 / 139.625f}, Case{50000, 160.0f, 1.0f}}) {
        SCOPED_TRACE(c.health);
        Get<EntityHealthViewSeparator>()->SetHp(c.health);
        EXPECT_FLOAT_EQ(sprite->Size().x, c.width);
        // The scale makes up for the width, so the ticks keep spanning 10 units: at 0.32 wide the
        // scale is 31.25.
        EXPECT_FLOAT_EQ(sprite->Size().x * sprite->GetTransform().LocalScale().x, 10.0f);
        EXPECT_FLOAT_EQ(sprite->GetMaterial().GetVector(Material::kTiling).x, c.tiling);
    }
}

TEST_F(ProgressBarTest, AHealthBarAppearsWithTheFirstWoundInItsTeamsColourAndItsWidth) {
    Show(R"(
components:
  EntityHealthView: {initialWidth: 2}
children:
  Health:
    extends: Templates/Hud/HealthBar
    active: false
    components:
      EntityHealthViewStyle: {progressBarStyleSets: [{}, {colorBarLeft: "#FF0010", colorBarRight: "#000313"}]}
    children: {Bar: {children: {Frame: {active: false}}}}
)");
    const auto fill = Get<SpriteRenderer>("Health/Bar/Fill");
    Get<EntityHealthViewStyle>("Health")->ApplyStyle(1);
    // The colour is the middle of the two ends with halves dropped: FF and 00 give 7F, 00 and 03
    // give 01, 10 and 13 give 11.
    EXPECT_EQ(fill->GetColor().ToHex(), "7F0111FF");
    // Two sets are listed, so index 2 is the first one out of range.
    EXPECT_THROW(Get<EntityHealthViewStyle>("Health")->ApplyStyle(2), std::out_of_range);

    // Full health keeps the bar hidden, and the first value below it brings it up.
    Get<EntityHealthView>()->UpdateView(1.0f);
    EXPECT_FALSE(fill->IsActiveAndEnabled());
    Get<EntityHealthView>()->UpdateView(0.5f);
    EXPECT_TRUE(fill->IsActiveAndEnabled());
    EXPECT_EQ(Get<SpriteRenderer>("Health/Bar/Frame")->Size().x, 2.0f);
    // Half of the width of 2 is 1, and the fill starts 0.04 inside that.
    EXPECT_FLOAT_EQ(fill->GetTransform().LocalPosition().x, -0.96f);
}

} // namespace
} // namespace game
