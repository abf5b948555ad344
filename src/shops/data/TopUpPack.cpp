/*
 * Looks a pack up by scanning the built-in list from the front, so the first of two packs with
 * equal ids wins.
 */
#include "shops/data/TopUpPack.h"

#include <algorithm>

#include "shops/data/TopUpPackList.h"

namespace Game {

const TopUpPack* TopUpPack::Find(std::string_view inID) {
    const auto& packs = TopUpPackList::Instance().Packs;
    const auto found =
        std::find_if(packs.begin(), packs.end(), [inID](const TopUpPack& pack) { return pack.ID == inID; });
    // Points into the list's own vector, so the caller must not delete it.
    return found == packs.end() ? nullptr : &*found;
}

ENG_RECORD_DEFINE(TopUpPack, ENG_FIELD(ID), ENG_FIELD(Gold), ENG_FIELD(Price))

} // namespace Game
