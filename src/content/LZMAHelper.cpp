/*
 * Compresses and decompresses single .lzma files with liblzma and reports how far a run has come.
 * Both directions run the same loop: refill the input buffer when it is used up, call lzma_code,
 * write what it produced, then report. Reports go through ProcessProgress into one process-wide
 * WorkerProgress, which the query methods read back. CreateLZMA works on the calling thread, while
 * ExtractLZMA hands DecompressFile to the worker and turns its result into done or failed.
 */
#include "content/LZMAHelper.h"

#include <lzma.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "content/WorkerProgress.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// Built on first use, so it depends on no start-up order among static objects.
WorkerProgress& Worker() {
    static WorkerProgress worker;
    return worker;
}

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::string& path, const char* mode) {
    return File(std::fopen(path.c_str(), mode));
}

struct StreamEnd {
    void operator()(lzma_stream* s) const { lzma_end(s); }
};

LZMAProgress CoderProgress() {
    return LZMAProgress([](std::int64_t a, std::int64_t b) { LZMAHelper::ProcessProgress(a, b); });
}

} // namespace

void LZMAHelper::ProcessProgress(std::int64_t a, std::int64_t b) {
    // A total of 0 skips the division. For example, (200, 50) gives 0.25, while (200, 200) gives 1
    // and is lowered to 0.99.
    float value = a > 0 ? static_cast<float>(b) / static_cast<float>(a) : 0.99f;
    if (value >= 1) value = 0.99f;
    Worker().Report(value);
}

float LZMAHelper::Progress() {
    return Worker().Progress();
}

float LZMAHelper::LastProgress() {
    return Worker().LastProgress();
}

bool LZMAHelper::Failed() {
    return Worker().Failed();
}

void LZMAHelper::Join() {
    Worker().Join();
}

bool LZMAHelper::CreateLZMA(const std::string& inPath, const std::string& outPath, Callback callback) {
    Worker().Begin(std::move(callback));
    std::error_code ec;
    const auto inputLength = std::filesystem::file_size(inPath, ec);
    File in = Open(inPath, "rb");
    if (ec || !in) {
        eng::log::Error("CreateLZMA: cannot read '{}'", inPath);
        return false;
    }
    File out = Open(outPath, "wb");
    if (!out) {
        eng::log::Error("CreateLZMA: cannot create '{}'", outPath);
        return false;
    }
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    lzma_stream strm = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&strm, &options) != LZMA_OK) {
        eng::log::Error("CreateLZMA: the encoder could not start");
        return false;
    }
    // Declared after strm, so it is destroyed first and lzma_end frees the coder's memory on every
    // return below. The stream itself is on the stack and is not deleted.
    std::unique_ptr<lzma_stream, StreamEnd> guard(&strm);
    const LZMAProgress progress = CoderProgress();
    std::vector<std::uint8_t> inBuf(ChunkSize), outBuf(ChunkSize);
    lzma_action action = LZMA_RUN;
    for (;;) {
        // Once the file ends, the action stays LZMA_FINISH, because liblzma does not allow it to
        // change back. A 65536-byte file fills the first read without reaching its end; the second
        // read returns 0 bytes, sets end-of-file and switches the action.
        if (strm.avail_in == 0 && action == LZMA_RUN) {
            strm.next_in = inBuf.data();
            strm.avail_in = std::fread(inBuf.data(), 1, inBuf.size(), in.get());
            if (std::ferror(in.get())) {
                eng::log::Error("CreateLZMA: reading '{}' failed", inPath);
                return false;
            }
            if (std::feof(in.get())) action = LZMA_FINISH;
        }
        strm.next_out = outBuf.data();
        strm.avail_out = outBuf.size();
        const lzma_ret ret = lzma_code(&strm, action);
        const std::size_t produced = outBuf.size() - strm.avail_out;
        // Output is written before ret is looked at, because the call that returns LZMA_STREAM_END
        // can also deliver the last bytes.
        if (produced && std::fwrite(outBuf.data(), 1, produced, out.get()) != produced) {
            eng::log::Error("CreateLZMA: writing '{}' failed", outPath);
            return false;
        }
        if (ret == LZMA_STREAM_END) break;
        if (ret != LZMA_OK) {
            eng::log::Error("CreateLZMA: the encoder failed ({})", static_cast<int>(ret));
            return false;
        }
        progress.SetProgress(static_cast<std::int64_t>(inputLength), static_cast<std::int64_t>(strm.total_in));
    }
    // The encoder writes "length unknown"; the layout carries the real length at bytes 5 to 12.
    std::array<std::uint8_t, 8> length{};
    // Lowest byte first: 1000 input bytes (0x3E8) become E8 03 and six zeros.
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<std::uint8_t>(strm.total_in >> (8 * i));
    // release() gives up ownership before fclose, so FileCloser does not close the handle a second
    // time. The output is closed before ReportDone, so a callback told of the end can open the
    // finished file.
    if (std::fseek(out.get(), 5, SEEK_SET) != 0 || std::fwrite(length.data(), 1, 8, out.get()) != 8 ||
        std::fflush(out.get()) != 0 || std::fclose(out.release()) != 0) {
        eng::log::Error("CreateLZMA: writing '{}' failed", outPath);
        return false;
    }
    in.reset();
    Worker().ReportDone();
    return true;
}

bool LZMAHelper::DecompressFile(const std::string& inPath, const std::string& outPath, const LZMAProgress& progress) {
    std::error_code ec;
    const auto parent = std::filesystem::path(outPath).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    File in = Open(inPath, "rb");
    if (!in) {
        eng::log::Error("ExtractLZMA: cannot read '{}'", inPath);
        return false;
    }
    std::array<std::uint8_t, HeaderSize> header{};
    if (std::fread(header.data(), 1, header.size(), in.get()) != header.size()) {
        eng::log::Error("ExtractLZMA: '{}' is shorter than its header", inPath);
        return false;
    }
    std::uint64_t declared = 0;
    for (int i = 0; i < 8; ++i)
        declared |= static_cast<std::uint64_t>(header[5 + i]) << (8 * i);
    // All ones means "length unknown, the stream ends with its marker"; any other value is the exact length.
    const std::int64_t expected = declared == ~0ull ? -1 : static_cast<std::int64_t>(declared);

    lzma_stream strm = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&strm, DecoderMemoryLimit) != LZMA_OK) {
        eng::log::Error("ExtractLZMA: the decoder could not start");
        return false;
    }
    std::unique_ptr<lzma_stream, StreamEnd> guard(&strm);
    // Opened after the header was read and the decoder started, since "wb" empties an existing
    // file: the failures above leave an earlier output as it was.
    File out = Open(outPath, "wb");
    if (!out) {
        eng::log::Error("ExtractLZMA: cannot create '{}'", outPath);
        return false;
    }
    // Closes the output before removing it, because Windows does not delete a file that is still
    // open this way. The error_code overload keeps a failed removal from throwing.
    auto fail = [&](const std::string& why) {
        eng::log::Error("ExtractLZMA: '{}': {}", inPath, why);
        out.reset();
        std::filesystem::remove(outPath, ec);
        return false;
    };
    std::vector<std::uint8_t> inBuf(ChunkSize), outBuf(ChunkSize);
    // The header was read ahead for its length, but the decoder must parse it too, so its 13 bytes
    // go in as the first input. avail_in is then not 0 and the first pass skips the read.
    std::copy(header.begin(), header.end(), inBuf.begin());
    strm.next_in = inBuf.data();
    strm.avail_in = header.size();
    lzma_action action = LZMA_RUN;
    for (;;) {
        if (strm.avail_in == 0 && action == LZMA_RUN) {
            strm.next_in = inBuf.data();
            strm.avail_in = std::fread(inBuf.data(), 1, inBuf.size(), in.get());
            if (std::ferror(in.get())) return fail("read error");
            if (std::feof(in.get())) action = LZMA_FINISH;
        }
        strm.next_out = outBuf.data();
        strm.avail_out = outBuf.size();
        const lzma_ret ret = lzma_code(&strm, action);
        const std::size_t produced = outBuf.size() - strm.avail_out;
        if (produced && std::fwrite(outBuf.data(), 1, produced, out.get()) != produced) return fail("write error");
        if (ret == LZMA_STREAM_END) break;
        if (ret == LZMA_MEMLIMIT_ERROR) return fail("the header asks for more decoder memory than allowed");
        if (ret == LZMA_FORMAT_ERROR) return fail("not an LZMA file");
        // A truncated file ends up here: with the input used up and LZMA_FINISH set, lzma_code
        // makes no progress and returns LZMA_BUF_ERROR.
        if (ret != LZMA_OK) return fail("damaged or truncated data (" + std::to_string(static_cast<int>(ret)) + ")");
        if (expected > 0) progress.SetProgress(expected, static_cast<std::int64_t>(strm.total_out));
    }
    // An unknown length (-1) skips this check; a declared 0 is still compared.
    if (expected >= 0 && static_cast<std::int64_t>(strm.total_out) != expected) {
        return fail("the stream ended before its declared length");
    }
    if (std::fflush(out.get()) != 0 || std::fclose(out.release()) != 0) return fail("write error");
    return true;
}

void LZMAHelper::ExtractLZMA(const std::string& inPath, const std::string& outPath, Callback callback) {
    // The paths are captured by value because the job can outlive this call and the caller's
    // strings.
    Worker().Start(std::move(callback), [inPath, outPath] {
        if (DecompressFile(inPath, outPath, CoderProgress())) {
            Worker().ReportDone();
        } else {
            Worker().SetFailed();
        }
    });
}

} // namespace Game
