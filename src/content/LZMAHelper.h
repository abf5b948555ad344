#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "content/LZMAProgress.h"

namespace Game {

// Single-file LZMA in the classic ".lzma" layout: 5 property bytes as the encoder writes them, the uncompressed
// length as 8 bytes little-endian, then the stream (which also ends with an end marker; readers that stop at the
// length never reach it). The encoder uses its default properties. The decoder's memory is bounded, so a header
// asking for a huge dictionary is refused instead of allocated. Process-wide state: one run at a time.
//
// Progress: the coders report (total, processed) — input length and input consumed when compressing, declared
// length and bytes written when decompressing — so that processed / total is the done fraction.
class LZMAHelper {
public:
    using Callback = std::function<void(float)>;
    static constexpr int HeaderSize = 13;
    // The most memory the decoder may use for one stream.
    static constexpr std::uint64_t DecoderMemoryLimit = 256ull * 1024 * 1024;

    LZMAHelper() = delete;

    // Compresses on the calling thread: reports 0, then fractions below 1, then 1 once the output is closed.
    // False (logged, no final report) when the input cannot be read or the output written.
    static bool CreateLZMA(const std::string& inPath, const std::string& outPath, Callback callback);
    // Reports 0 on the calling thread, then decompresses on a new worker thread (creating the output's folder);
    // its reports, and the final 1, reach the callback on that thread. A failure (missing or damaged input,
    // write error) is logged, removes the partial output, sets Failed() and gives no 1.
    static void ExtractLZMA(const std::string& inPath, const std::string& outPath, Callback callback);
    // The worker's body, on the calling thread; false on failure.
    static bool DecompressFile(const std::string& inPath, const std::string& outPath, const LZMAProgress& progress);

    // Progress = b / a, held at 0.99 from 1 up (and for an empty a), so 1 reaches callers only at the very end.
    static void ProcessProgress(std::int64_t a, std::int64_t b);
    static float Progress();
    static float LastProgress();
    static bool Failed();
    static void Join();
};

} // namespace Game
