#include "guilds/data/GuildQuestStaticData.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "engine/base/Random.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildQuestStaticData, ENG_FIELD(ID), ENG_FIELD(ItemID), ENG_FIELD(Tags), ENG_FIELD(Count),
                  ENG_FIELD(DropID), ENG_FIELD(Name), ENG_FIELD(Description), ENG_FIELD(Icon), ENG_FIELD(Level),
                  ENG_FIELD(AccountMaxLevel), ENG_FIELD(AccountMinLevel))

namespace {
using RowPtr = std::shared_ptr<GuildQuestStaticData>;
using GroupList = std::vector<std::pair<int, std::vector<RowPtr>>>;

std::unordered_map<int, RowPtr>& Map() {
    static std::unordered_map<int, RowPtr> rows;
    return rows;
}
GroupList& GroupsOf() {
    static GroupList groups;
    return groups;
}
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kGuildQuestEndsWithTheRun = RunState::AtNewRun(nullptr, &GuildQuestStaticData::Clear);
} // namespace

void GuildQuestStaticData::InitStaticData(std::string_view text, bool force) {
    if (!Map().empty() && !force) return;
    Clear();
    for (auto& row : DataTable::View(text).CreateDataObjectByTable<GuildQuestStaticData>()) {
        if (!row) continue;
        Map()[row->ID] = row;
        auto& groups = GroupsOf();
        const int level = row->Level;
        auto group = std::find_if(groups.begin(), groups.end(), [level](const auto& g) { return g.first == level; });
        if (group == groups.end()) {
            groups.emplace_back(level, std::vector<RowPtr>{});
            group = std::prev(groups.end());
        }
        group->second.push_back(std::move(row));
    }
}

void GuildQuestStaticData::Clear() {
    Map().clear();
    GroupsOf().clear();
}

std::shared_ptr<GuildQuestStaticData> GuildQuestStaticData::GetStaticData(int id) {
    const auto it = Map().find(id);
    return it == Map().end() ? nullptr : it->second;
}

const GroupList& GuildQuestStaticData::Groups() {
    return GroupsOf();
}

std::vector<RowPtr> GuildQuestStaticData::GetGuildQuestStaticData(const BaseBitData& open) {
    std::vector<RowPtr> rows;
    for (const auto& [id, row] : Map())
        if (open.IsContainIndex(id)) rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](const RowPtr& a, const RowPtr& b) { return a->Level < b->Level; });
    return rows;
}

BaseBitData GuildQuestStaticData::GetRandomQuestBitData(int accountLevel) {
    return GetRandomQuestBitData(accountLevel, [] { return MathHelper::Generator().Value(); });
}

BaseBitData GuildQuestStaticData::GetRandomQuestBitData(int accountLevel, const Draw& draw) {
    BaseBitData bits;
    for (const auto& group : GroupsOf()) {
        std::vector<RowPtr> eligible;
        for (const auto& row : group.second)
            if (row->AccountMinLevel <= accountLevel && accountLevel <= row->AccountMaxLevel) eligible.push_back(row);
        const int n = static_cast<int>(eligible.size());
        int picked = 0;
        for (int k = 0; k < n && picked < LevelCount; ++k) {
            const float r = draw();
            if (r <= static_cast<float>(LevelCount - picked) / static_cast<float>(n - k)) {
                bits.SetIndex(eligible[static_cast<std::size_t>(k)]->ID);
                ++picked;
            }
        }
    }
    return bits;
}

std::string GuildQuestStaticData::NameText() const {
    return LocalizationText::Get(Name);
}

std::string GuildQuestStaticData::DescriptionText() const {
    return LocalizationText::Get(Description);
}

bool GuildQuestStaticData::CheckQuest(const ItemList& items) const {
    if (!ItemID.empty() && items.size() == 1) {
        const auto& item = items.front();
        return item && item->_StaticID == ItemID && item->Count >= Count;
    }
    if (static_cast<int>(items.size()) < Count) return false;
    const auto query = DropMainStaticData::GetTagsByString(Tags);
    return std::all_of(items.begin(), items.end(), [&query](const std::shared_ptr<ItemData>& item) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        return row && row->CheckTags(query);
    });
}

std::map<std::string, int> GuildQuestStaticData::GetCostItemMap(const ItemList& items) const {
    std::map<std::string, int> costs;
    if (!ItemID.empty() && items.size() == 1) {
        if (items.front()) costs[items.front()->_id] = Count;
        return costs;
    }
    for (const auto& item : items)
        if (item) costs[item->_id] = 1;
    return costs;
}

} // namespace Game
