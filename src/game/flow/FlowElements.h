#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Scenes.h"
#include "game/flow/GameState.h"
#include "game/frame/sequence/ISequenceElement.h"

// The elements that tie the game's sequences to its services. None observes the cancellation token.

namespace game {

class LoadGameElement final : public ISequenceElement {
public:
    explicit LoadGameElement(std::string_view saveFileName) : _saveFileName(saveFileName) {}

    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    std::string _saveFileName;
};

/// A write that fails is logged, and the sequence goes on.
class SaveGameElement final : public ISequenceElement {
public:
    explicit SaveGameElement(std::string_view saveFileName) : _saveFileName(saveFileName) {}

    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    std::string _saveFileName;
};

class SetGameState final : public ISequenceElement {
public:
    explicit SetGameState(GameState state) : _state(state) {}

    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    GameState _state;
};

class LoadSceneElement final : public ISequenceElement {
public:
    LoadSceneElement(std::string sceneName, engine::LoadSceneMode loadSceneMode)
        : _sceneName(std::move(sceneName)), _loadSceneMode(loadSceneMode) {}

    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    std::string _sceneName;
    engine::LoadSceneMode _loadSceneMode;
};

/// Creates the cameras of `CameraConfig`, all switched off, and takes a frame.
class CreateCameraElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override;
};

class FetchServerTimeElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override;
};

/// Applies `AppConfig`, and from then on only errors are logged.
class SetAppDataElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override;
};

} // namespace game
