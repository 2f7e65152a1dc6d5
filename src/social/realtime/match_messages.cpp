/*
 * Writes and reads the 32-bit numbers of match messages byte by byte, so the format does not
 * depend on the machine's byte order. For example, 258 becomes 2, 1, 0, 0.
 */
#include "social/realtime/match_messages.h"

#include <stdexcept>

namespace glitzway::social {

BaseDto::Bytes BaseDto::Serialize() const {
    Bytes bytes;
    DoSerialize(bytes);
    return bytes;
}

void BaseDto::Write(Bytes& writer, std::int32_t value) {
    for (std::size_t i = 0; i < sizeof value; ++i) writer.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

std::int32_t BaseDto::Read(Reader& reader) {
    std::uint32_t value = 0;
    if (reader.size() < sizeof value) throw std::out_of_range("the message is too short");
    for (std::size_t i = 0; i < sizeof value; ++i) value |= std::uint32_t{reader[i]} << 8 * i;
    // The caller's view moves on, so the next Read starts at the following field.
    reader = reader.subspan(sizeof value);
    return static_cast<std::int32_t>(value);
}

}  // namespace glitzway::social
