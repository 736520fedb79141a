/*
 * Stands in front of the C library's getaddrinfo, and passes calls on to it with a flag that rules
 * out name lookups.
 */
#include "support/FakeResolver.h"

#include <atomic>
#include <thread>

#include <dlfcn.h>
#include <netdb.h>

namespace {

std::atomic<int> stuckLookups = 0;

} // namespace

int engine::StuckLookupCount() {
    return stuckLookups;
}

extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** result) {
    // The name may be null when a caller asks for a service alone.
    const std::string_view host = name != nullptr ? name : "";
    if (host == engine::kStuckHost) {
        // Counted before the sleep, so a test can see that the lookup is under way.
        ++stuckLookups;
        std::this_thread::sleep_for(std::chrono::hours(24));
    }
    addrinfo numeric = hints != nullptr ? *hints : addrinfo{};
    numeric.ai_flags |= AI_NUMERICHOST;
    // RTLD_NEXT finds the next definition after this one; a plain call would recurse.
    const auto real = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(host == "localhost" ? "127.0.0.1" : name, service, &numeric, result);
}
