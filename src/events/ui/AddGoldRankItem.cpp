/*
 * Draws one rank range of the top-up ranking: target, places and rewards. The range does not know
 * its own position, so SetData searches the manager's table for it and derives the place text's
 * colour and visibility from the result. Without a held table the text is still written, but
 * colour and visibility stay as they were.
 */
#include "events/ui/AddGoldRankItem.h"

#include <algorithm>
#include <string>

#include "core/ui/UiText.h"
#include "core/widgets/CustomColor.h"
#include "engine/assets/BindByPath.h"
#include "events/ui/AddGoldRankPanel.h"
#include "items/ui/widgets/ItemListUIControl.h"

namespace Game {

void AddGoldRankItem::Awake() {
    eng::BindByPath(*this);
}

std::string AddGoldRankItem::PlaceText(const AddGoldRankInfo& inInfo) {
    if (inInfo.Rank_Start == inInfo.Rank_End) return std::to_string(inInfo.Rank_Start);
    return std::to_string(inInfo.Rank_Start) + "-" + std::to_string(inInfo.Rank_End);
}

void AddGoldRankItem::SetData(const AddGoldRankInfo& inInfo) {
    if (TargetGoldText) TargetGoldText->text = UiText::GetFormat("UI_AddGoldRank_GoldInfo", inInfo.TargetGold);
    if (RankText) {
        RankText->text = UiText::GetFormat("UI_AddGoldRank_RankInfo", PlaceText(inInfo));
        AddGoldRankManager* events = AddGoldRankPanel::Events();
        const auto* table = events ? events->Table.Held.get() : nullptr;
        if (table) {
            const auto& ranges = table->SettingList;
            // Compared by value, so a copy of a range is found as well. If two ranges agree in all
            // three values, the first one's position counts.
            const auto found = std::find_if(ranges.begin(), ranges.end(), [&](const AddGoldRankInfo& range) {
                return range.Rank_Start == inInfo.Rank_Start && range.Rank_End == inInfo.Rank_End &&
                       range.TargetGold == inInfo.TargetGold;
            });
            const auto position = static_cast<int>(found - ranges.begin());
            // With three ranges, positions 0 and 1 are shown and position 2 is hidden; a range not
            // found in the table is shown. The state is set both ways because a reused cell may
            // still be hidden from an earlier range.
            RankText->gameObject().SetActive(found == ranges.end() || position + 1 < static_cast<int>(ranges.size()));
            // Both branches yield a temporary vector, which this reference keeps alive to the end
            // of the block.
            const auto& colours = CustomColor ? CustomColor->ColorList : std::vector<eng::Color>{};
            // With three colours, position 1 takes colour 1 and position 5 takes colour 2. An
            // empty list must be ruled out first, as the limit would otherwise be -1.
            if (found != ranges.end() && !colours.empty())
                RankText->color =
                    colours[static_cast<std::size_t>(std::min(position, static_cast<int>(colours.size()) - 1))];
        }
    }
    if (Game::ItemListUIControl* list = ItemListUIControl.Get()) {
        auto lines = inInfo.RewardItemList();
        list->SetItems(lines, true, 0);
    }
}

ENG_RECORD_DEFINE(AddGoldRankItem, ENG_LISTED_FIELDS(GC_ADD_GOLD_RANK_ITEM_FIELDS))

} // namespace Game
