/*
 * Converts between UTF-8 and UTF-32 with the utf8 library, repairing bad input only when decoding.
 */
#include "engine/text/Utf8.h"

#include <iterator>

#include <utf8.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    std::string valid;
    // `utf8to32` throws on invalid input, so the bytes are repaired first.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), kReplacementCharacter);
    std::u32string decoded;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(decoded));
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(encoded));
    return encoded;
}

} // namespace engine
