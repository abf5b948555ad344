#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace eng::device {

// Decodes JPEG bytes into top-down RGBA pixels (alpha 255). Corrupt, truncated or oversized files are refused
// with a reason instead of being decoded into garbage; nothing throws.
class JpegDecoder {
public:
    struct Limits {
        int maxSide = 16384;                                  // either side above this is refused before decoding
        std::int64_t maxPixels = std::int64_t{16384} * 16384; // so is a picture of more pixels
        long maxWorkingMemory = 256L << 20; // the decoder's own buffers (a progressive file keeps them all)
        int maxScans = 500;                 // more scans are refused (each progressive scan is a full pass)
    };

    struct Result {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    // True with `out` filled; false with `error` naming the cause (and `out` left empty).
    static bool Decode(std::span<const std::uint8_t> bytes, const Limits& limits, Result& out, std::string& error);
};

} // namespace eng::device
