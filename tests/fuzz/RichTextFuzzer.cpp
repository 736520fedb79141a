/*
 * Passes each input from libFuzzer on to ExerciseRichText as text.
 */
#include "fuzz/RichTextTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    engine::ExerciseRichText({data, size});
    return 0;
}
