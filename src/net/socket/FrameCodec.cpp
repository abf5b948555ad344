#include "net/socket/FrameCodec.h"

#include <algorithm>
#include <cstring>

namespace Net {

FrameCodec::FrameCodec(std::size_t shrinkCapacity) : shrinkCapacity_(shrinkCapacity) {
    buffer_.reserve(shrinkCapacity_);
}

std::array<std::uint8_t, FrameCodec::HeaderSize> FrameCodec::EncodeHeader(std::uint32_t payloadLength) {
    return {Marker, static_cast<std::uint8_t>(payloadLength & 0xFF),
            static_cast<std::uint8_t>((payloadLength >> 8) & 0xFF),
            static_cast<std::uint8_t>((payloadLength >> 16) & 0xFF),
            static_cast<std::uint8_t>((payloadLength >> 24) & 0xFF)};
}

FrameCodec::Result FrameCodec::Feed(std::span<const std::uint8_t> bytes, const FrameHandler& onFrame) {
    if (failure_ != Result::Ok) return failure_;
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());

    std::size_t consumed = 0; // bytes at the front that belong to frames already handed over or to skipped garbage
    Result result = Result::Ok;
    for (;;) {
        if (headerIndex_ < 0) {
            auto begin = buffer_.begin() + static_cast<std::ptrdiff_t>(consumed);
            auto found = std::find(begin, buffer_.end(), Marker);
            if (found == buffer_.end()) {
                // No marker: these bytes can never start a frame, so only their count is kept.
                unmatchedBytes_ += buffer_.size() - consumed;
                consumed = buffer_.size();
                if (unmatchedBytes_ > MaxUnmatchedBytes) {
                    result = Result::NoMarkerWithinLimit;
                    lastError_ = "No frame marker in " + std::to_string(unmatchedBytes_) + " bytes";
                }
                break;
            }
            headerIndex_ = found - buffer_.begin();
            unmatchedBytes_ = 0;
        }
        const auto header = static_cast<std::size_t>(headerIndex_);
        if (bodyLength_ < 0) {
            if (buffer_.size() - header < HeaderSize) break;
            std::uint32_t raw = 0;
            for (int i = 3; i >= 0; --i)
                raw = (raw << 8) | buffer_[header + 1 + static_cast<std::size_t>(i)];
            const auto length = static_cast<std::int32_t>(raw);
            if (length < 0 || length > MaxPayloadLength) refusedLength_ = length;
            if (length < 0) {
                result = Result::NegativeLength;
                lastError_ = "Frame length " + std::to_string(length) + " is negative";
                break;
            }
            if (length > MaxPayloadLength) {
                result = Result::LengthOverLimit;
                lastError_ = "Frame length " + std::to_string(length) + " exceeds the limit of " +
                             std::to_string(MaxPayloadLength) + " bytes";
                break;
            }
            bodyLength_ = length;
        }
        const std::size_t bodyStart = header + HeaderSize;
        const auto bodyLength = static_cast<std::size_t>(bodyLength_);
        if (buffer_.size() - bodyStart < bodyLength) break;
        consumed = bodyStart + bodyLength;
        headerIndex_ = -1;
        bodyLength_ = -1;
        if (!onFrame(std::span<const std::uint8_t>(buffer_.data() + bodyStart, bodyLength))) break;
    }

    if (result != Result::Ok) {
        failure_ = result;
        return result;
    }
    // Keep the current frame's bytes from its marker on; drop everything in front of them.
    const std::size_t keepFrom = headerIndex_ >= 0 ? static_cast<std::size_t>(headerIndex_) : consumed;
    if (keepFrom > 0) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(keepFrom));
        if (headerIndex_ >= 0) headerIndex_ = 0;
    }
    if (buffer_.empty() && buffer_.capacity() > 2 * shrinkCapacity_) {
        std::vector<std::uint8_t>().swap(buffer_);
        buffer_.reserve(shrinkCapacity_);
    }
    return Result::Ok;
}

std::optional<std::string> FrameCodec::PendingDescription() const {
    if (headerIndex_ >= 0 && bodyLength_ >= 0) {
        const std::size_t received = buffer_.size() - static_cast<std::size_t>(headerIndex_) - HeaderSize;
        return "Incomplete Message (" + std::to_string(received) + " of " + std::to_string(bodyLength_) +
               " bytes received)";
    }
    const std::size_t held = buffer_.size() + unmatchedBytes_;
    if (held == 0) return std::nullopt;
    return "Unprocessed data " + std::to_string(held) + " bytes";
}

void FrameCodec::Reset() {
    buffer_.clear();
    if (buffer_.capacity() > 2 * shrinkCapacity_) {
        std::vector<std::uint8_t>().swap(buffer_);
        buffer_.reserve(shrinkCapacity_);
    }
    headerIndex_ = -1;
    bodyLength_ = -1;
    unmatchedBytes_ = 0;
    refusedLength_ = 0;
    failure_ = Result::Ok;
    lastError_.clear();
}

} // namespace Net
