/*
 * Masks secret values in log text along two routes: ToLogText works on a parsed JSON message,
 * MaskPlainText scans raw text. Both rely on IsMaskedKey, which combines a fixed list of name
 * fragments with a process-wide key set guarded by one mutex. A key has to be added before a
 * message carrying it is logged, since text already produced is not revisited.
 */
#include "net/socket/LogMask.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"

namespace Net {

namespace {

std::mutex& KeysMutex() {
    static std::mutex mutex;
    return mutex;
}

// std::less<> makes the comparison transparent, so find takes a string_view without building a
// string. Callers hold KeysMutex for as long as they use the returned reference.
std::set<std::string, std::less<>>& Keys() {
    static std::set<std::string, std::less<>> keys{"SessionID"};
    return keys;
}

void MaskInPlace(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            // A masked member loses its whole value, object or array included, so nothing beneath
            // it is walked.
            if (LogMask::IsMaskedKey(it.key()))
                *it = std::string(LogMask::MaskText);
            else
                MaskInPlace(*it);
        }
    } else if (value.is_array()) {
        for (auto& element : value)
            MaskInPlace(element);
    }
}

} // namespace

void LogMask::AddMaskedKey(std::string key) {
    std::lock_guard lock(KeysMutex());
    Keys().insert(std::move(key));
}

bool LogMask::IsMaskedKey(std::string_view key) {
    // The fragments are tried first and need no lock; added keys must match whole and in the same
    // case.
    if (IsSecretName(key)) return true;
    std::lock_guard lock(KeysMutex());
    return Keys().find(key) != Keys().end();
}

bool LogMask::IsSecretName(std::string_view name) {
    static constexpr std::string_view kParts[] = {"session", "token",    "password",         "passwd",
                                                  "secret",  "deviceid", "uniqueidentifier", "udid"};
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (std::string_view part : kParts) {
        // Only the name's characters are lowered, so the fragments have to stay lower case:
        // "deviceUniqueIdentifier" matches through "uniqueidentifier".
        const auto found = std::search(name.begin(), name.end(), part.begin(), part.end(),
                                       [&](char a, char b) { return lower(a) == b; });
        if (found != name.end()) return true;
    }
    return false;
}

std::string LogMask::MaskPlainText(std::string_view text) {
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isWord(text[i])) {
            out += text[i++];
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWord(text[end]))
            ++end;
        out.append(text.substr(i, end - i));
        const std::string_view word = text.substr(i, end - i);
        i = end;
        if (!IsMaskedKey(word)) continue;
        // name ["'] [blanks] (':' | '=') [blanks] value
        std::size_t at = i;
        if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
        while (at < text.size() && isBlank(text[at]))
            ++at;
        // Without a separator the word names no value; i still stands at its end, so the main loop
        // copies what follows unchanged.
        if (at >= text.size() || (text[at] != ':' && text[at] != '=')) continue;
        ++at;
        while (at < text.size() && isBlank(text[at]))
            ++at;
        out.append(text.substr(i, at - i));
        std::size_t valueEnd = at;
        if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
            const char quote = text[at];
            out += quote;
            valueEnd = at + 1;
            // A backslash skips the character after it, so an escaped quote does not end the
            // value: Token: "a\"b" becomes Token: "***". That skip can step past the end of a cut
            // text, hence the min below.
            while (valueEnd < text.size() && text[valueEnd] != quote)
                valueEnd += text[valueEnd] == '\\' ? 2 : 1;
            out.append(MaskText);
            if (valueEnd < text.size()) out += quote;
            i = std::min(valueEnd + 1, text.size());
            continue;
        }
        static constexpr std::string_view kStops = " \t\r\n,;&}]";
        // The stop character is left for the main loop to copy: token=abc&x=1 gives token=***&x=1.
        while (valueEnd < text.size() && kStops.find(text[valueEnd]) == std::string_view::npos)
            ++valueEnd;
        out.append(MaskText);
        i = valueEnd;
    }
    return out;
}

std::string LogMask::ToLogText(const nlohmann::ordered_json& message, std::size_t maxLength) {
    // Copying, masking and dumping recurse once per level: a message nested deeper is not shown.
    if (eng::reflect::JsonDepth::Exceeds(message)) {
        eng::log::Error("LogMask: a message nests deeper than {} levels; it is not shown",
                        eng::reflect::JsonDepth::MaxDepth);
        return std::string(TooDeepText);
    }
    nlohmann::ordered_json copy = message;
    MaskInPlace(copy);
    // The replace handler substitutes invalid UTF-8, where the default handler would throw.
    std::string text = copy.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    // The limit counts bytes and leaves out the dots: 2000 bytes with a limit of 1024 come out as
    // 1027.
    if (text.size() > maxLength) {
        text.resize(maxLength);
        text += "...";
    }
    return text;
}

} // namespace Net
