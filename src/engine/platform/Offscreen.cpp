#include "engine/platform/Offscreen.h"

#include "engine/Engine.h"
#include "engine/input/Screen.h"

namespace engine {

int Offscreen::Draw(Engine& engine) {
    _list.Clear();
    engine.Draw(_list);
    return Draw(_list);
}

int Offscreen::Draw(const DrawList& list) {
    _surface.MakeCurrent();
    if (_target) {
        _target->Finish();
    }
    if (!_target || _target->Size() != Screen().Size()) {
        // The renderer, told nothing of this, finds that the backdrop has changed with the size.
        _target.emplace(Screen().Size());
    }
    _target->Bind();
    return _renderer.Draw(list, _target->Size());
}

} // namespace engine
