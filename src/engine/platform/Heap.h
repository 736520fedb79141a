#pragma once

namespace engine {

/// Has the heap's next few hundred megabytes made of huge pages, where the system offers them. Filling textures one
/// small page at a time is otherwise half of the wait for the first screen. Memory is still taken only as it is used,
/// but no longer given back.
void PreferHugePages();

} // namespace engine
