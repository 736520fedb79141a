#include "game/flow/Sequences.h"

#include "game/flow/FlowElements.h"
#include "game/frame/saves/SaveService.h"

using namespace engine;

namespace game {

PreloadSequence::PreloadSequence() {
    AppendElement(FetchServerTimeElement());
    JoinElement(SetAppDataElement());
    JoinElement(LoadGameElement(kDefaultSave));
    AppendElement(LoadSceneElement("Game", LoadSceneMode::Single));
    AppendElement(CreateCameraElement());
}

} // namespace game
