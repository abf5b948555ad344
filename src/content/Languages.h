#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Game {

// The interface language. The number is what is stored under "Language" and sent as "Lang"; the code (the
// enumerator's name) appears in asset names, server texts and text keys.
enum class Languages : int {
    CHT = 0,
    CHS = 1,
    ENG = 2,
    JPN = 3,
    KOR = 4,
    MSA = 5,
    RUS = 6,
    SPA = 7,
    THA = 8,
    VIE = 9,
    FRA = 10,
    DEU = 11,
    IND = 12,
    // Not an interface language: in chat it stands for all languages at once. Has no text asset.
    COMPLEX = 99,
};

// Facts about each language.
class LanguageInfo {
public:
    // Every language in number order, COMPLEX last.
    static std::span<const Languages> All();
    // "CHT" ... "IND", "COMPLEX".
    static std::string_view Code(Languages language);
    static std::optional<Languages> FromCode(std::string_view code);
    // The language of a stored or sent number; nullopt for a number no language has.
    static std::optional<Languages> FromNumber(int number);
    static int Number(Languages language) { return static_cast<int>(language); }
    // The text asset of the language ("StaticData/Text/ENG"), or nullopt for the languages without one
    // (MSA, FRA, DEU, COMPLEX).
    static std::optional<std::string> TextAssetName(Languages language);
    // The column of the localized-image table the language reads: its own for CHT, CHS, ENG, JPN and RUS,
    // ENG for every other language.
    static std::string_view ImageColumn(Languages language);
};

} // namespace Game
