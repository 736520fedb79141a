/*
 * Checks the engine's value types and maths helpers without starting an engine, mostly at the
 * edges of their ranges: halves, infinities, steep angles, colourless colours, empty ranges and
 * the ends of the calendar.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(MathTest, RoundingTakesHalvesToEvenAndStopsAtTheLimits) {
    struct Case {
        float value;
        int rounded, floor, truncated;
    };
    // Values beyond an int stop at its nearest limit and NAN becomes 0; a plain cast would be
    // undefined for these. For -2.5, floor gives -3 while the other two give -2.
    for (const Case c :
         {Case{2.5f, 2, 2, 2}, Case{3.5f, 4, 3, 3}, Case{-2.5f, -2, -3, -2}, Case{1e20f, INT_MAX, INT_MAX, INT_MAX},
          Case{-INFINITY, INT_MIN, INT_MIN, INT_MIN}, Case{NAN, 0, 0, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfToEven(c.value), c.rounded);
        EXPECT_EQ(FloorToInt(c.value), c.floor);
        EXPECT_EQ(TruncateToInt(c.value), c.truncated);
    }
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // Shows the order: Z turns right to up, X turns up to forward, and Y turns forward back to
    // right.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
    // Angles come back from 0 up to 360, so -70 is read as 290.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-70, 180, 10})), Vec3(290, 180, 10)), 1e-3f);
    for (const Vec3& angles : {Vec3(0), Vec3(90, 30, 10), Vec3(-90, 200, 45), Vec3(120, -40, 300)}) {
        const Quat rotation = FromEuler(angles);
        // At 90 degrees about X several sets of angles mean the same rotation, so rotations are
        // compared instead. A quaternion and its negative are also the same rotation, hence the
        // absolute value.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1.0f, 1e-5f);
    }
}

TEST(MathTest, LookRotationFacesAnyDirection) {
    // Straight up and straight down are the hard cases, since the direction is then parallel to
    // the up axis.
    for (const Vec3& direction : {kRight, -kForward, kUp, -kUp, Vec3(1, 2, 3)}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, Normalized(direction)), 1e-5f);
    }
    EXPECT_LT(glm::distance(LookRotation(kRight) * kUp, kUp), 1e-5f);
    EXPECT_EQ(LookRotation(Vec3(0.0f)), kNoRotation);
}

TEST(ColorTest, ColoursSurviveHexAndHsv) {
    // Grey and black have no hue of their own, and must still come back unchanged. Alpha is handed
    // over separately because it is not part of the HSV value.
    for (const std::string hex : {"FF0000FF", "33193FFF", "9CDC5880", "359CFF00", "808080FF", "000000FF"}) {
        const Color color = Color::Parse("#" + hex).value();
        EXPECT_EQ(Color::FromHsv(color.ToHsv(), color.a).ToHex(), hex);
    }
    EXPECT_EQ(Color::Parse("#0f8")->ToHex(), "00FF88FF");
    EXPECT_FLOAT_EQ(Color::FromHsv({.hue = 1.0f / 3.0f, .saturation = 1.0f, .value = 2.0f}).g, 2.0f);
    for (const char* bad : {"", "FF0000", "#FF00", "#GG0000", "#-10000"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
}

TEST(CurveTest, RunsStraightOrByItsSlopesAndIsLevelOutsideItsKeys) {
    // The first stretch has no slopes and is straight. The second has slope 0 at both ends: at 1.5
    // a quarter is done, 3t² - 2t³ gives 0.15625, and 2 + 2 * 0.15625 is 2.3125.
    const Curve curve({{0.0f, 0.0f}, {1.0f, 2.0f, {}, 0.0f}, {3.0f, 4.0f, 0.0f}});
    for (const auto& [time, value] :
         {std::pair(-1.0f, 0.0f), {0.25f, 0.5f}, {1.5f, 2.3125f}, {2.0f, 3.0f}, {9.0f, 4.0f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
}

TEST(RandomTest, DrawsStayInTheirRangesAndFillThem) {
    RandomGenerator random(7);
    std::set<int> drawn;
    for (int i = 0; i < 1000; ++i) {
        drawn.insert(random.Range(-2, 2));
        EXPECT_NEAR(random.Range(3.0f, 5.0f), 4.0f, 1.0f);
        EXPECT_LE(glm::length(random.InsideUnitSphere()), 1.0f);
        EXPECT_LT(random.NextDouble(), 1.0);
        // The width of this range does not fit in an int, so the draw must not compute it in one.
        random.Range(INT_MIN, INT_MAX);
    }
    // The upper bound of an integer range is left out, so 2 is not drawn. An empty range, as
    // below, returns its bound.
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(3, 3), 3);
}

TEST(DateTimeTest, TicksCountFromTheYearOne) {
    const auto at = [](CivilTime civil) { return DateTime::FromCivil(civil, DateTimeKind::Utc); };
    // That is 693,595 days of 864,000,000,000 ticks, at 100 ns a tick.
    EXPECT_EQ(at({1900, 1, 1})->Ticks(), 599'266'080'000'000'000);
    EXPECT_FALSE(at({})->IsSet());
    EXPECT_FALSE(at({2023, 2, 29}));
    // A month of 257 would pass as January if it were cut to one byte before the check.
    EXPECT_FALSE(at({2024, 257, 1}));

    const DateTime leapDay = *at({2024, 2, 29, 23, 59, 59});
    // One and a half seconds lead half a second into 1 March, and the civil time drops the
    // fraction.
    EXPECT_EQ(leapDay.AddSeconds(1.5).ToCivil(), (CivilTime{2024, 3, 1}));
    EXPECT_EQ(leapDay.Date(), at({2024, 2, 29})->WithKind(DateTimeKind::Local));
    EXPECT_EQ(leapDay.AddSeconds(1e30).ToCivil(), (CivilTime{9999, 12, 31, 23, 59, 59}));
}

} // namespace
} // namespace engine
