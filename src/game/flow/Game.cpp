#include "game/flow/Game.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Scenes.h"
#include "game/flow/PreloadEntry.h"
#include "game/frame/FrameTypes.h"
#include "game/ui/UiTypes.h"

using namespace engine;

namespace game {

void RegisterGameTypes() {
    TypeRegistry& types = Types();
    RegisterFrameTypes(types);
    RegisterUiFrameTypes(types);
    types.AddComponents<PreloadEntry>();
}

void StartGame() {
    RegisterGameTypes();
    LoadScene("Preload");
}

} // namespace game
