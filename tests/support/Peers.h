#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

/// Whether the other programs that a test talks to are installed. If one is not, the test is marked as skipped, or
/// in CI as failed, and should return.
[[nodiscard]] bool RequirePeers(std::initializer_list<std::string_view> programs);

} // namespace engine
