/*
 * Packs the drawings of a content folder into an atlas folder, for use from a build or a shell.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "engine/art/AtlasPacker.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: atlas_packer CONTENT_FOLDER ATLAS_FOLDER\n");
        // Wrong usage has a status of its own, apart from a failed packing.
        return 2;
    }
    try {
        // Zero means that nothing had to be drawn, and prints nothing.
        if (const int rasterised = engine::PackAtlas(argv[1], argv[2])) {
            fmt::print("Rasterised {} drawing(s)\n", rasterised);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
