/*
 * Shows a set of rewards in fixed slots and, when set, in an item list. Both SetData overloads
 * only replace DropItems and call Refresh, which does the drawing. The slots take the filtered
 * result of DisplayOrder, while the item list takes DropItems as it is.
 */
#include "core/widgets/RewardUIItem.h"

#include <algorithm>

#include "core/ClientServices.h"
#include "core/widgets/IconAsyncControl.h"
#include "core/widgets/WidgetServices.h"

namespace Game {

namespace {

// Either target may be null and is then skipped; an id without an icon path leaves the icon
// unchanged.
void ShowReward(eng::ui::Image* icon, eng::ui::Text* count, const std::pair<std::string, int>& reward) {
    if (icon) {
        if (const auto path = ClientServices::Current().Get<ItemGridBinding>().IconPath(reward.first)) {
            IconAsyncControl::LoadIcon(*path, icon);
        }
    }
    if (count) count->text = std::to_string(reward.second);
}

} // namespace

std::vector<std::pair<std::string, int>> RewardUIItem::DisplayOrder(const std::map<std::string, int>& inItems) {
    std::vector<std::pair<std::string, int>> out;
    const ItemGridBinding& items = ClientServices::Current().Get<ItemGridBinding>();
    for (const auto& [id, count] : inItems) {
        // Having an icon path is the test for a known item. With known ids, counts of 2 for "11",
        // 1 for "2" and 0 for "5" give "11" and then "2".
        if (count >= 1 && items.IconPath(id)) out.emplace_back(id, count);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

void RewardUIItem::SetData(const std::string& inDropID) {
    const ItemDropPreview& drops = ClientServices::Current().Get<ItemDropPreview>();
    DropItems = drops.Drops(inDropID, drops.VersionInfo());
    Refresh();
}

void RewardUIItem::SetData(const std::map<std::string, int>& inReward) {
    DropItems = inReward;
    Refresh();
}

void RewardUIItem::Refresh() {
    const auto rewards = DisplayOrder(DropItems);
    if (!rewards.empty()) ShowReward(MoneyIcon.Get(), MoneyCount.Get(), rewards.front());
    for (std::size_t slot = 0; slot < SecondDKPRoots.size(); ++slot) {
        eng::GameObject* root = SecondDKPRoots[slot].Get();
        if (!root) continue;
        // Reward 0 belongs to the main slot, so slot 0 shows reward 1; with three rewards, slots 0
        // and 1 are filled and slot 2 is hidden.
        const std::size_t entry = slot + 1;
        if (entry >= rewards.size()) {
            root->SetActive(false);
            continue;
        }
        root->SetActive(true);
        ShowReward(root->GetComponentInChildren<eng::ui::Image>(true),
                   root->GetComponentInChildren<eng::ui::Text>(true), rewards[entry]);
    }
    // This also passes on the entries that DisplayOrder leaves out, such as those with a count of
    // 0.
    if (RewardItemsControl)
        ClientServices::Current().Get<ItemGridBinding>().SetItemList(*RewardItemsControl, DropItems);
}

ENG_RECORD_DEFINE(RewardUIItem, ENG_FIELD(MoneyIcon), ENG_FIELD(MoneyCount), ENG_FIELD(SecondDKPRoots),
                  ENG_FIELD(RewardItemsControl))

} // namespace Game
