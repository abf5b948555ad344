/*
 * Decodes a message body from front to back, with one position shared by all reads. The multi-byte
 * numbers are built on ReadByte, which does the end check for them, while ReadString checks its
 * own length. The failed flag is never cleared, so a caller may read a whole message and ask
 * Failed once at the end.
 */
#include "engine/multiplayer/NetworkReader.h"

#include <bit>

namespace eng::mp {

std::uint8_t NetworkReader::ReadByte() {
    if (position_ >= bytes_.size()) {
        failed_ = true;
        return 0;
    }
    return bytes_[position_++];
}

std::uint16_t NetworkReader::ReadUInt16() {
    // The low byte needs a statement of its own: C++ does not fix which operand of | is evaluated
    // first.
    const std::uint16_t low = ReadByte();
    return static_cast<std::uint16_t>(low | (ReadByte() << 8));
}

std::uint32_t NetworkReader::ReadUInt32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<std::uint32_t>(ReadByte()) << shift;
    return value;
}

std::uint32_t NetworkReader::ReadPackedUInt32() {
    std::uint32_t value = 0;
    // Shifts run 0, 7, 14, 21, 28. The bytes AC 02 give 44 | (2 << 7) = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint8_t part = ReadByte();
        if (failed_) return 0;
        value |= static_cast<std::uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) return value;
    }
    // More than five bytes cannot be a 32-bit value.
    failed_ = true;
    return 0;
}

float NetworkReader::ReadFloat() {
    return std::bit_cast<float>(ReadUInt32());
}

std::string NetworkReader::ReadString() {
    const std::uint32_t size = ReadPackedUInt32();
    // Tested before the text is built, so a corrupt length cannot cause a huge allocation.
    if (failed_ || size > Remaining()) {
        failed_ = true;
        position_ = bytes_.size();
        return {};
    }
    std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + size));
    position_ += size;
    return text;
}

Vector3 NetworkReader::ReadVector3() {
    Vector3 value;
    value.x = ReadFloat();
    value.y = ReadFloat();
    value.z = ReadFloat();
    return value;
}

Quaternion NetworkReader::ReadQuaternion() {
    Quaternion value;
    value.x = ReadFloat();
    value.y = ReadFloat();
    value.z = ReadFloat();
    value.w = ReadFloat();
    return value;
}

} // namespace eng::mp
