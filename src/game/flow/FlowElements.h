#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Scenes.h"
#include "engine/assets/Template.h"
#include "game/flow/GameState.h"
#include "game/frame/sequence/ISequenceElement.h"
#include "game/progression/currencies/CurrencyType.h"

// The elements that tie the game's sequences to its services. None observes the cancellation token.

namespace game {

class LevelContainer;

class AddToWalletElement final : public ISequenceElement {
public:
    AddToWalletElement(CurrencyType currencyType, int amount) : _currencyType(currencyType), _amount(amount) {}

    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    CurrencyType _currencyType;
    int _amount;
};

/// Goes on whether or not the wallet could pay.
class SpendFromWalletElement final : public ISequenceElement {
public:
    SpendFromWalletElement(CurrencyType currencyType, int amount) : _currencyType(currencyType), _amount(amount) {}

    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    CurrencyType _currencyType;
    int _amount;
};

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

/// Sets up the lobby, or a battle for a player who has never finished one.
class ShowGameElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override;
};

/// Puts a battlefield into the scene, which starts its battle in the next frame. The funnel's debug level, if it is
/// switched on, takes the place of the current level and of `prefab`.
class SpawnLevelContainerPrefabElement final : public ISequenceElement {
public:
    using OnSpawned = std::function<void(engine::Ref<LevelContainer>)>;

    explicit SpawnLevelContainerPrefabElement(engine::Template<LevelContainer> prefab, OnSpawned onSpawned = {})
        : _prefab(prefab), _onSpawned(std::move(onSpawned)) {}

    engine::Task<> Execute(engine::CancellationToken token) override;

private:
    engine::Template<LevelContainer> _prefab;
    OnSpawned _onSpawned;
};

class DespawnLevelContainerPrefabElement final : public ISequenceElement {
public:
    engine::Task<> Execute(engine::CancellationToken token) override;
};

} // namespace game
