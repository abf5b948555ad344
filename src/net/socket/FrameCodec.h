#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Net {

// The wire frame shared by every endpoint: marker 0x21, payload length as signed 32-bit little-endian, payload.
// FrameCodec builds frame headers and cuts a received byte stream into payloads. Bytes in front of a marker are
// skipped. A peer cannot make it buffer without limit: a negative length, a length above MaxPayloadLength and
// more than MaxUnmatchedBytes without any marker are reported as errors, after which the owner closes the link.
// Both bounds are the room link's 32,000,000 bytes, so every frame the room may send passes.
// Not thread-safe; the owner guards it with its read lock.
class FrameCodec {
public:
    static constexpr std::uint8_t Marker = 0x21;
    static constexpr std::size_t HeaderSize = 5;
    static constexpr std::int32_t MaxPayloadLength = 32'000'000;
    static constexpr std::size_t MaxUnmatchedBytes = 32'000'000;

    enum class Result { Ok, NegativeLength, LengthOverLimit, NoMarkerWithinLimit };

    // Called once per complete payload, in stream order. The span is valid during the call only.
    // Returning false stops parsing; the remaining bytes stay buffered.
    using FrameHandler = std::function<bool(std::span<const std::uint8_t> payload)>;

    // shrinkCapacity: the buffer returns to this capacity whenever it empties after growing past twice of it.
    explicit FrameCodec(std::size_t shrinkCapacity = 16192);

    static std::array<std::uint8_t, HeaderSize> EncodeHeader(std::uint32_t payloadLength);

    // Appends bytes and hands over every complete frame. After an error nothing more is parsed until Reset.
    Result Feed(std::span<const std::uint8_t> bytes, const FrameHandler& onFrame);

    // The text of the last error, empty while none.
    const std::string& LastError() const { return lastError_; }

    // What a close would lose: "Incomplete Message (M of N bytes received)" while a frame's header is known,
    // else "Unprocessed data L bytes"; none when nothing is buffered.
    std::optional<std::string> PendingDescription() const;

    void Reset();

    std::size_t BufferedBytes() const { return buffer_.size(); }
    // Bytes dropped since the last marker because none of them was one (the count of a NoMarkerWithinLimit).
    std::size_t UnmatchedBytes() const { return unmatchedBytes_; }
    // The length field of the frame whose length was refused (the count of a LengthOverLimit or NegativeLength).
    std::int64_t RefusedLength() const { return refusedLength_; }

private:
    std::size_t shrinkCapacity_;
    std::vector<std::uint8_t> buffer_;
    std::ptrdiff_t headerIndex_ = -1; // position of the current frame's marker in buffer_
    std::int64_t bodyLength_ = -1;    // the current frame's payload length once read
    std::size_t unmatchedBytes_ = 0;  // bytes dropped since the last marker because none of them was a marker
    std::int64_t refusedLength_ = 0;  // the refused length field, after a length error
    Result failure_ = Result::Ok;
    std::string lastError_;
};

} // namespace Net
