/*
 * Looks up each needed program through the shell and stops at the first one missing.
 */
#include "support/Peers.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

bool IsInstalled(std::string_view program) {
    // Daemons often live in /usr/sbin, which a user's PATH may lack. The shell exits with 0 when
    // it finds the program.
    return std::system(fmt::format("PATH=$PATH:/usr/sbin command -v '{}' >/dev/null", program).c_str()) == 0;
}

void ReportMissing(std::string_view program) {
    // FAIL and GTEST_SKIP return from this function alone, so RequirePeers gives false to tell the
    // test to return as well.
    if (std::getenv("CI") != nullptr) {
        FAIL() << program << " is not installed; add its package to .ci/peers.txt";
    }
    GTEST_SKIP() << program << " is not installed";
}

} // namespace

bool RequirePeers(std::initializer_list<std::string_view> programs) {
    for (const std::string_view program : programs) {
        if (!IsInstalled(program)) {
            ReportMissing(program);
            return false;
        }
    }
    return true;
}

} // namespace engine
