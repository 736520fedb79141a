/*
 * Declares the two pool limits as asset fields, with zero allowed for the capacity but not for the
 * maximum.
 */
#include "game/frame/pool/PoolConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void PoolConfig::Describe(Fields<PoolConfig>& fields) {
    fields.Add("DefaultPoolCapacity", &PoolConfig::DefaultPoolCapacity).AtLeast(0);
    fields.Add("MaxPoolSize", &PoolConfig::MaxPoolSize).Above(0);
}

} // namespace game
