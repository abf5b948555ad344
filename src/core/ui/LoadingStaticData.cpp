/*
 * Keeps the loading-picture rows in one table shared by the whole program and answers path lookups
 * from it. InitStaticData has to fill it first; until then, and whenever nothing matches, both
 * lookups give an empty path.
 */
#include "core/ui/LoadingStaticData.h"

#include <map>

#include "character/TableRowReader.h"
#include "core/MathHelper.h"
#include "core/VersionControlManager.h"

namespace Game {

namespace {

struct Table {
    std::vector<std::shared_ptr<LoadingStaticData>> rows; // table order
    // Maps an ID to its position in rows, so the two must change together. The transparent
    // comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::size_t, std::less<>> index;
};

Table& Data() {
    static Table table;
    return table;
}

} // namespace

const std::vector<std::string>& LoadingStaticData::VersionControlList() const {
    // Split on the first call and cached, so a later change to VersionControl is not picked up.
    if (!listBuilt_) {
        listBuilt_ = true;
        std::string_view rest = VersionControl;
        // "A-B" gives A and B, and "A-" gives A and an empty entry. Text without a dash becomes
        // one entry, so the result is never an empty list.
        while (true) {
            const auto dash = rest.find('-');
            versionControlList_.emplace_back(rest.substr(0, dash));
            if (dash == std::string_view::npos) break;
            rest.remove_prefix(dash + 1);
        }
    }
    return versionControlList_;
}

void LoadingStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    Table& table = Data();
    // A filled table is kept unless the reload is forced; a forced one replaces every row.
    if (!IsFouce && !table.rows.empty()) return;
    table.rows.clear();
    table.index.clear();
    for (auto& row : TableRowReader::Read<LoadingStaticData>(inDataText)) {
        if (auto it = table.index.find(row->ID); it != table.index.end()) {
            // A repeated ID takes over the earlier row's position: A, B, A leaves two rows, the
            // later A first.
            table.rows[it->second] = row;
        } else {
            table.index.emplace(row->ID, table.rows.size());
            table.rows.push_back(row);
        }
    }
}

std::string LoadingStaticData::GetPrefabPath(std::string_view inID) {
    const Table& table = Data();
    auto it = table.index.find(inID);
    return it == table.index.end() ? std::string() : table.rows[it->second]->PrefabPath;
}

std::string LoadingStaticData::GetRandomPrefabPath(std::string_view inVersionInfo) {
    const Table& table = Data();
    std::vector<const std::string*> eligible;
    for (const auto& row : table.rows) {
        if (VersionControlManager::IsVersionActive(inVersionInfo,
                                                   std::span<const std::string>(row->VersionControlList())))
            eligible.push_back(&row->PrefabPath);
    }
    // Checked before the draw, since an empty list has no element to index.
    if (eligible.empty()) return {};
    return *eligible[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(eligible.size())))];
}

std::size_t LoadingStaticData::Count() {
    return Data().rows.size();
}

void LoadingStaticData::Clear() {
    Data().rows.clear();
    Data().index.clear();
}

} // namespace Game
