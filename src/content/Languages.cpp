/*
 * Answers questions about a language from one constant table, with a linear scan by enumerator,
 * code or number. Lookups that find no row return nullopt, an empty code or the ENG image column,
 * so a number cast to the enum unchecked still gets a defined answer. The returned views point at
 * string literals and stay valid for the whole run.
 */
#include "content/Languages.h"

#include <array>

namespace Game {

namespace {

struct LanguageRow {
    Languages language;
    std::string_view code;
    bool hasText;
    std::string_view imageColumn;
};

// A new language needs a row here, an entry in kAll and both array sizes raised. A size raised
// without its row leaves a zeroed row, which reads as CHT with an empty code, and FromCode("")
// would then find it.
constexpr std::array<LanguageRow, 14> kLanguages{{
    {Languages::CHT, "CHT", true, "CHT"},
    {Languages::CHS, "CHS", true, "CHS"},
    {Languages::ENG, "ENG", true, "ENG"},
    {Languages::JPN, "JPN", true, "JPN"},
    {Languages::KOR, "KOR", true, "ENG"},
    {Languages::MSA, "MSA", false, "ENG"},
    {Languages::RUS, "RUS", true, "RUS"},
    {Languages::SPA, "SPA", true, "ENG"},
    {Languages::THA, "THA", true, "ENG"},
    {Languages::VIE, "VIE", true, "ENG"},
    {Languages::FRA, "FRA", false, "ENG"},
    {Languages::DEU, "DEU", false, "ENG"},
    {Languages::IND, "IND", true, "ENG"},
    {Languages::COMPLEX, "COMPLEX", false, "ENG"},
}};

constexpr std::array<Languages, 14> kAll{
    Languages::CHT, Languages::CHS, Languages::ENG, Languages::JPN, Languages::KOR, Languages::MSA, Languages::RUS,
    Languages::SPA, Languages::THA, Languages::VIE, Languages::FRA, Languages::DEU, Languages::IND, Languages::COMPLEX};

const LanguageRow* Find(Languages language) {
    for (const auto& row : kLanguages) {
        if (row.language == language) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

std::span<const Languages> LanguageInfo::All() {
    return kAll;
}

std::string_view LanguageInfo::Code(Languages language) {
    const auto* row = Find(language);
    return row ? row->code : std::string_view{};
}

std::optional<Languages> LanguageInfo::FromCode(std::string_view code) {
    for (const auto& row : kLanguages) {
        if (row.code == code) {
            return row.language;
        }
    }
    return std::nullopt;
}

// The numbers have a gap: 13 gives nullopt, but 99 gives COMPLEX, so a caller that wants an
// interface language must rule that one out.
std::optional<Languages> LanguageInfo::FromNumber(int number) {
    for (const auto& row : kLanguages) {
        if (static_cast<int>(row.language) == number) {
            return row.language;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LanguageInfo::TextAssetName(Languages language) {
    const auto* row = Find(language);
    if (!row || !row->hasText) {
        return std::nullopt;
    }
    return "StaticData/Text/" + std::string(row->code);
}

std::string_view LanguageInfo::ImageColumn(Languages language) {
    const auto* row = Find(language);
    return row ? row->imageColumn : std::string_view{"ENG"};
}

} // namespace Game
