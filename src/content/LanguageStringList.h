#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/Languages.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One translation of a server-configured text: a language code ("ENG", "CHT", ...) and the text.
class LanguageString {
public:
    std::string Lang;
    std::string Value;
};
ENG_RECORD_DECLARE(LanguageString)

// A text that the game server sends with all its translations, in the server's order. Records of other folders
// hold one per translated field and show GetValue(LocalizationText::CurrentLanguage()).
//
// Wire form: {"ValueList": [{"Lang": "ENG", "Value": "..."}, ...]} through the JSON mapper. Compact form (one
// text): "Lang_Value" pieces joined by "-"; it has no escaping, so a "-" or "_" inside a text does not survive a
// round trip.
class LanguageStringList {
public:
    std::vector<LanguageString> ValueList;

    // The text for a language code: the first entry with exactly that code (case matters), else the first "ENG"
    // entry, else the first entry, else the empty text. An empty result means no text was configured.
    std::string GetValue(std::string_view inLanguage) const;
    // The same for a language (its code, e.g. "CHS" for CHS).
    std::string GetValue(Languages inLanguage) const;

    // Replaces the entries with those of a compact text: pieces split at "-", each split at "_"; a piece with at
    // least two parts adds (first, second), further parts are dropped; a piece without "_" adds nothing.
    void SetData(std::string_view inText);
    // The compact form: "Lang_Value" per entry joined by "-"; empty for an empty list.
    std::string GetJson() const;
};
ENG_RECORD_DECLARE(LanguageStringList)

} // namespace Game
