/*
 * Reads, writes, lists, copies and deletes files and folders; the only state kept between calls is
 * a counter for temporary names. Reads go through ReadRaw, which returns the stored bytes, and
 * ReadAllText then picks a decoder by the byte-order mark. Whole-file writes go through
 * WriteAtomically, while AppendAllText writes to the target directly. DeleteDirectory builds on
 * ListFilesRecursive and DeleteFile and compares paths as text, so the spelling JoinListed gives
 * is part of the contract. The std::filesystem calls that touch the disk take an error_code, so a
 * filesystem error comes back as a value instead of an exception.
 */
#include "engine/base/FileUtil.h"

#include "engine/base/Log.h"

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace eng {
namespace fs = std::filesystem;
namespace {

// Picks one to four bytes by the size of cp: the lead byte holds the top bits, each later byte six
// more. U+20AC falls in the three-byte range and becomes E2 82 AC. cp is not checked here, so the
// caller replaces lone surrogates first.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Expects the bytes after the byte-order mark. Each unit is read byte by byte, so neither the
// machine's byte order nor the alignment of the data matters.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    // Only a first guess: a two-byte unit can need three bytes in UTF-8, and the string then
    // grows.
    out.reserve(bytes.size());
    auto unitAt = [&](std::size_t i) -> std::uint32_t {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
    };
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const std::uint32_t unit = unitAt(i);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 < bytes.size()) {
                const std::uint32_t low = unitAt(i);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    i += 2;
                    // A surrogate pair carries ten bits in each half above 0x10000: D83D DE00
                    // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                    continue;
                }
            }
            // The unit after a lone high surrogate has not been consumed, so the next pass reads
            // it on its own: D83D 0041 gives U+FFFD and then "A".
            AppendUtf8(out, kReplacement);
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    if (i < bytes.size()) {
        AppendUtf8(out, kReplacement); // an odd trailing byte
    }
    return out;
}

// A missing path or a folder gives nullopt without a log line; only a file that is there but
// cannot be opened or read is logged.
std::optional<std::string> ReadRaw(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Error("cannot open \"{}\" for reading", path);
        return std::nullopt;
    }
    // Read in blocks rather than a character at a time: assets and tables are read whole, often megabytes.
    std::string content;
    char block[1 << 16];
    // The last block is usually short, which makes read fail although gcount is above zero, so
    // both are tested. A file of 100000 bytes arrives as 65536 and then 34464; the next read gets
    // nothing and ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0)
        content.append(block, static_cast<std::size_t>(in.gcount()));
    // Reaching the end sets only the eof and fail bits, so bad is what tells a real read error
    // from a normal finish.
    if (in.bad()) {
        log::Error("reading \"{}\" failed", path);
        return std::nullopt;
    }
    return content;
}

// The target is touched only by the final rename, so a failure at any earlier step leaves the old
// file as it was. Both failure paths after creation remove the temporary file.
bool WriteAtomically(const std::string& path, std::string_view content) {
    static std::atomic<unsigned> counter{0};
    // The process id keeps two processes apart and the counter keeps threads and later calls
    // apart, so writers of the same path do not share a temporary file. It lies in the target's
    // folder because a rename cannot cross filesystems.
    const std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            log::Error("cannot create \"{}\"", temp);
            return false;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Flushing here brings a late error, such as a full disk, into the check below; left to
        // the destructor it would go unseen. The block then closes the file before the rename.
        out.flush();
        if (!out) {
            log::Error("writing \"{}\" failed", temp);
            out.close();
            std::error_code ignored;
            fs::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        log::Error("cannot replace \"{}\": {}", path, ec.message());
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

// Adds the slash only when dir lacks one, and an empty dir adds nothing: "a" and "a/" both give
// "a/x.txt" for x.txt.
std::string JoinListed(const std::string& dir, const fs::path& relative) {
    std::string base = dir;
    if (!base.empty() && base.back() != '/') {
        base.push_back('/');
    }
    return base + relative.generic_string();
}

} // namespace

std::optional<std::string> FileUtil::ReadAllText(const std::string& path) {
    std::optional<std::string> raw = ReadRaw(path);
    if (!raw) {
        return std::nullopt;
    }
    std::string_view bytes = *raw;
    // substr clamps to the length, so an empty or very short file simply fails these comparisons.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        return raw->substr(3);
    }
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        return Utf16ToUtf8(bytes.substr(2), false);
    }
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        return Utf16ToUtf8(bytes.substr(2), true);
    }
    // Without a mark the bytes go back unchanged and unchecked, so the result is UTF-8 only if the
    // file was.
    return raw;
}

bool FileUtil::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAtomically(path, text);
}

bool FileUtil::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Works on the file in place, without the temporary copy WriteAllText uses, so a failure part way
// can leave some of the text in it.
bool FileUtil::AppendAllText(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        log::Error("cannot open \"{}\" for appending", path);
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) {
        log::Error("appending to \"{}\" failed", path);
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> FileUtil::ReadAllBytes(const std::string& path) {
    std::optional<std::string> raw = ReadRaw(path);
    if (!raw) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(raw->begin(), raw->end());
}

bool FileUtil::Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileUtil::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::uintmax_t> FileUtil::FileSize(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return size;
}

bool FileUtil::DeleteFile(const std::string& path) {
    std::error_code ec;
    // Looks at a link itself and not at its target, so a dangling link is still found and deleted.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status)) {
        return true;
    }
    // fs::remove would also take an empty folder, so folders are refused before it is reached.
    if (fs::is_directory(status)) {
        log::Error("cannot delete \"{}\": it is a folder", path);
        return false;
    }
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) {
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    }
    // remove also returns false when the file has vanished since the check; with no error set,
    // that counts as success. It sets ec anew, so a failed permission change matters only if the
    // removal fails too.
    if (!fs::remove(path, ec) && ec) {
        log::Error("cannot delete \"{}\": {}", path, ec.message());
        return false;
    }
    return true;
}

bool FileUtil::CreateDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code checkError;
    // The outcome is judged by whether the folder is there now, not by ec, so a folder that
    // already existed or that another process made meanwhile is a success.
    if (fs::is_directory(path, checkError)) {
        return true;
    }
    log::Error("cannot create the folder \"{}\": {}", path, ec ? ec.message() : "a file is in the way");
    return false;
}

bool FileUtil::CanWriteInto(const std::string& folder, std::string* why) {
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return fail("the folder cannot be created");
    const std::string probe = (fs::path(folder) / (".write-probe-" + std::to_string(::getpid()))).string();
    // The mode lets only the owner use the probe, and O_NOFOLLOW makes the open fail if its name
    // is a link, so no file elsewhere is truncated.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return fail(std::strerror(errno));
    const bool written = ::write(fd, "x", 1) == 1;
    // errno is saved right after each call because the close and unlink that follow may overwrite
    // it. Both run even after a failed write, so the probe does not stay behind.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    const bool removed = ::unlink(probe.c_str()) == 0;
    if (!written) return fail(std::strerror(writeError));
    if (!closed) return fail(std::strerror(closeError));
    if (!removed) return fail(std::string("cannot delete a file: ") + std::strerror(errno));
    return true;
}

bool FileUtil::MatchesPattern(std::string_view name, std::string_view pattern) {
    // Greedy matching with backtracking to the last '*'.
    std::size_t n = 0;
    std::size_t p = 0;
    // The position of the last '*' in the pattern, with starN the place in the name where the text
    // after that '*' is being tried. Earlier stars need no record: giving them the shortest run
    // leaves the most text for the rest.
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Lets the last '*' take one more character and tries again. For "aab" with "*ab", the
            // first try matches "a" and fails on the second "a"; the star then takes one "a" and
            // "ab" matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which match an empty
    // run.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::vector<std::string> FileUtil::ListFilesRecursive(const std::string& dir, std::string_view pattern) {
    std::vector<std::string> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return files;
    }
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    // An error ends the walk, and the files found so far are still returned after it is logged.
    // Links to folders are not entered, but a link to a regular file is listed.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && MatchesPattern(it->path().filename().string(), pattern)) {
            files.push_back(JoinListed(dir, it->path().lexically_relative(dir)));
        }
    }
    if (ec) {
        log::Error("listing \"{}\" failed: {}", dir, ec.message());
    }
    // The order in which a directory is read is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

bool FileUtil::DeleteDirectory(const std::string& dir, const std::set<std::string>& keep) {
    std::error_code ec;
    // With no folder there, nothing is left to delete, so the call succeeds.
    if (!fs::is_directory(dir, ec)) {
        return true;
    }
    bool ok = true;
    for (const std::string& file : ListFilesRecursive(dir)) {
        if (keep.count(file) == 0) {
            // DeleteFile stands first so that it still runs after an earlier failure; swapped, &&
            // would skip all the files after the first one that failed.
            ok = DeleteFile(file) && ok;
        }
    }
    // Folders deepest first, so that emptied parents can go too; a folder with a kept file stays.
    std::vector<fs::path> folders;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // A link to a folder is left out, so its target is not treated as part of this tree.
        if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
            folders.push_back(it->path());
        }
    }
    // More path components means deeper: "a/b/c" has three and goes before "a/b" with two. The
    // folders are gathered before any is removed, so the walk does not run over a changing tree.
    std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    // Added after the sort because dir holds all the others and must go last.
    folders.emplace_back(dir);
    for (const fs::path& folder : folders) {
        std::error_code removeError;
        if (fs::is_empty(folder, removeError)) {
            fs::remove(folder, removeError);
            if (removeError) {
                log::Error("cannot delete the folder \"{}\": {}", folder.string(), removeError.message());
                ok = false;
            }
        } else if (keep.empty()) {
            // Only links or special files are left; remove them with the folder.
            fs::remove_all(folder, removeError);
            // remove_all deletes a link and not what it points to. With a non-empty keep this
            // branch is not taken, since it could delete a kept file.
            ok = ok && !removeError;
        }
    }
    return ok;
}

// One failed entry does not stop the copy; the rest are still tried and the result is false.
bool FileUtil::CopyDirectoryNoOverwrite(const std::string& source, const std::string& target) {
    std::error_code ec;
    if (!fs::is_directory(source, ec)) {
        log::Error("cannot copy \"{}\": not a folder", source);
        return false;
    }
    if (!CreateDirectories(target)) {
        return false;
    }
    bool ok = true;
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        // Rebuilds the path below target: source "a", target "b" and entry "a/x/y.txt" give
        // "b/x/y.txt". The walk visits a folder before its contents, so "b/x" is made first.
        const fs::path destination = fs::path(target) / it->path().lexically_relative(source);
        std::error_code entryError;
        if (it->is_directory(entryError)) {
            ok = CreateDirectories(destination.string()) && ok;
        } else if (it->is_regular_file(entryError) && !fs::exists(destination, entryError)) {
            // skip_existing covers a file that appears between the exists check and the copy: it
            // is kept and is not an error.
            fs::copy_file(it->path(), destination, fs::copy_options::skip_existing, entryError);
            if (entryError) {
                log::Error("cannot copy \"{}\" to \"{}\": {}", it->path().string(), destination.string(),
                           entryError.message());
                ok = false;
            }
        }
    }
    if (ec) {
        log::Error("copying \"{}\" failed: {}", source, ec.message());
        ok = false;
    }
    return ok;
}

} // namespace eng
