#pragma once

namespace game {

enum class ItemRarity { Common, Rare, Epic, Ascension };

} // namespace game
