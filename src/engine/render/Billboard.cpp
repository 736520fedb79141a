#include "engine/render/Billboard.h"

#include "engine/render/Stage.h"

namespace engine {

void Billboard::OnEnable() {
    TheStage().billboards.Add(*this);
}

void Billboard::OnDisable() {
    TheStage().billboards.Remove(*this);
}

} // namespace engine
