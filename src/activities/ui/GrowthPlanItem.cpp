/*
 * Draws one growth plan row and claims its reward. SetData combines the static row with the
 * account's record and level to choose between the claim button, the claimed mark and neither.
 * OnRecieve claims the row whose ID SetData stored, so SetData has to come first. After a
 * successful claim the row switches its two marks directly, without another SetData.
 */
#include "activities/ui/GrowthPlanItem.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/LevelEventStaticData.h"
#include "activities/data/GrowthPlanStaticData.h"
#include "activities/data/RewardItem.h"
#include "activities/ui/ActivityListPanel.h"
#include "activities/ui/GrowthPlanUIPanel.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "events/data/EventRewardPopup.h"
#include "items/ItemIconControl.h"

namespace Game {

namespace {

// Compares whole ids, one by one; an empty list means nothing is claimed.
bool Claimed(const GrowthPlanRecord& record, const std::string& id) {
    return std::find(record.RewardedIDs.begin(), record.RewardedIDs.end(), id) != record.RewardedIDs.end();
}

} // namespace

void GrowthPlanItem::Awake() {
    // Must come before the listeners, which need the Receive reference to be bound.
    eng::BindByPath(*this);
    eng::ui::Listen(Receive, *this, &GrowthPlanItem::OnRecieve);
    // The row's own object shares the handler, so a press also reaches OnRecieve while the claim
    // button is hidden.
    eng::ui::Listen(eng::Ref<eng::GameObject>(&gameObject()), *this, &GrowthPlanItem::OnRecieve);
}

void GrowthPlanItem::SetData(const std::string& inID) {
    const auto row = GrowthPlanStaticData::GetStaticData(inID);
    if (!row) return;
    // Stored only after the row was found, so a later press claims the row on display and not an
    // unknown id.
    ID = inID;
    if (Icon) {
        RewardItem reward;
        reward.ID = row->RewardItem;
        reward.Count = row->Count;
        Icon->SetRewardItemIcon(reward);
    }
    if (Info) Info->text = UiText::Get(row->Content);
    GrowthPlanManager* plan = GrowthPlanUIPanel::Events();
    const auto record = plan ? plan->GrowthPlanRecord : nullptr;
    const bool active = record && record->IsActive;
    // False for an inactive plan even if the record lists the id, so such a row shows neither the
    // button nor the mark.
    const bool claimed = active && Claimed(*record, inID);
    const auto level = plan && plan->Account.AccountData ? plan->Account.AccountData->NowLevel() : nullptr;
    // For a row of level 20 the button is hidden at level 19 and shown from level 20 on. A missing
    // level hides it.
    if (Receive) Receive->SetActive(active && !claimed && level && level->Level >= row->Level);
    if (Received) Received->SetActive(claimed);
}

void GrowthPlanItem::OnRecieve() {
    GrowthPlanManager* plan = GrowthPlanUIPanel::Events();
    // An ID that no static row has, which includes a row never filled, ends here without a
    // message, as does a plan whose feature switch is off.
    if (!plan || !GrowthPlanStaticData::GetStaticData(ID) || !plan->Account.VersionControlManager ||
        !plan->Account.VersionControlManager->IsVersionActive(VersionControlManager::GrowthPlan))
        return;
    if (!plan->GrowthPlanRecord || !plan->GrowthPlanRecord->IsActive) {
        MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Msg"), UiText::Get("UI_GrowthPlanMsg_NotActive"));
        return;
    }
    plan->Receive(ID, [self = eng::Ref<GrowthPlanItem>(this)](std::shared_ptr<CreateItemResult> items) {
        // A claim that brought no items leaves the row and the red point unchanged.
        if (!ShowEventRewardPopup(items)) return;
        if (GrowthPlanItem* row = self.Get()) {
            if (row->Receive) row->Receive->SetActive(false);
            if (row->Received) row->Received->SetActive(true);
        }
        // The red point is refreshed here only while the activity list is showing.
        if (ActivityListPanel::IsShow())
            ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::GrowthPlan);
    });
}

ENG_RECORD_DEFINE(GrowthPlanItem, ENG_LISTED_FIELDS(GC_GROWTH_PLAN_ITEM_FIELDS))

} // namespace Game
