/*
 * Reads the list of variants, which the asset must not leave empty.
 */
#include "game/frame/configs/ConfigABWrapper.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void ConfigABWrapper::Describe(Fields<ConfigABWrapper>& fields) {
    fields.Add("configs", &ConfigABWrapper::_configs).NotEmpty();
}

} // namespace game
