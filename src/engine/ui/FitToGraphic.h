#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Sizes its object to the text or image on it, for a row or a column to work with.
class FitToGraphic final : public Layout {
public:
    FitToGraphic() : Layout(Fit::Both) {}

private:
    void Arrange() override;
};

} // namespace engine
