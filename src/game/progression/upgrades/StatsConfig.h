#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/progression/upgrades/IStat.h"

namespace game {

/// How the screens name and picture one family of stats.
struct StatViewData {
    static void Describe(engine::Fields<StatViewData>& fields);

    std::shared_ptr<IStatGroup> StatGroup; ///< Only its class counts.
    std::string Name;
    const engine::Sprite* Icon = nullptr;
    std::string TextSpriteId; ///< The tag that puts the icon into a text.
};

class StatsConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<StatsConfig>& fields);

    /// The first row for exactly that class of table, or null.
    const StatViewData* GetStatViewData(const std::type_info& statGroupType) const;

    template <std::derived_from<IStatGroup> T>
    const StatViewData* GetStatViewData() const {
        return GetStatViewData(typeid(T));
    }

private:
    std::vector<StatViewData> statViewDatas;
};

} // namespace game
