/*
 * Puts the stats of an upgrade on screen in two forms. ListStats rebuilds a list of name, value
 * and icon lines, while CardStatView shows a single stat without its name and can add the gain
 * beside it. Both ask the stat itself for display data at a level and do no arithmetic.
 */
#include "game/ui/collection/StatViews.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/tools/DestroyExtension.h"
#include "game/progression/upgrades/IStat.h"
#include "game/progression/upgrades/UpgradeData.h"

using namespace engine;

namespace game {

void StatView::Describe(Fields<StatView>& fields) {
    fields.Add("nameText", &StatView::nameText);
    fields.Add("valueText", &StatView::valueText);
    fields.Add("icon", &StatView::icon);
}

void StatView::Init(const StatDisplayData& data) {
    nameText->SetText(data.Name);
    valueText->SetText(data.Value);
    icon->SetSprite(data.Icon);
}

void ListStats(const UpgradeData& upgradeData, int level, const Template<StatView>& line, Transform& parent) {
    // Clearing first lets a panel call this on each redraw without the lines piling up.
    DestroyImmediateAllChildren(parent);
    for (const auto& table : upgradeData.Stats) {
        Instantiate(line, parent)->Init(table->GetDisplayedData(level, false, -1));
    }
}

void CardStatView::Describe(Fields<CardStatView>& fields) {
    fields.Add("iconImage", &CardStatView::iconImage);
    fields.Add("valueText", &CardStatView::valueText);
    fields.Add("upgradeColor", &CardStatView::upgradeColor);
}

void CardStatView::Setup(const IStatGroup& statGroup, int level, bool showDelta) {
    const StatDisplayData shown = statGroup.GetDisplayedData(level, false, -1);
    if (showDelta) {
        // The gain comes from a second query, and the sign is added here. A value of 12 with a
        // gain of 3 reads 12 +3.
        Setup(shown.Icon, shown.Value, "+" + statGroup.GetDisplayedData(level, true, level).Value);
    } else {
        iconImage->SetSprite(shown.Icon);
        valueText->SetText(shown.Value);
    }
}

void CardStatView::Setup(const Sprite* icon, std::string_view value, std::string_view delta) {
    iconImage->SetSprite(icon);
    // Only the first six characters of the hex text are used, so 33CC66FF becomes 33CC66 and an
    // alpha part is dropped. The space before the gain is part of the format.
    valueText->SetText(fmt::format("{}<color=#{:.6}> {}</color>", value, upgradeColor.ToHex(), delta));
}

} // namespace game
