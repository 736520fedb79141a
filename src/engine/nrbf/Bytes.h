#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/nrbf/Graph.h"

namespace engine::nrbf {

static_assert(std::endian::native == std::endian::little, "The format's numbers are copied as they stand");

/// Takes the format's numbers and texts off the front of some bytes. Running out of them is a `FormatError`.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    std::string_view Rest() const { return _rest; }
    std::string_view Take(std::size_t count);

    template <class Number>
    Number TakeNumber() {
        Number number;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

    /// A length of 7 bits a byte, then that many bytes.
    std::string_view TakeText();

private:
    std::string_view _rest;
};

template <class Number>
void AppendNumber(std::string& bytes, Number number) {
    bytes.resize(bytes.size() + sizeof number);
    std::memcpy(&bytes[bytes.size() - sizeof number], &number, sizeof number);
}

void AppendText(std::string& bytes, std::string_view text);

} // namespace engine::nrbf
