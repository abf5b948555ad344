/*
 * Answers look-ups by walking the list from the front and skipping null records, and keeps the
 * process-wide list in one static pointer that SetCurrent replaces.
 */
#include "content/GamePatchList.h"

namespace Game {

namespace {
std::shared_ptr<GamePatchList>& Stored() {
    static std::shared_ptr<GamePatchList> list;
    return list;
}
} // namespace

std::shared_ptr<GamePatchInfo> GamePatchList::GetVersionData(std::string_view inVersion) const {
    for (const auto& info : List)
        if (info && info->Version == inVersion) return info;
    return nullptr;
}

// With records 1 -> 2 and 2 -> 3, asking for 2 gives the first. An empty inVersion finds the first
// record that ends a chain.
std::shared_ptr<GamePatchInfo> GamePatchList::GetLastVersionData(std::string_view inVersion) const {
    for (const auto& info : List)
        if (info && info->NextVersion == inVersion) return info;
    return nullptr;
}

std::shared_ptr<GamePatchList> GamePatchList::Current() {
    return Stored();
}

void GamePatchList::SetCurrent(std::shared_ptr<GamePatchList> list) {
    Stored() = std::move(list);
}

ENG_RECORD_DEFINE(GamePatchList, ENG_FIELD(List))

} // namespace Game
