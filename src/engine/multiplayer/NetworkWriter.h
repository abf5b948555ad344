#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng::mp {

// Builds a message body: fixed-size numbers little-endian, packed unsigned integers 7 bits a byte (low first, high
// bit = more follows), texts as a packed byte count and their UTF-8 bytes, instance ids packed.
class NetworkWriter {
public:
    void WriteByte(std::uint8_t inValue) { bytes_.push_back(inValue); }
    void WriteBool(bool inValue) { WriteByte(inValue ? 1 : 0); }
    void WriteUInt16(std::uint16_t inValue);
    void WriteUInt32(std::uint32_t inValue);
    void WritePackedUInt32(std::uint32_t inValue);
    void WriteFloat(float inValue);
    void WriteString(std::string_view inValue);
    void WriteVector3(Vector3 inValue);
    void WriteQuaternion(Quaternion inValue);
    void WriteNetworkInstanceId(std::uint32_t inId) { WritePackedUInt32(inId); }
    void WriteBytes(const std::vector<std::uint8_t>& inBytes) {
        bytes_.insert(bytes_.end(), inBytes.begin(), inBytes.end());
    }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace eng::mp
