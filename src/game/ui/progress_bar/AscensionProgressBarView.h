#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class HeroActor;

/// A hero's way to ascension: a pip for each skilled level, of which the latest blinks.
class AscensionProgressBarView final : public engine::Component {
public:
    static void Describe(engine::Fields<AscensionProgressBarView>& fields);

    /// It hides itself for a hero who has arrived.
    void Setup(const HeroActor& hero);

private:
    std::vector<engine::Ref<engine::Image>> ascensionProgressImages;
};

} // namespace game
