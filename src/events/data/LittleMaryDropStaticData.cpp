/*
 * Keeps the drop table in one store shared by the static methods: the rows filed by group, and
 * beside them the group ids in first-seen order. InitStaticData fills both in one pass, and until
 * then the list readers return empty lists.
 */
#include "events/data/LittleMaryDropStaticData.h"

#include <algorithm>

#include "content/RowGroups.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

struct Groups {
    RowGroups<LittleMaryDropStaticData> rows;
    std::vector<std::string> order;
};

Groups& Held() {
    static Groups groups;
    return groups;
}

} // namespace

std::shared_ptr<ItemStaticData> LittleMaryDropStaticData::GetItemStaticData() const {
    return Game::ItemStaticData::GetStaticData(ItemID);
}

void LittleMaryDropStaticData::InitStaticData(std::string_view text, bool force) {
    Groups& held = Held();
    if (!held.rows.Empty() && !force) return;
    held.order.clear();
    // The returned group is the key the row is filed under; the id is noted only on first sight,
    // so rows of groups 2, 1, 2 give the order 2, 1.
    held.rows.Fill(text, [&](const LittleMaryDropStaticData& row) {
        if (std::find(held.order.begin(), held.order.end(), row.Group) == held.order.end())
            held.order.push_back(row.Group);
        return row.Group;
    });
}

std::vector<std::string> LittleMaryDropStaticData::DropIDList() {
    Groups& held = Held();
    // The order list outlives a new run's clearing of the groups; only ids still held count.
    std::vector<std::string> ids;
    for (const auto& id : held.order)
        if (held.rows.Find(id)) ids.push_back(id);
    return ids;
}

LittleMaryDropStaticData::Rows LittleMaryDropStaticData::GetDropDataList(std::string_view group) {
    // The caller gets its own list, but the rows in it are shared with the store, so changing one
    // changes it for every reader.
    const auto* rows = Held().rows.Find(std::string(group));
    return rows ? *rows : Rows{};
}

ENG_RECORD_DEFINE(LittleMaryDropStaticData, ENG_FIELD(Group), ENG_FIELD(ItemID), ENG_FIELD(Tag), ENG_FIELD(Info),
                  ENG_FIELD(Count))

} // namespace Game
