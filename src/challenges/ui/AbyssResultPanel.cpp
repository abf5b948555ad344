/*
 * Fills the abyss result panel and runs its closing. ShowPanel hands Open a setup function that
 * writes the texts from the record, stores the outcome, the record and the reply in the panel and
 * then calls ShowRoles, which reads those stored members to fill the banners, the drops and the
 * role widgets. Close hides the panel and runs the callback stored at opening.
 */
#include "challenges/ui/AbyssResultPanel.h"

#include "challenges/ExpeditionBattleControl.h"
#include "challenges/RoomResultText.h"
#include "challenges/data/AbyssPlayerData.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/ui/widgets/ExpeditionRoleUI.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "presentation/HelpersControl.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/PVEResult.h"
#include "stage/BattleStageControl.h"

namespace Game {

ENG_RECORD_DEFINE(AbyssResultPanel, ENG_FIELD(PlayerRoleUIs), ENG_LISTED_FIELDS(GC_ABYSS_RESULT_PANEL_FIELDS))

void AbyssResultPanel::ShowPanel(std::shared_ptr<Game::AbyssPlayerData> inRecord, std::shared_ptr<PVEResult> inResult,
                                 BattleStageControl* inBattle, std::function<void()> inOnClose) {
    Open(
        PanelCanvas::Main,
        [record = std::move(inRecord), result = std::move(inResult), battle = eng::Ref<BattleStageControl>(inBattle),
         inOnClose](AbyssResultPanel& panel) {
            // A missing result counts as a loss, so the lose text and the lost banner show.
            const bool win = result && result->Win;
            if (panel.ResultText)
                panel.ResultText->text = LocalizationText::Get(win ? "UI_Activity_AbyssWin" : "UI_Activity_AbyssLose");
            // Layers count from zero in the record and from one on screen: Layer 4 shows as 5.
            if (panel.LayerText) panel.LayerText->text = record ? std::to_string(record->Layer + 1) : std::string();
            if (panel.BossDamageText)
                panel.BossDamageText->text = record ? std::to_string(record->BossDamage) + "%" : std::string();
            if (panel.RewardText) panel.RewardText->text = RoomRewardText(result ? result->Result : nullptr);
            panel.OnClose = inOnClose;
            panel.ResultData = result ? result->Result : nullptr;
            panel.IsWin = win;
            panel.AbyssPlayerData = record;
            // What is left of the boss: nothing after a win.
            const float remaining = win || !record ? 0.0f : 100.0f - static_cast<float>(record->BossDamage);
            // With BossDamage 35 and no win, remaining is 65, so the text reads 65% and the bar is
            // filled to 0.65; a missing record gives 0 for both.
            if (panel.Damage) panel.Damage->text = std::to_string(static_cast<int>(remaining)) + "%";
            if (panel.ValueBar) panel.ValueBar->SetFillAmount(remaining / 100.0f);
            // ShowRoles takes the outcome, the record and the drops from the members set above, so
            // it has to come last.
            panel.ShowRoles(battle.Get());
        },
        inOnClose);
}

void AbyssResultPanel::ShowRoles(BattleStageControl* battle) {
    if (WinObject) WinObject->SetActive(IsWin);
    if (LostObject) LostObject->SetActive(!IsWin);
    // The order main player, partner, helpers decides which widget a fighter gets below. Clearing
    // first keeps the fighters of an earlier showing out.
    Roles.clear();
    if (battle) {
        if (CharacterControl* main = battle->MainPlayerControl.Get()) Roles.emplace_back(main);
        if (CharacterControl* partner = battle->HelperControl.Get()) Roles.emplace_back(partner);
        if (HelpersControl* helpers = battle->HelpersControl.Get())
            for (const auto& helper : helpers->Helpers)
                if (helper) Roles.push_back(helper);
    }
    // Stands in for the map of a missing record: the lookups then find nothing and the fighters
    // keep the HP they have.
    static const std::map<std::string, int> none;
    const auto& carried = AbyssPlayerData ? AbyssPlayerData->PlayerHpMap : none;
    for (const auto& ref : Roles)
        if (CharacterControl* fighter = ref.Get(); fighter && fighter->CharacterData)
            if (const auto entry = carried.find(fighter->CharacterData->StaticID); entry != carried.end())
                ExpeditionBattleControl::SetDamageHP(*fighter->CharacterData, entry->second);
    if (RewardItemListUIControl)
        RewardItemListUIControl->SetItems(ResultData ? ResultData->ItemList : ItemListUIControl::ItemList{});
    const auto account = GameControl::Existing() ? GameControl::Existing()->AccountData() : nullptr;
    for (std::size_t k = 0; k < PlayerRoleUIs.size(); ++k) {
        ExpeditionRoleUI* widget = PlayerRoleUIs[k].Get();
        if (!widget) continue;
        // Widget k shows fighter k and surplus widgets are switched off: two fighters and four
        // widgets leave widgets 2 and 3 hidden.
        CharacterControl* fighter = k < Roles.size() ? Roles[k].Get() : nullptr;
        widget->gameObject().SetActive(fighter != nullptr);
        if (!fighter || !fighter->CharacterData) continue;
        widget->SetData(account, ExpeditionInfo::GetRoleHPRate(carried, fighter->CharacterData->StaticID),
                        fighter->CharacterData->CharacterStaticData(), nullptr);
    }
}

void AbyssResultPanel::OnAwake() {
    Listen(CloseButton, &AbyssResultPanel::Close);
}

void AbyssResultPanel::Close() {
    Hide();
    // The exchange empties OnClose before the call, so a second Close, even from inside the
    // callback, does not run it again.
    if (auto close = std::exchange(OnClose, nullptr)) close();
}

} // namespace Game
