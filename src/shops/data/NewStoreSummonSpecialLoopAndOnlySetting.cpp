/*
 * Splits the two id lists afresh on each call and answers membership in Only by comparing whole
 * ids.
 */
#include "shops/data/NewStoreSummonSpecialLoopAndOnlySetting.h"

#include <algorithm>

#include "content/DataTable.h"

namespace Game {
namespace {

std::optional<std::vector<std::string>> SplitOrNone(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return DataTable::SplitList(text);
}

} // namespace

std::optional<std::vector<std::string>> NewStoreSummonSpecialLoopAndOnlySetting::LoopList() const {
    return SplitOrNone(Loop);
}

std::optional<std::vector<std::string>> NewStoreSummonSpecialLoopAndOnlySetting::OnlyList() const {
    return SplitOrNone(Only);
}

bool NewStoreSummonSpecialLoopAndOnlySetting::IsOnly(const std::string& inStoreID) const {
    const auto only = OnlyList();
    // An absent list answers false before it is dereferenced. With Only "a-b", the id "a" matches
    // but "a-b" does not.
    return only && std::find(only->begin(), only->end(), inStoreID) != only->end();
}

ENG_RECORD_DEFINE(NewStoreSummonSpecialLoopAndOnlySetting, ENG_FIELD(_id), ENG_FIELD(Loop), ENG_FIELD(Only))

} // namespace Game
