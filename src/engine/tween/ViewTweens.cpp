/*
 * Formats whole numbers with commas between groups of three digits.
 */
#include "engine/tween/ViewTweens.h"

namespace engine {

std::string WithThousandsSeparators(long long number) {
    constexpr std::size_t kGroup = 3;
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Working from the right keeps earlier positions valid: 1234567 is split at 4, then at 1. The
    // sign is not a digit, so -123 gets no comma.
    for (std::size_t end = text.size(); end > firstDigit + kGroup; end -= kGroup) {
        text.insert(end - kGroup, 1, ',');
    }
    return text;
}

} // namespace engine
