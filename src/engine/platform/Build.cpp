/*
 * Returns what was fixed at compile time: the version and folders come from macros the build must
 * define, the development flag from NDEBUG.
 */
#include "engine/platform/Build.h"

namespace engine::build {

std::string_view Version() {
    return BUILD_VERSION;
}

bool IsDevelopment() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::filesystem::path ContentFolder() {
    return BUILD_CONTENT_FOLDER;
}

std::filesystem::path AtlasFolder() {
    return BUILD_ATLAS_FOLDER;
}

} // namespace engine::build
