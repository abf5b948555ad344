/*
 * Appends values to a growing byte buffer, in the order and layout that NetworkReader takes them
 * back. Nothing marks a value's type, so both sides must agree on the sequence of calls.
 */
#include "engine/multiplayer/NetworkWriter.h"

#include <bit>
#include <cstring>

namespace eng::mp {

void NetworkWriter::WriteUInt16(std::uint16_t inValue) {
    WriteByte(static_cast<std::uint8_t>(inValue & 0xFF));
    WriteByte(static_cast<std::uint8_t>(inValue >> 8));
}

void NetworkWriter::WriteUInt32(std::uint32_t inValue) {
    for (int shift = 0; shift < 32; shift += 8)
        WriteByte(static_cast<std::uint8_t>((inValue >> shift) & 0xFF));
}

void NetworkWriter::WritePackedUInt32(std::uint32_t inValue) {
    // 300 is written as AC (its low seven bits, 44, plus the high bit) and then 02. Zero skips the
    // loop and still takes one byte.
    while (inValue >= 0x80) {
        WriteByte(static_cast<std::uint8_t>((inValue & 0x7F) | 0x80));
        inValue >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(inValue));
}

void NetworkWriter::WriteFloat(float inValue) {
    WriteUInt32(std::bit_cast<std::uint32_t>(inValue));
}

void NetworkWriter::WriteString(std::string_view inValue) {
    // The length goes first and counts bytes, not characters, because the reader needs it to find
    // the text's end.
    WritePackedUInt32(static_cast<std::uint32_t>(inValue.size()));
    bytes_.insert(bytes_.end(), inValue.begin(), inValue.end());
}

void NetworkWriter::WriteVector3(Vector3 inValue) {
    WriteFloat(inValue.x);
    WriteFloat(inValue.y);
    WriteFloat(inValue.z);
}

void NetworkWriter::WriteQuaternion(Quaternion inValue) {
    WriteFloat(inValue.x);
    WriteFloat(inValue.y);
    WriteFloat(inValue.z);
    WriteFloat(inValue.w);
}

} // namespace eng::mp
