#pragma once

#include <string>

namespace engine {

/// One entry of a map in a data file. A field of type `std::vector<Named<T>>` is the map, in the file's order.
template <class T>
struct Named {
    std::string name;
    T value{};
};

} // namespace engine
