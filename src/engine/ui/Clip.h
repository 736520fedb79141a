#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps its object's descendants from being seen or touched outside the upright bounds of its rectangle.
class Clip final : public Component {
public:
    static void Describe(Fields<Clip>& fields);
};

} // namespace engine
