#include "engine/platform/Heap.h"

#include <cstdlib>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>

namespace engine {

void PreferHugePages() {
    constexpr int kHugePage = 2 << 20;
    constexpr int kStretch = 128 * kHugePage;

    // The advice sticks to addresses, so large blocks must come from the heap, and the heap must not shrink.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 4 * kStretch);
    const std::unique_ptr<void, decltype(&std::free)> stretch(std::aligned_alloc(kHugePage, kStretch), std::free);
    if (stretch) {
        madvise(stretch.get(), kStretch, MADV_HUGEPAGE);
    }
}

} // namespace engine
