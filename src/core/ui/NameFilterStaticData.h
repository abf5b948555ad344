#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The general banned-word check of the social features, a client service: whether a lower-cased text may be used.
// Its table is not loaded, so the social folder installs the default, which passes every text.
class BannedWordCheck {
public:
    static constexpr std::string_view ServiceName = "BannedWordCheck";
    class Default;

    virtual ~BannedWordCheck() = default;
    virtual bool Passes(std::string_view lowerCasedText) = 0;
};

class BannedWordCheck::Default final : public BannedWordCheck {
public:
    bool Passes(std::string_view) override { return true; }
};

// A row of the name-filter table: a forbidden word or fragment for names that players type. The rows are kept
// process-wide; the design-table registry does not load this table, so the list stays empty unless a caller
// passes its text to InitStaticData.
struct NameFilterStaticData {
    std::string ID;
    std::string Word;

    // Unless `force`, does nothing when rows are loaded; otherwise replaces the rows with the table's (a later
    // row with the same id replaces the earlier one in the map; every row's word is listed, duplicates kept).
    static void InitStaticData(std::string_view text, bool force);
    // True when the name is acceptable: not a listed word exactly (case matters), no blank " ", no listed word
    // (lower-cased, non-empty) inside the lower-cased name, and passed by the general banned-word check (the
    // BannedWordCheck service), which receives the lower-cased name.
    static bool FilterCheck(std::string_view name);
    static const std::vector<std::string>& FilterStringList();
    static std::size_t Count();
    static void Clear();
};
ENG_RECORD(NameFilterStaticData, ENG_FIELD(ID), ENG_FIELD(Word))

} // namespace Game
