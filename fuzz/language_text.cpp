// The language texts: a text asset ("StaticData/Text/<code>", header line then "key@value" lines) loaded for a
// language, every key read back plain and as a format with arguments of each kind; and a server text's compact
// form ("Lang_Value" pieces joined by "-"). The first input byte picks the language. Checks: each key of the
// asset reads as its last line's value (line breaks expanded), and the compact form reads back to the same list.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "content/LanguageMap.h"
#include "content/LanguageStringList.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "core/RunState.h"
#include "support/FuzzSupport.h"

namespace {

std::string Expanded(std::string_view value) {
    std::string out;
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    gc_fuzz::Cursor input(data, size);
    const auto all = Game::LanguageInfo::All();
    const Game::Languages language = all[input.Byte() % all.size()];
    const std::string_view text = input.Rest();

    Game::RunState::NewRun(); // a new run: no texts, no short keys
    Game::LocalizationText::SetCurrentLanguage(language);
    Game::LocalizationText::InitStaticData(language, text, false);
    GC_FUZZ_CHECK(Game::LocalizationText::IsContainLanguage(language));

    // The same lines cut by hand: the last line of a key wins.
    std::map<std::string, std::string> expected;
    std::size_t pos = 0;
    bool header = true;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        const std::size_t lineEnd = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(pos, lineEnd - pos);
        const bool crlf =
            end != std::string_view::npos && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        pos = end == std::string_view::npos ? text.size() : end + (crlf ? 2 : 1);
        if (header) {
            header = false;
            continue;
        }
        auto entry = Game::LocalizationText::ParseLine(line);
        expected[entry.Key] = entry.Value;
    }
    for (const auto& [key, value] : expected) {
        const std::string got = Game::LocalizationText::Get(key);
        if (key.empty()) {
            GC_FUZZ_CHECK(got.empty());
            continue;
        }
        GC_FUZZ_CHECK(got == Expanded(value));
        (void)Game::LocalizationText::GetFormat(key, 7, -2.5f, 0.125, "text", true, std::int64_t{1} << 40);
        (void)Game::LocalizationText::GetFormat(key);
    }
    // Without force, a non-empty table is kept.
    if (!expected.empty()) {
        Game::LocalizationText::InitStaticData(language, "header\nother@value", false);
        for (const auto& [key, value] : expected)
            if (!key.empty()) GC_FUZZ_CHECK(Game::LocalizationText::Get(key) == Expanded(value));
    }

    Game::LanguageStringList list;
    list.SetData(text);
    Game::LanguageStringList again;
    again.SetData(list.GetJson());
    GC_FUZZ_CHECK(again.ValueList.size() == list.ValueList.size());
    for (std::size_t i = 0; i < list.ValueList.size(); ++i) {
        GC_FUZZ_CHECK(again.ValueList[i].Lang == list.ValueList[i].Lang);
        GC_FUZZ_CHECK(again.ValueList[i].Value == list.ValueList[i].Value);
    }
    (void)list.GetValue(language);
    for (const auto& entry : list.ValueList) {
        const auto code = Game::LanguageInfo::FromCode(entry.Lang);
        if (code) GC_FUZZ_CHECK(Game::LanguageInfo::Code(*code) == entry.Lang);
        std::size_t first = 0;
        while (list.ValueList[first].Lang != entry.Lang)
            ++first;
        GC_FUZZ_CHECK(list.GetValue(entry.Lang) == list.ValueList[first].Value);
        (void)Game::LanguageMap::FromDeviceLanguage(entry.Value);
    }
    Game::RunState::NewRun(); // a new run: no texts, no short keys
    return 0;
}
