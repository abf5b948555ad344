#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Small file and folder helpers on std::filesystem. None of them throws: failures are logged and reported
// through the return value (false or std::nullopt).
class FileUtil {
public:
    FileUtil() = delete;

    // The whole file as UTF-8. A UTF-8 byte-order mark is dropped; text with a UTF-16 mark (either byte order)
    // is converted to UTF-8. nullopt when the file cannot be read. Bad UTF-16 units become U+FFFD.
    static std::optional<std::string> ReadAllText(const std::string& path);
    // Writes text as is (UTF-8, no byte-order mark), creating or replacing the file. The content goes to a
    // temporary file beside the target first and is renamed over it, so readers never see half a file.
    // The folder must exist.
    static bool WriteAllText(const std::string& path, std::string_view text);
    static bool WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // Appends and flushes; creates the file when missing.
    static bool AppendAllText(const std::string& path, std::string_view text);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);

    // A regular file (or a link to one) exists at path.
    static bool Exists(const std::string& path);
    static bool DirectoryExists(const std::string& path);
    static std::optional<std::uintmax_t> FileSize(const std::string& path);
    // Deletes a file, clearing a read-only mark first. True when no file is left (also when there was none).
    static bool DeleteFile(const std::string& path);
    // Creates the folder and any missing parents. True when the folder exists afterwards.
    static bool CreateDirectories(const std::string& path);
    // True when a file can be created, written and deleted in the folder (created first when missing): a small
    // probe file is written and removed. The reason is in *why when false.
    static bool CanWriteInto(const std::string& folder, std::string* why = nullptr);

    // Every file below dir whose name matches pattern ('*' any run, '?' one character, case-sensitive),
    // sorted. Each path is spelled as dir exactly as given, '/', then the path relative to dir with '/'
    // separators (dir "a/" gives "a/x.txt", not "a//x.txt"). Empty when dir does not exist.
    static std::vector<std::string> ListFilesRecursive(const std::string& dir, std::string_view pattern = "*");
    // Deletes everything below dir and dir itself, except the files whose ListFilesRecursive spelling is in
    // keep; folders still holding a kept file stay. True when everything not kept is gone.
    static bool DeleteDirectory(const std::string& dir, const std::set<std::string>& keep = {});
    // Copies the files of source into target recursively, creating folders as needed and leaving files that
    // already exist in target untouched. True when every missing file was copied.
    static bool CopyDirectoryNoOverwrite(const std::string& source, const std::string& target);

    // Wildcard match of a whole name: '*' matches any run of characters, '?' exactly one.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
};

} // namespace eng
