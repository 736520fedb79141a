#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"

// Random choices. Those from a list draw with a generator of their own, so how many draws they take never shifts
// what follows.

namespace game {

class IWeightedElement {
public:
    virtual ~IWeightedElement() = default;

    virtual float Weight() const = 0;
};

/// Throws `std::out_of_range` for an empty list.
template <class T>
T RandomElement(const std::vector<T>& list, engine::RandomGenerator& random) {
    return list.at(random.Range(0, static_cast<int>(list.size())));
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    engine::RandomGenerator random = engine::Random().Fork();
    return RandomElement(list, random);
}

/// Of any other range, in one pass and with one draw an element; the default value if it is empty.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> RandomElement(Range enumerable, engine::RandomGenerator& random = engine::Random())
    requires(!std::same_as<Range, std::vector<std::ranges::range_value_t<Range>>>)
{
    std::ranges::range_value_t<Range> chosen{};
    int count = 0;
    for (auto&& element : enumerable) {
        if (random.Range(0, ++count) == 0) {
            chosen = element;
        }
    }
    return chosen;
}

/// The elements are `IWeightedElement`s or point at them. Throws `std::out_of_range` for an empty list.
template <class T>
T RandomElementByWeight(const std::vector<T>& list) {
    const auto weightOf = [](const T& element) { return std::invoke(&IWeightedElement::Weight, element); };
    double total = 0.0;
    for (const T& element : list) {
        total += weightOf(element);
    }
    const double target = engine::Random().Fork().NextDouble() * static_cast<float>(total);
    float running = 0.0f;
    for (const T& element : list) {
        running += weightOf(element);
        if (target <= running) {
            return element;
        }
    }
    return list.at(0);
}

template <class T>
void Shuffle(std::vector<T>& collection) {
    const int count = static_cast<int>(collection.size());
    for (int i = 0; i < count; ++i) {
        if (const int j = engine::Random().Range(i, count); j != i) {
            std::swap(collection[i], collection[j]);
        }
    }
}

/// A shuffled copy of what cannot be shuffled in place.
template <std::ranges::forward_range Range>
[[nodiscard]] auto Shuffle(const Range& collection) {
    std::vector<std::ranges::range_value_t<Range>> copy(collection.begin(), collection.end());
    Shuffle(copy);
    return copy;
}

/// All of them, in their order, if there are no more than `n`. Throws `std::out_of_range` for a negative `n`.
template <class T>
std::vector<T> TakeRandomElements(std::vector<T> list, int n) {
    if (n < 0) {
        throw std::out_of_range("Cannot take a negative number of elements");
    }
    if (n < std::ssize(list)) {
        for (int m = static_cast<int>(list.size()); m > 1; --m) {
            std::swap(list[engine::Random().Range(0, m)], list[m - 1]);
        }
        list.erase(list.begin() + n, list.end());
    }
    return list;
}

} // namespace game
