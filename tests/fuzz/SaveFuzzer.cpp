/*
 * Passes the bytes of each libFuzzer run to ExerciseSave, which aborts on a failed round trip.
 */
#include "fuzz/SaveTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    game::ExerciseSave({data, size});
    return 0;
}
