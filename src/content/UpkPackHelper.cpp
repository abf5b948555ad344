/*
 * Gathers the files of a folder in memory, works out where each body will lie and writes index and
 * bodies as one pack. PackFolder drives it: TraverseFolder supplies the sorted list, the sizes on
 * disk are checked, the files are read into the shared PackState, and offsets are assigned before
 * the index is built. PackFolderAsync merely wraps this with the shared progress object and runs
 * it on the calling thread. Since the state is process-wide and has no lock around a packing, two
 * packings must not overlap.
 */
#include "content/UpkPackHelper.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <system_error>

#include "content/WorkerProgress.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

// Ids run from 0 in list order and key the map, so walking the map gives index entries and bodies
// in the same order as the sorted paths.
struct PackState {
    std::int32_t m_id = 0;
    // Sum of the body sizes alone, without the index; it is the total that progress is measured
    // against.
    std::int64_t m_totalSize = 0;
    std::map<std::int32_t, UpkPackFileInfo> m_allFileInfoDic;
    WorkerProgress progress;
};

PackState& State() {
    static PackState state;
    return state;
}

// Emits the lowest byte first whatever the host's byte order: 272 = 0x110 becomes 10 01 00 00
// (hex).
void PutInt32(std::vector<char>& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

// Also frees the file bodies held in the map. The progress object is left alone, so the last
// values can still be read after a packing.
void Clear(PackState& s) {
    s.m_id = 0;
    s.m_totalSize = 0;
    s.m_allFileInfoDic.clear();
}

} // namespace

std::vector<std::pair<std::string, std::string>> UpkPackHelper::TraverseFolder(const std::string& folderpath) {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ec;
    const fs::path root(folderpath);
    if (!fs::is_directory(root, ec)) return files;
    // The error_code overloads keep a folder that cannot be listed from throwing; the error ends
    // the walk and is logged below, and the files found so far are returned.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // The length test comes first because the subtraction would wrap round for names shorter
        // than 5 characters.
        if (name.size() >= 5 && name.compare(name.size() - 5, 5, ".meta") == 0) continue;
        std::string relative = fs::relative(it->path(), root, ec).generic_string();
        if (ec) continue;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        files.emplace_back(it->path().string(), "/" + relative);
    }
    if (ec) eng::log::Error("TraverseFolder: {}: {}", folderpath, ec.message());
    // Directory order differs between file systems; sorting by relative path fixes the ids and
    // with them the layout.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return files;
}

void UpkPackHelper::ProcessProgress(std::int64_t total, std::int64_t processed) {
    State().progress.Report(total > 0 ? static_cast<float>(processed) / static_cast<float>(total) : 1.0f);
}

float UpkPackHelper::Progress() {
    return State().progress.Progress();
}

float UpkPackHelper::LastProgress() {
    return State().progress.LastProgress();
}

bool UpkPackHelper::PackFolderAsync(const std::string& folderpath, const std::string& upkfilepath, Callback callback) {
    // Must come before the packing: it resets the values and installs the callback that
    // ProcessProgress will reach.
    State().progress.Begin(std::move(callback));
    const LZMAProgress progress([](std::int64_t total, std::int64_t processed) { ProcessProgress(total, processed); });
    return PackFolder(folderpath, upkfilepath, progress);
}

bool UpkPackHelper::PackFolder(const std::string& folderpath, const std::string& upkfilepath,
                               const LZMAProgress& progress) {
    namespace fs = std::filesystem;
    PackState& s = State();
    Clear(s);
    std::error_code ec;
    eng::log::Info("資料夾 {} {}", folderpath, fs::absolute(folderpath, ec).string());
    if (!fs::is_directory(folderpath, ec)) {
        eng::log::Error("PackFolder: folder '{}' not found", folderpath);
        return false;
    }

    // Index bytes and body bytes must fit the format's signed 32-bit offsets; checked from the sizes on disk
    // before any file is read into memory.
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    const auto files = TraverseFolder(folderpath);
    // Starts with the 4 bytes of the count. Files "/a" of 10 bytes and "/b" of 5 give 4 + (16 + 2
    // + 10) + (16 + 2 + 5) = 55.
    std::int64_t planned = 4;
    for (const auto& [full, relative] : files) {
        planned += UpkPackFileInfo::HeaderSize + static_cast<std::int64_t>(relative.size());
        planned += static_cast<std::int64_t>(fs::file_size(full, ec));
        // Tested after each file, so the running sum stops soon after it passes the limit.
        if (ec || planned > limit) {
            eng::log::Error("PackFolder: '{}' is too large for a pack or unreadable ({})", folderpath,
                            ec ? ec.message() : "over 2147483647 bytes");
            Clear(s);
            return false;
        }
    }

    for (const auto& [full, relative] : files) {
        std::ifstream in(full, std::ios::binary);
        std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            eng::log::Error("PackFolder: cannot read '{}'", full);
            Clear(s);
            return false;
        }
        eng::log::Debug("{} : {} size: {}", s.m_id, relative, data.size());
        UpkPackFileInfo info;
        info.m_id = s.m_id;
        info.m_Size = static_cast<std::int32_t>(data.size());
        info.m_Path = relative;
        info.m_PathLength = static_cast<std::int32_t>(relative.size());
        info.m_data = std::move(data);
        s.m_totalSize += info.m_Size;
        // The body was moved into info, and info is moved into the map, so the bytes are not
        // copied again.
        s.m_allFileInfoDic.emplace(info.m_id, std::move(info));
        ++s.m_id;
    }
    eng::log::Info("檔案數量: {}", s.m_id);
    eng::log::Info("檔案總大小: {}", s.m_totalSize);

    // The first body follows the whole index, so all path lengths must be known before any start
    // is set. For "/a" of 10 bytes and "/b" of 5 the index ends at 4 + 18 + 18 = 40, and the
    // bodies start at 40 and 50.
    std::int32_t start = 4;
    for (const auto& [id, info] : s.m_allFileInfoDic)
        start += UpkPackFileInfo::HeaderSize + info.m_PathLength;
    for (auto& [id, info] : s.m_allFileInfoDic) {
        info.m_StartPos = start;
        start += info.m_Size;
    }

    std::vector<char> index;
    PutInt32(index, s.m_id);
    for (const auto& [id, info] : s.m_allFileInfoDic) {
        PutInt32(index, info.m_id);
        PutInt32(index, info.m_StartPos);
        PutInt32(index, info.m_Size);
        PutInt32(index, info.m_PathLength);
        index.insert(index.end(), info.m_Path.begin(), info.m_Path.end());
    }

    bool ok = true;
    {
        // The inner block closes the pack before the final report is made.
        std::ofstream out(upkfilepath, std::ios::binary | std::ios::trunc);
        out.write(index.data(), static_cast<std::streamsize>(index.size()));
        std::int64_t processed = 0;
        for (const auto& [id, info] : s.m_allFileInfoDic) {
            // Stops at the first failed write; an empty file writes nothing and is present in the
            // index only.
            for (std::size_t at = 0; at < info.m_data.size() && out; at += BlockSize) {
                const std::size_t length = std::min<std::size_t>(BlockSize, info.m_data.size() - at);
                out.write(reinterpret_cast<const char*>(info.m_data.data() + at), static_cast<std::streamsize>(length));
                processed += static_cast<std::int64_t>(length);
                // The closing value is left to the end of the method, where success is known.
                if (processed != s.m_totalSize) progress.SetProgressPercent(s.m_totalSize, processed);
            }
        }
        out.flush();
        ok = static_cast<bool>(out);
    }
    // Saved first because Clear sets the field to zero.
    const std::int64_t total = s.m_totalSize;
    Clear(s);
    if (!ok) {
        eng::log::Error("PackFolder: cannot write '{}'", upkfilepath);
        return false;
    }
    progress.SetProgressPercent(total, total);
    return true;
}

} // namespace Game
