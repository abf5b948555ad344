// The game server's patch list ("ServerSettingsHandler.GamePatchList") through the mapper, then what start-up and
// the download chain do with it: look-ups by version, the walk back to the chain's first reset record (a chain
// may loop), and the choice between the built-in and the applied version. The input is two version texts, each
// ended by a line break, then the reply. Look-ups must return records of the list whose versions match.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/GamePatchCheck.h"
#include "content/GamePatchControl.h"
#include "content/GamePatchInfo.h"
#include "content/GamePatchList.h"
#include "support/FuzzSupport.h"

namespace {

bool InList(const Game::GamePatchList& list, const std::shared_ptr<Game::GamePatchInfo>& info) {
    for (const auto& entry : list.List)
        if (entry == info) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    gc_fuzz::Cursor input(data, size);
    const std::string builtIn(input.TextUntil('\n'));
    const std::string patch(input.TextUntil('\n'));
    auto reply = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::parse(input.Rest(), nullptr, false));
    if (reply->is_discarded()) return 0;

    const auto list = Game::GamePatchCheck::ReadGamePatchList(nullptr, reply);
    if (!list) {
        (void)Game::GamePatchCheck::ChooseVersion(builtIn, patch, nullptr, true);
        return 0;
    }
    for (const auto& info : list->List) {
        if (!info) continue;
        const auto byVersion = list->GetVersionData(info->Version);
        GC_FUZZ_CHECK(byVersion && byVersion->Version == info->Version);
        const auto before = list->GetLastVersionData(info->Version);
        if (before) GC_FUZZ_CHECK(before->NextVersion == info->Version && InList(*list, before));
        const auto first = Game::GamePatchControl::GetFirstPatchInfo(*list, info);
        GC_FUZZ_CHECK(first && (first == info || (first->PatchReset && InList(*list, first))));
    }
    GC_FUZZ_CHECK(!Game::GamePatchControl::GetFirstPatchInfo(*list, nullptr));
    for (const bool deleteOld : {false, true}) {
        const auto choice = Game::GamePatchCheck::ChooseVersion(builtIn, patch, list.get(), deleteOld);
        GC_FUZZ_CHECK(choice.version == builtIn || choice.version == patch);
        if (choice.deletePatchFolder) GC_FUZZ_CHECK(deleteOld && choice.version == builtIn);
    }
    Game::GamePatchList::SetCurrent(list);
    Game::GamePatchList::SetCurrent(nullptr);
    return 0;
}
