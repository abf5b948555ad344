/*
 * Picks one translation from a list and converts the list to and from a compact one-line text.
 * Lookups scan in list order, so the order of the entries decides between duplicates and supplies
 * the last fallback. SetData and GetJson are opposite directions of the same form.
 */
#include "content/LanguageStringList.h"

namespace Game {

namespace {

constexpr std::string_view kFallbackCode = "ENG";

// The pointer points into the list and is valid until the list changes.
const LanguageString* FirstWithCode(const std::vector<LanguageString>& list, std::string_view code) {
    for (const auto& entry : list) {
        if (entry.Lang == code) {
            return &entry;
        }
    }
    return nullptr;
}

// Splits at every occurrence of the separator; empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace

std::string LanguageStringList::GetValue(std::string_view inLanguage) const {
    // A matching entry with an empty Value is returned as it is; the fallbacks apply when the code
    // is absent.
    if (const auto* exact = FirstWithCode(ValueList, inLanguage)) {
        return exact->Value;
    }
    if (const auto* english = FirstWithCode(ValueList, kFallbackCode)) {
        return english->Value;
    }
    return ValueList.empty() ? std::string() : ValueList.front().Value;
}

std::string LanguageStringList::GetValue(Languages inLanguage) const {
    return GetValue(LanguageInfo::Code(inLanguage));
}

void LanguageStringList::SetData(std::string_view inText) {
    ValueList.clear();
    // "ENG_Hi-CHT_Yo_x-foo" gives (ENG, Hi) and (CHT, Yo): x is a third part and foo has no "_".
    // An empty text is one empty piece and leaves the list empty.
    for (std::string_view piece : Split(inText, '-')) {
        const auto parts = Split(piece, '_');
        if (parts.size() < 2) {
            continue;
        }
        ValueList.push_back(LanguageString{std::string(parts[0]), std::string(parts[1])});
    }
}

std::string LanguageStringList::GetJson() const {
    std::string out;
    for (std::size_t i = 0; i < ValueList.size(); ++i) {
        if (i > 0) {
            out += '-';
        }
        out += ValueList[i].Lang;
        out += '_';
        out += ValueList[i].Value;
    }
    return out;
}

ENG_RECORD_DEFINE(LanguageString, ENG_FIELD(Lang), ENG_FIELD(Value))
ENG_RECORD_DEFINE(LanguageStringList, ENG_FIELD(ValueList))

} // namespace Game
