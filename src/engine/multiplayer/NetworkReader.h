#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng::mp {

// Reads what NetworkWriter wrote. Reading past the end (a short or corrupt message) gives zeros and empty texts
// and marks the reader failed; it never reads outside the body.
class NetworkReader {
public:
    explicit NetworkReader(std::vector<std::uint8_t> inBytes) : bytes_(std::move(inBytes)) {}

    std::uint8_t ReadByte();
    bool ReadBool() { return ReadByte() != 0; }
    std::uint16_t ReadUInt16();
    std::uint32_t ReadUInt32();
    std::uint32_t ReadPackedUInt32();
    float ReadFloat();
    std::string ReadString();
    Vector3 ReadVector3();
    Quaternion ReadQuaternion();
    std::uint32_t ReadNetworkInstanceId() { return ReadPackedUInt32(); }

    bool Failed() const { return failed_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

} // namespace eng::mp
