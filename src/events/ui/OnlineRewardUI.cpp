/*
 * Fills the online-time page from the table it is given. SetData keeps the kind and table and sets
 * up the list, and Refresh then gives the list its step count and refills it. The list draws its
 * cells through DisplayItem, which reads the stored table and hands each row its step.
 */
#include "events/ui/OnlineRewardUI.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "events/data/OnlineRewardRecords.h"
#include "events/ui/OnlineRewardItem.h"

namespace Game {

void OnlineRewardUI::ShowPanel(std::function<void(OnlineRewardUI*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, std::move(inCallback));
}

std::shared_ptr<OnlineRewardRecord> OnlineRewardUI::OnlineRewardRecord() const {
    OnlineRewardManager* online = OnlineRewardTable ? Manager<OnlineRewardManager>() : nullptr;
    return online ? online->RecordOf(OnlineRewardTable->_id) : nullptr;
}

void OnlineRewardUI::SetData(std::shared_ptr<Game::OnlineRewardTable> inTable,
                             OnlineRewardManager::eLoginRewardType inType) {
    eType = inType;
    if (!listReady_) {
        // The cell callback is bound on the first call only; later calls just swap the table and
        // refill.
        ListCells(List.Get(), CellTemplate.Get(), &OnlineRewardUI::DisplayItem);
        listReady_ = true;
    }
    // The table must be stored before Refresh, because both the count and DisplayItem read this
    // member.
    OnlineRewardTable = std::move(inTable);
    if (ActivityName)
        ActivityName->text = OnlineRewardTable
                                 ? OnlineRewardTable->ActivityName_Lang.GetValue(LocalizationText::CurrentLanguage())
                                 : std::string();
    Refresh();
}

void OnlineRewardUI::Refresh() {
    eng::ui::RecyclingList* list = List.Get();
    if (!list) return;
    list->SetTotalCount(OnlineRewardTable ? static_cast<int>(OnlineRewardTable->LoginRewards.size()) : 0);
    list->RefillCells(0);
}

void OnlineRewardUI::DisplayItem(eng::GameObject& cell, int index) {
    // With five steps only indexes 0 to 4 draw; without a table nothing does.
    if (!OnlineRewardTable || index < 0 || static_cast<std::size_t>(index) >= OnlineRewardTable->LoginRewards.size())
        return;
    if (auto* row = cell.GetComponent<OnlineRewardItem>())
        row->SetData(eType, OnlineRewardTable->LoginRewards[index], index);
}

ENG_RECORD_DEFINE(OnlineRewardUI, ENG_LISTED_FIELDS(GC_ONLINE_REWARD_UI_FIELDS))

} // namespace Game
