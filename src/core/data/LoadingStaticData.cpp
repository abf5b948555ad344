/*
 * Keeps the loading-picture rows and picks one at random for a set of version switches.
 * InitStaticData fills the shared table, and GetRandomPrefabPath then asks VersionControlManager
 * about each row's split switch list. That list is built on the row itself the first time it is
 * needed.
 */
#include "core/data/LoadingStaticData.h"

#include <map>

#include "content/StaticTable.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "core/VersionControlManager.h"

namespace Game {

namespace {

using Table = StaticTable<LoadingStaticData>;

Table& LoadingTable() {
    static Table table("StaticData/Loading");
    return table;
}

} // namespace

const std::vector<std::string>& LoadingStaticData::VersionControlList() const {
    // The split is cached, so a change to VersionControl after the first call does not reach the
    // list.
    if (!listBuilt_) {
        listBuilt_ = true;
        std::string_view rest = VersionControl;
        while (true) {
            const auto dash = rest.find('-');
            // For "12-7" the first pass adds "12" and leaves "7"; the second finds no dash, adds
            // the whole rest and stops. A trailing dash, as in "12-", adds an empty last entry.
            versionControlList_.emplace_back(rest.substr(0, dash));
            if (dash == std::string_view::npos) break;
            rest.remove_prefix(dash + 1);
        }
    }
    return versionControlList_;
}

void LoadingStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    LoadingTable().Fill(inDataText, IsFouce);
}

std::string LoadingStaticData::GetPrefabPath(std::string_view inID) {
    const auto row = LoadingTable().Get(inID);
    return row ? row->PrefabPath : std::string();
}

std::string LoadingStaticData::GetRandomPrefabPath(std::string_view inVersionInfo) {
    const Table& table = LoadingTable();
    // Pointers avoid copying each path; they stay valid because the table is not changed during
    // the call.
    std::vector<const std::string*> eligible;
    for (const auto& row : table.Rows()) {
        if (VersionControlManager::IsVersionActive(inVersionInfo,
                                                   std::span<const std::string>(row->VersionControlList())))
            eligible.push_back(&row->PrefabPath);
    }
    if (eligible.empty()) return {};
    // The index must stay below the size, so this relies on RandomInt excluding its upper bound.
    return *eligible[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(eligible.size())))];
}

std::size_t LoadingStaticData::Count() {
    return LoadingTable().Size();
}

void LoadingStaticData::Clear() {
    LoadingTable().Clear();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kLoadingStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &LoadingStaticData::Clear);
} // namespace

ENG_RECORD_DEFINE(LoadingStaticData, ENG_FIELD(ID), ENG_FIELD(PrefabPath), ENG_FIELD(VersionControl))

} // namespace Game
