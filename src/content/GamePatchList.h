#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/GamePatchInfo.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The reply of "ServerSettingsHandler.GamePatchList": the records in the server's order. Look-ups return the
// first match in that order, or none. The list received at start-up is kept for the process (Current).
class GamePatchList {
public:
    std::vector<std::shared_ptr<GamePatchInfo>> List;

    // The record whose Version is exactly inVersion.
    std::shared_ptr<GamePatchInfo> GetVersionData(std::string_view inVersion) const;
    // The record whose NextVersion is exactly inVersion: the one before it in the chain.
    std::shared_ptr<GamePatchInfo> GetLastVersionData(std::string_view inVersion) const;

    // The list of this start (none until it has arrived, and when the server sent none). Main thread only.
    static std::shared_ptr<GamePatchList> Current();
    static void SetCurrent(std::shared_ptr<GamePatchList> list);
};

ENG_RECORD_DECLARE(GamePatchList)

} // namespace Game
