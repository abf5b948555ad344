/*
 * Turns paths as written into the one key form used for assets, and lists the file extensions for
 * each kind. Normalize unifies the separators first, since its later checks and the splitting look
 * only for '/'.
 */
#include "engine/assets/AssetPath.h"

#include <array>

#include "engine/base/Log.h"

namespace eng {

namespace {
constexpr std::array<std::string_view, 3> kTextExtensions{".txt", ".csv", ".bytes"};
constexpr std::array<std::string_view, 1> kDocumentExtensions{".json"};
} // namespace

std::optional<std::string> AssetPath::Normalize(std::string_view path) {
    std::string text(path);
    for (char& c : text)
        if (c == '\\') c = '/';
    if (text.find('\0') != std::string::npos) {
        log::Error("asset path refused: it holds a NUL character");
        return std::nullopt;
    }
    // Any second character ':' counts, so the drive-relative "C:x" is refused as well as "C:/x".
    const bool driveLetter = text.size() >= 2 && text[1] == ':';
    if (!text.empty() && (text[0] == '/' || driveLetter)) {
        log::Error("asset path \"{}\" refused: absolute paths are not allowed", text);
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // With <= an empty text or a trailing '/' gives one last empty part, which is skipped; start
    // then passes the size and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        std::string_view part(text.data() + start, end - start);
        if (part == "..") {
            log::Error("asset path \"{}\" refused: \"..\" is not allowed", text);
            return std::nullopt;
        }
        // For example ".\UI//MessageBox/" splits into ".", "UI", "", "MessageBox" and "", and
        // leaves "UI/MessageBox".
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    if (out.empty()) {
        log::Error("asset path \"{}\" refused: it names no asset", text);
        return std::nullopt;
    }
    return out;
}

// The result views the caller's characters, so it must not outlive them.
std::string_view AssetPath::FileName(std::string_view key) {
    std::size_t slash = key.rfind('/');
    return slash == std::string_view::npos ? key : key.substr(slash + 1);
}

std::span<const std::string_view> AssetPath::TextExtensions() {
    return kTextExtensions;
}
std::span<const std::string_view> AssetPath::DocumentExtensions() {
    return kDocumentExtensions;
}

} // namespace eng
