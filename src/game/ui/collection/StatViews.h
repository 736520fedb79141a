#pragma once

#include <string_view>

#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

class IStatGroup;
class UpgradeData;
struct StatDisplayData;

/// A line of a list of stats.
class StatView final : public engine::Component {
public:
    static void Describe(engine::Fields<StatView>& fields);

    void Init(const StatDisplayData& data);

private:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Image> icon;
};

/// Replaces the children of `parent` by a line for each stat that `upgradeData` has at that level.
void ListStats(const UpgradeData& upgradeData, int level, const engine::Template<StatView>& line,
               engine::Transform& parent);

/// A stat on a card, with the gain of the next level in a colour of its own.
class CardStatView final : public engine::Component {
public:
    static void Describe(engine::Fields<CardStatView>& fields);

    void Setup(const IStatGroup& statGroup, int level, bool showDelta);
    void Setup(const engine::Sprite* icon, std::string_view value, std::string_view delta);

private:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> valueText;
    engine::Color upgradeColor;
};

} // namespace game
