#pragma once

#include <cstdlib>

#include "engine/text/RichText.h"

namespace engine {

/// Any bytes are a text. Tags can only take characters away from it.
inline void ExerciseRichText(std::string_view bytes) {
    if (ParseRichText(bytes).size() > ParseLiteralText(bytes).size()) {
        std::abort();
    }
}

} // namespace engine
