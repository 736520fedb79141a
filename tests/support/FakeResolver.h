#pragma once

#include <string>

// The test program has its own `getaddrinfo`, which every library in it uses, so that no lookup leaves the machine.
// It knows numeric addresses and "localhost"; any other name does not exist.

namespace engine {

/// A lookup of this name never ends.
inline const std::string kStuckHost = "stuck.test";

/// How many lookups have got stuck so far.
int StuckLookupCount();

} // namespace engine
