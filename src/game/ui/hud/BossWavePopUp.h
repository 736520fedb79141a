#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The banner of a boss wave. It hides itself `lifeDuration` seconds after its latest showing.
class BossWavePopUp final : public engine::Component {
public:
    static void Describe(engine::Fields<BossWavePopUp>& fields);

    void ShowPopUp();

private:
    void OnFrame(float deltaTime) override;

    float lifeDuration = 1.0f;

    float _currentLife = 0.0f;
};

} // namespace game
