/*
 * Reads the index of a pack, checks it as a whole and then copies each body out to its own file.
 * ExtractUPKAsync hands the job to a shared WorkerProgress, whose thread runs ExtractUPK; that
 * calls ReadIndex first and writes only when an index comes back. SafeOutputPath is used twice,
 * once to reject bad names while the index is read and once to build the real output path.
 * Progress flows from the copy loop through LZMAProgress and ProcessProgress back into the shared
 * worker object.
 */
#include "content/UpkExtractHelper.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <system_error>

#include "content/WorkerProgress.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

// Built on first use and shared by the caller's queries and the job itself, which reports and sets
// failure through the same object.
WorkerProgress& Worker() {
    static WorkerProgress worker;
    return worker;
}

// Assembles the value byte by byte, so the result does not depend on the host's byte order: 10 01
// 00 00 (hex) gives 0x110 = 272. The shifts are done unsigned because the top byte may reach the
// sign bit.
std::int32_t ReadInt32(const std::uint8_t* p) {
    const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                            static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(u);
}

// A short read leaves the stream in a failed state in which a seek does nothing, hence the clear
// first. Success means that exactly the requested number of bytes arrived.
bool ReadAt(std::ifstream& in, std::int64_t offset, std::uint8_t* out, std::size_t length) {
    in.clear();
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(length));
    return static_cast<std::size_t>(in.gcount()) == length;
}

} // namespace

std::optional<std::filesystem::path> UpkExtractHelper::SafeOutputPath(const std::string& root,
                                                                      std::string_view relative) {
    // Rebuilds the path from its parts, so a leading separator cannot make it absolute: root "out"
    // with "/a//b\c.txt" skips the empty parts and gives out/a/b/c.txt. Whether a path is refused
    // depends on the relative path alone, not on the root.
    std::filesystem::path out(root);
    bool any = false;
    std::size_t at = 0;
    // After the last part, at becomes size + 1, which ends the loop; a path ending in a separator
    // passes through once more with an empty part.
    while (at <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", at);
        if (end == std::string_view::npos) end = relative.size();
        const std::string_view part = relative.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == ".." || part.find('\0') != std::string_view::npos || part.find(':') != std::string_view::npos) {
            return std::nullopt;
        }
        out /= std::string(part);
        any = true;
    }
    // Without a single real part, as in "/" or "./", the result would be the root folder itself
    // and not a file.
    if (!any) return std::nullopt;
    return out;
}

std::optional<std::vector<UpkPackFileInfo>> UpkExtractHelper::ReadIndex(const std::string& upkfilepath) {
    std::error_code ec;
    const auto fileSize = std::filesystem::file_size(upkfilepath, ec);
    std::ifstream in(upkfilepath, std::ios::binary);
    if (ec || !in) {
        eng::log::Error("ExtractUPK: cannot open '{}'", upkfilepath);
        return std::nullopt;
    }
    const auto length = static_cast<std::int64_t>(fileSize);
    // Serves first for the 4-byte count and then for each 16-byte entry header.
    std::array<std::uint8_t, UpkPackFileInfo::HeaderSize> head{};
    if (!ReadAt(in, 0, head.data(), 4)) {
        eng::log::Error("ExtractUPK: '{}' is shorter than its count", upkfilepath);
        return std::nullopt;
    }
    const std::int32_t count = ReadInt32(head.data());
    eng::log::Info("filecount={}", count);
    // Every entry takes at least 16 bytes, so a count the file cannot hold is refused before anything is sized
    // by it.
    if (count < 0 || 4 + static_cast<std::int64_t>(count) * UpkPackFileInfo::HeaderSize > length) {
        eng::log::Error("ExtractUPK: '{}' claims {} files in {} bytes", upkfilepath, count, length);
        return std::nullopt;
    }
    std::vector<UpkPackFileInfo> entries;
    entries.reserve(static_cast<std::size_t>(count));
    std::set<std::int32_t> ids;
    std::int64_t offset = 4;
    for (std::int32_t i = 0; i < count; ++i) {
        if (offset + UpkPackFileInfo::HeaderSize > length || !ReadAt(in, offset, head.data(), head.size())) {
            eng::log::Error("ExtractUPK: entry {} of '{}' lies past the end", i, upkfilepath);
            return std::nullopt;
        }
        UpkPackFileInfo info;
        info.m_id = ReadInt32(head.data());
        info.m_StartPos = ReadInt32(head.data() + 4);
        info.m_Size = ReadInt32(head.data() + 8);
        info.m_PathLength = ReadInt32(head.data() + 12);
        const std::int64_t pathAt = offset + UpkPackFileInfo::HeaderSize;
        // The sum is made in 64 bits, so a huge length cannot wrap round and pass; the string is
        // sized only after this check.
        if (info.m_PathLength < 0 || pathAt + info.m_PathLength > length) {
            eng::log::Error("ExtractUPK: entry {} of '{}' has a bad path length {}", i, upkfilepath, info.m_PathLength);
            return std::nullopt;
        }
        info.m_Path.resize(static_cast<std::size_t>(info.m_PathLength));
        if (!ReadAt(in, pathAt, reinterpret_cast<std::uint8_t*>(info.m_Path.data()), info.m_Path.size())) {
            eng::log::Error("ExtractUPK: cannot read the path of entry {} of '{}'", i, upkfilepath);
            return std::nullopt;
        }
        eng::log::Debug("id={} startPos={} size={} pathLength={} path={}", info.m_id, info.m_StartPos, info.m_Size,
                        info.m_PathLength, info.m_Path);
        // Start and size may each be near the 32-bit limit, so their sum is widened too. A body
        // that ends exactly at the end of the file is accepted.
        if (info.m_StartPos < 0 || info.m_Size < 0 ||
            static_cast<std::int64_t>(info.m_StartPos) + info.m_Size > length) {
            eng::log::Error("ExtractUPK: entry {} of '{}' has its body outside the pack (start {}, size {})", i,
                            upkfilepath, info.m_StartPos, info.m_Size);
            return std::nullopt;
        }
        // The root is a mere placeholder here; only the verdict on the name counts.
        if (!SafeOutputPath(".", info.m_Path)) {
            eng::log::Error("ExtractUPK: entry {} of '{}' has a path outside the output folder: '{}'", i, upkfilepath,
                            info.m_Path);
            return std::nullopt;
        }
        if (!ids.insert(info.m_id).second) {
            eng::log::Error("ExtractUPK: '{}' repeats the id {}", upkfilepath, info.m_id);
            return std::nullopt;
        }
        // Entries have no fixed stride: one at offset 4 with a 6-byte path puts the next at 4 + 16
        // + 6 = 26.
        offset = pathAt + info.m_PathLength;
        entries.push_back(std::move(info));
    }
    return entries;
}

bool UpkExtractHelper::ExtractUPK(const std::string& upkfilepath, const std::string& outputpath,
                                  const LZMAProgress& progress) {
    namespace fs = std::filesystem;
    const auto entries = ReadIndex(upkfilepath);
    if (!entries) return false;
    // Entries may name overlapping bodies, so the sum is not bounded by the pack's length and is
    // kept in 64 bits.
    std::int64_t total = 0;
    for (const auto& info : *entries)
        total += info.m_Size;

    std::ifstream in(upkfilepath, std::ios::binary);
    std::array<char, BlockSize> buffer{};
    std::int64_t processed = 0;
    for (const auto& info : *entries) {
        // The dereference relies on ReadIndex having accepted the same name; dropping the check
        // there would make this undefined behaviour.
        const fs::path output = *SafeOutputPath(outputpath, info.m_Path);
        eng::log::Debug("{}: {}", info.m_id, output.string());
        std::error_code ec;
        fs::create_directories(output.parent_path(), ec);
        // Removes an existing link itself instead of writing through it. Errors here and in the
        // line above are not examined, since opening the file shows whether the path is usable.
        fs::remove(output, ec);
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        if (!out) {
            eng::log::Error("ExtractUPK: cannot create '{}'", output.string());
            return false;
        }
        in.clear();
        in.seekg(info.m_StartPos);
        for (std::int32_t left = info.m_Size; left > 0;) {
            const auto length = std::min<std::int32_t>(BlockSize, left);
            in.read(buffer.data(), length);
            out.write(buffer.data(), length);
            if (in.gcount() != length || !out) {
                eng::log::Error("ExtractUPK: copying '{}' from '{}' failed", output.string(), upkfilepath);
                return false;
            }
            left -= length;
            processed += length;
            // The final value is held back until the files are closed. A single body of 2500 bytes
            // goes in blocks of 1024, 1024 and 452 and reports 1024 and 2048 here; 2500 comes
            // after the loop.
            if (processed != total) progress.SetProgressPercent(total, processed);
        }
        // Buffered bytes may fail only when they reach the disk, so the stream is tested again
        // after the flush.
        out.flush();
        if (!out) {
            eng::log::Error("ExtractUPK: cannot write '{}'", output.string());
            return false;
        }
    }
    progress.SetProgressPercent(total, total);
    return true;
}

void UpkExtractHelper::ExtractUPKAsync(const std::string& upkfilepath, const std::string& outputpath,
                                       Callback callback) {
    std::string output = outputpath;
    std::replace(output.begin(), output.end(), '\\', '/');
    // The job owns copies of both strings, because it can outlive the caller's arguments.
    Worker().Start(std::move(callback), [pack = upkfilepath, output = std::move(output)] {
        const LZMAProgress progress(
            [](std::int64_t total, std::int64_t processed) { ProcessProgress(total, processed); });
        if (!ExtractUPK(pack, output, progress)) Worker().SetFailed();
    });
}

void UpkExtractHelper::ProcessProgress(std::int64_t total, std::int64_t processed) {
    // A pack without body bytes has a total of 0 and counts as complete, which avoids dividing by
    // zero.
    Worker().Report(total > 0 ? static_cast<float>(processed) / static_cast<float>(total) : 1.0f);
}

float UpkExtractHelper::Progress() {
    return Worker().Progress();
}

float UpkExtractHelper::LastProgress() {
    return Worker().LastProgress();
}

bool UpkExtractHelper::Failed() {
    return Worker().Failed();
}

void UpkExtractHelper::Join() {
    Worker().Join();
}

} // namespace Game
