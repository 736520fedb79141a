/*
 * Binds the rows of stat names and icons to asset fields, and finds the row for a stat table by
 * the table's class.
 */
#include "game/progression/upgrades/StatsConfig.h"

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace game {

void StatViewData::Describe(Fields<StatViewData>& fields) {
    fields.Add("StatGroup", &StatViewData::StatGroup);
    fields.Add("Name", &StatViewData::Name).NotEmpty();
    fields.Add("Icon", &StatViewData::Icon);
    fields.Add("TextSpriteId", &StatViewData::TextSpriteId);
}

void StatsConfig::Describe(Fields<StatsConfig>& fields) {
    fields.Add("statViewDatas", &StatsConfig::statViewDatas);
}

const StatViewData* StatsConfig::GetStatViewData(const std::type_info& statGroupType) const {
    for (const StatViewData& row : statViewDatas) {
        // typeid of a reference to a polymorphic object gives its run-time class, so the match is
        // exact: a row holding a derived class does not answer for its base.
        const IStatGroup& key = *row.StatGroup;
        if (typeid(key) == statGroupType) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace game
