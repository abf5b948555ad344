/*
 * Draws one guild quest row and hands in the items it asks for. A click leads either to a question
 * about one fixed item or to a selection screen; both end in Send, whose successful reply shows
 * the rewards and redraws the row. The row keeps its quest in _StaticData, and the steps that need
 * it do nothing while it is null.
 */
#include "guilds/ui/GuildQuestUI.h"

#include <optional>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/IconAsyncControl.h"
#include "core/widgets/RewardUIItem.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/GuildQuestRequest.h"
#include "guilds/GuildQuestResult.h"
#include "guilds/data/GuildAccountInfo.h"
#include "guilds/data/GuildQuestStaticData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/Screens.h"
#include "net/http/WWWError.h"

namespace Game {

ENG_RECORD_DEFINE(GuildQuestUI, ENG_LISTED_FIELDS(GC_GUILD_QUEST_UI_FIELDS))

namespace {
void ShowNotEnough() {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                   LocalizationText::Get("UI_MsgBox_ItemNotEnough"));
}
} // namespace

void GuildQuestUI::OnAwake() {
    Listen(Button, &GuildQuestUI::OnCompleteQuest);
}

void GuildQuestUI::SetStaticData(std::shared_ptr<GuildQuestStaticData> inStaticData) {
    _StaticData = std::move(inStaticData);
    if (!_StaticData) return;
    EngineHelper::SetTextValue(NameText.Get(), _StaticData->NameText());
    EngineHelper::SetTextValue(Description.Get(), _StaticData->DescriptionText());
    IconAsyncControl::LoadIcon(_StaticData->Icon, Icon.Get());
    if (RewardUIItem) RewardUIItem->SetData(_StaticData->DropID);
    const AccountData* data = AccountRecord();
    const auto& info = data ? data->GuildAccountInfo : nullptr;
    // Without account state the quest counts as not open, so the finish mark shows instead of the
    // button; exactly one of the two is visible.
    const bool open = info && info->CheckQuestFlagCanDonate(_StaticData->ID);
    if (Button) Button->gameObject().SetActive(open);
    if (Finish) Finish->SetActive(!open);
}

void GuildQuestUI::OnCompleteQuest() {
    if (!_StaticData) return;
    // An empty ItemID means the quest accepts items by tag, so the player has to choose them.
    if (_StaticData->ItemID.empty()) {
        ProcessSelectItems();
        return;
    }
    const ItemManager* items = Manager<ItemManager>();
    const auto item = items ? items->GetItemByID(_StaticData->ItemID) : nullptr;
    // A missing item is treated like too few: a quest with Count 3 is refused with no such item or
    // with 2, and goes on with 3.
    if (!item || item->Count < _StaticData->Count) {
        ShowNotEnough();
        return;
    }
    Ask(LocalizationText::Get("UI_MsgBox_Msg"),
        LocalizationText::GetFormat("UI_Guild_Quest_ItemAsk", item->Name(), _StaticData->Count),
        Bind(&GuildQuestUI::Send, std::vector<std::shared_ptr<ItemData>>{item}));
}

void GuildQuestUI::ProcessSelectItems() {
    const ItemManager* items = Manager<ItemManager>();
    if (!_StaticData || !items) return;
    const auto candidates = items->GetBackPackItemsByTags(_StaticData->Tags);
    // Compares the number of matching entries, not the sum of their own counts: with Count 3, two
    // entries are refused.
    if (static_cast<int>(candidates.size()) < _StaticData->Count) {
        ShowNotEnough();
        return;
    }
    OpenScreen(ItemSelectScreen, {.items = candidates,
                                  .count = _StaticData->Count,
                                  .onPick = Bind([](GuildQuestUI& row, std::optional<ItemSelectArgs::Items> chosen) {
                                      // An empty optional means nothing was chosen, and no request
                                      // is sent.
                                      if (chosen) row.Send(*chosen);
                                  })});
}

void GuildQuestUI::Send(const std::vector<std::shared_ptr<ItemData>>& items) {
    GuildQuestManager* quests = Manager<GuildQuestManager>();
    if (!_StaticData || !quests) return;
    GuildQuestRequest request;
    request.QuestID = _StaticData->ID;
    request.Add(items);
    quests->QuestRequest(request, Bind(&GuildQuestUI::OnReply));
}

void GuildQuestUI::OnReply(std::shared_ptr<WWWError> error, std::shared_ptr<GuildQuestResult> result) {
    // On failure the row stays as it is, so the button can be pressed again.
    if (error || !result) return;
    ProcessResult(*result);
}

void GuildQuestUI::ProcessResult(const GuildQuestResult& inResult) {
    OpenScreen(RewardPopupScreen,
               {.title = LocalizationText::Get("UI_GuildQuest_Title"), .items = inResult.Items, .merge = true});
    // Setting the same quest again rereads its flag from the account record, which updates the
    // button and the finish mark. The parameter is taken by value, so passing the member itself is
    // fine.
    SetStaticData(_StaticData);
}

} // namespace Game
