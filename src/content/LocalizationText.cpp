/*
 * Holds the text tables of the languages and answers key lookups from the table of the current
 * one. InitStaticData parses a language's text line by line into a fresh table and puts it in the
 * store; Get finds the row and expands its line breaks, and GetFormatList fills in arguments on
 * top of Get. Install registers small adapters so that the UI and the requests read the same
 * store. Setting the current language loads nothing: its table must be filled separately.
 */
#include "content/LocalizationText.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "content/LanguageMap.h"
#include "content/StaticTable.h"
#include "core/ClientServices.h"
#include "core/ui/UiText.h"
#include "engine/base/Log.h"
#include "net/http/RequestLanguage.h"

namespace Game {

namespace {

// One language's texts, keyed by their key; a later line of a key replaces the earlier one.
using TextTable = StaticTable<LocalizationText>;

// A new run clears the tables but keeps current, so the chosen language carries over.
struct Store {
    Languages current = Languages::CHS;
    std::unordered_map<Languages, TextTable> tables;
};

// The texts belong to the run: a new run (RunState) starts without any table.
Store& TheStore() {
    static Store store;
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&store, [] { store.tables.clear(); });
    return store;
}

TextTable NewTextTable(Languages language) {
    return TextTable("StaticData/Text/" + std::string(LanguageInfo::Code(language)),
                     [](const LocalizationText& row) { return row.Key; });
}

// Strips marks from both ends and keeps inner ones: "^|Hi^you|" becomes "Hi^you", and a value of
// marks alone becomes empty.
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
        // Turns the two characters backslash and n into one line break. A backslash before
        // anything else, or at the very end, is copied as it is.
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

// "K@^Hi^@note" gives Key "K" and Value "Hi"; whatever follows the second "@" is dropped. A line
// without "@" becomes a key with an empty value, which Get shows as empty text, not as the key.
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
        // An empty table does not count as loaded and is filled again.
        if (it != tables.end() && !it->second.Empty()) {
            return;
        }
    }
    TextTable table = NewTextTable(language);
    std::size_t pos = 0;
    bool header = true;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        const std::size_t lineEnd = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(pos, lineEnd - pos);
        if (end == std::string_view::npos) {
            pos = text.size();
        } else {
            // A carriage return followed by a line feed is one break, so pos moves by 2 and no
            // blank line appears between them; either character alone moves it by 1.
            pos = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        }
        // The first line is dropped unread, so a text without a header line would lose its first
        // entry.
        if (header) {
            header = false;
            continue;
        }
        table.Add(std::make_shared<LocalizationText>(ParseLine(line)));
    }
    // Replaces a table loaded earlier. A text with no entries still stores an empty table, after
    // which IsInit and IsContainLanguage are true.
    tables.insert_or_assign(language, std::move(table));
}

std::string LocalizationText::Get(std::string_view key) {
    if (key.empty()) {
        return {};
    }
    const auto& store = TheStore();
    const auto table = store.tables.find(store.current);
    // No other language is tried when the current one has no table.
    if (table == store.tables.end()) {
        return std::string(key);
    }
    // A missing key is shown as itself, not logged: screens ask for keys that a language may not have yet.
    const auto row = table->second.Find(key);
    if (row == nullptr) {
        return std::string(key);
    }
    return ExpandLineBreaks(row->Value);
}

std::string LocalizationText::GetFormatList(std::string_view key, std::span<const FormatArg> args) {
    std::string format = Get(key);
    std::string error;
    // On a bad format the raw text is returned, placeholders included, so the screen still shows
    // something.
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

std::string LocalizationText::GetSystemLanguage(Languages language) {
    return LanguageMap::DeviceLanguageOf(language);
}

namespace {

// Holds no state and asks the store on each call, so a language change takes effect without
// installing again.
class TextTables final : public UiTextSource {
public:
    std::string Text(std::string_view key) const override { return LocalizationText::Get(key); }
    int Language() const override { return static_cast<int>(LocalizationText::CurrentLanguage()); }
};

class TextLayerLanguage final : public RequestLanguage {
public:
    int LanguageNumber() const override { return static_cast<int>(LocalizationText::CurrentLanguage()); }
};

} // namespace

void LocalizationText::Install(ClientServices& services) {
    // Box captions, tips and toasts read the language texts; every request carries the interface language.
    services.Set<UiTextSource>(std::make_shared<TextTables>());
    services.Set<RequestLanguage>(std::make_shared<TextLayerLanguage>());
}

} // namespace Game
