/*
 * Creates a uniquely named folder under the system's temporary one; `mkdtemp` writes the final
 * name into `pattern`. Removal ignores errors, since a destructor must not throw.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "twinkeep-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw fs::filesystem_error("cannot create", pattern, std::error_code(errno, std::generic_category()));
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace engine
