#include "content/LocalizationText.h"

#include <string>
#include <unordered_map>

#include "content/LanguageMap.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using TextTable = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

struct Store {
    Languages current = Languages::CHS;
    std::unordered_map<Languages, TextTable> tables;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::string_view TrimValue(std::string_view value) {
    const auto isMark = [](char c) { return c == '^' || c == '|'; };
    while (!value.empty() && isMark(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && isMark(value.back())) {
        value.remove_suffix(1);
    }
    return value;
}

std::string ExpandLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

} // namespace

LocalizationText LocalizationText::ParseLine(std::string_view line) {
    LocalizationText entry;
    const auto first = line.find('@');
    if (first == std::string_view::npos) {
        entry.Key = std::string(line);
        return entry;
    }
    entry.Key = std::string(line.substr(0, first));
    std::string_view rest = line.substr(first + 1);
    if (const auto second = rest.find('@'); second != std::string_view::npos) {
        rest = rest.substr(0, second);
    }
    entry.Value = std::string(TrimValue(rest));
    return entry;
}

Languages LocalizationText::CurrentLanguage() {
    return TheStore().current;
}

void LocalizationText::SetCurrentLanguage(Languages language) {
    TheStore().current = language;
}

void LocalizationText::InitStaticData(Languages language, std::string_view text, bool force) {
    auto& tables = TheStore().tables;
    if (!force) {
        const auto it = tables.find(language);
        if (it != tables.end() && !it->second.empty()) {
            return;
        }
    }
    TextTable table;
    std::size_t pos = 0;
    bool header = true;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        const std::size_t lineEnd = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(pos, lineEnd - pos);
        if (end == std::string_view::npos) {
            pos = text.size();
        } else {
            pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        }
        if (header) {
            header = false;
            continue;
        }
        auto entry = ParseLine(line);
        table.insert_or_assign(std::move(entry.Key), std::move(entry.Value));
    }
    tables.insert_or_assign(language, std::move(table));
}

std::string LocalizationText::Get(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    const auto& store = TheStore();
    const auto table = store.tables.find(store.current);
    if (table == store.tables.end()) {
        return std::string(key);
    }
    const auto it = table->second.find(key);
    if (it == table->second.end()) {
        return std::string(key);
    }
    return ExpandLineBreaks(it->second);
}

std::string LocalizationText::GetFormatList(std::string_view key, std::span<const FormatArg> args) {
    std::string format = Get(key);
    std::string error;
    if (auto text = TextFormat::TryFormat(format, args, &error)) {
        return std::move(*text);
    }
    eng::log::Error("LocalizationText.GetFormat: text of \"{}\" in {} is not a valid format ({}): {}", key,
                    LanguageInfo::Code(CurrentLanguage()), error, format);
    return format;
}

bool LocalizationText::IsInit() {
    return !TheStore().tables.empty();
}

bool LocalizationText::IsContainLanguage(Languages language) {
    return TheStore().tables.contains(language);
}

void LocalizationText::ResetAll() {
    TheStore().tables.clear();
}

std::string LocalizationText::GetSystemLanguage(Languages language) {
    return LanguageMap::DeviceLanguageOf(language);
}

} // namespace Game
