#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <ranges>
#include <vector>

namespace game {

/// The first of those with the greatest projection; the default value if there is none. NaN never wins.
template <std::ranges::input_range Range, class Projection>
std::ranges::range_value_t<Range> MaxBy(Range&& list, Projection projection) {
    std::ranges::range_value_t<Range> best{};
    float greatest = std::numeric_limits<float>::lowest();
    for (auto&& element : list) {
        if (const float value = std::invoke(projection, element); value > greatest) {
            greatest = value;
            best = element;
        }
    }
    return best;
}

template <std::ranges::input_range Range, class Projection>
std::ranges::range_value_t<Range> MinBy(Range&& list, Projection projection) {
    return MaxBy(list, [&](auto&& element) { return -static_cast<float>(std::invoke(projection, element)); });
}

/// The last element takes its place. Throws `std::out_of_range`.
template <class T>
void RemoveByIndexBySwap(std::vector<T>& list, int index) {
    T& gap = list.at(index);
    if (&gap != &list.back()) {
        gap = std::move(list.back());
    }
    list.pop_back();
}

/// The first that matches, if any does.
template <class T, std::predicate<const T&> Predicate>
void RemoveBySwap(std::vector<T>& list, Predicate predicate) {
    if (const auto found = std::ranges::find_if(list, predicate); found != list.end()) {
        RemoveByIndexBySwap(list, static_cast<int>(found - list.begin()));
    }
}

template <class T>
void RemoveBySwap(std::vector<T>& list, const std::type_identity_t<T>& item) {
    RemoveBySwap(list, [&item](const T& element) { return element == item; });
}

/// Rotated to the right by `direction` places, or to the left if that is negative.
template <class T>
[[nodiscard]] std::vector<T> Shift(std::vector<T> list, int direction) {
    if (const std::ptrdiff_t count = std::ssize(list); count > 0) {
        std::rotate(list.begin(), list.end() - (direction % count + count) % count, list.end());
    }
    return list;
}

} // namespace game
