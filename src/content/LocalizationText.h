#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "content/Languages.h"
#include "core/TextFormat.h"

namespace Game {

class ClientServices;

// The per-language tables of keyed texts that every screen reads, and the current interface language.
// All operations are static and belong to the main thread. An instance is one parsed line of a text asset.
//
// Text asset format: the first line is a header and is skipped; every further line (ended by LF, CR or CR LF)
// is split at '@': the first piece, untrimmed, is the key; the second, with leading and trailing '^' and '|'
// removed, is the value; further pieces are dropped. A line without '@' is a key with an empty value. A later
// line replaces an earlier one of the same key. A backslash followed by 'n' in a value is kept as written and
// becomes a line break in Get.
class LocalizationText {
public:
    std::string Key;
    std::string Value;

    // Parses one line of a text asset (not the header).
    static LocalizationText ParseLine(std::string_view line);

    // The interface language; CHS until start-up sets it.
    static Languages CurrentLanguage();
    static void SetCurrentLanguage(Languages language);

    // Fills the language's table from its text asset. Without force, does nothing when the language already
    // has a non-empty table; otherwise the table is replaced whole.
    static void InitStaticData(Languages language, std::string_view text, bool force);

    // The text of the key in the current language: empty for the empty key; the key itself when no table is
    // loaded for the current language or it lacks the key; else the value with "\n" pairs as line breaks.
    static std::string Get(std::string_view key);

    // Get(key) used as a composite format ("{0}", "{1:D2}", "{{"; see TextFormat). A text whose holes are
    // malformed or name a missing argument is logged and returned unformatted, so a bad translation never
    // stops the screen that shows it.
    template <class... Args> static std::string GetFormat(std::string_view key, Args&&... args) {
        const FormatArg list[] = {FormatArg(std::forward<Args>(args))..., FormatArg(0)};
        return GetFormatList(key, std::span<const FormatArg>(list, sizeof...(Args)));
    }
    static std::string GetFormatList(std::string_view key, std::span<const FormatArg> args);

    // True when at least one language has a table, even an empty one.
    static bool IsInit();
    static bool IsContainLanguage(Languages language);

    // Makes these tables the toolkit's texts and language (UiTextSource) and the language every request carries
    // (RequestLanguage) on `services`.
    static void Install(ClientServices& services);
    // The first device language that maps to the language ("English" when none does).
    static std::string GetSystemLanguage(Languages language);
};

} // namespace Game
