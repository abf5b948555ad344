/*
 * Shows one choice of a top-up step and takes it after a confirmation. SetData stores the step and
 * the reward, draws them and asks for the record, which decides between the claim button and the
 * taken mark. A press runs through OnReceive, AskTake and Take in turn, checking the record before
 * the question is put. A successful claim then redraws the choice, the panel and the lobby's red
 * point.
 */
#include "events/ui/AddGoldReward_StepItem.h"

#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/Panel.h"
#include "core/ui/UiText.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "events/data/EventRewardPopup.h"
#include "events/ui/AddGoldReward_StepPanel.h"
#include "items/ItemIconControl.h"

namespace Game {

namespace {

void ShowStepControl(eng::Component* control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

} // namespace

void AddGoldReward_StepItem::OnAwake() {
    Listen(GoRewardButton, &AddGoldReward_StepItem::OnReceive);
}

// A localized name is returned as it stands, without the count. Otherwise a count of 3 appends x3
// to the item's name, and a count of 1 or less appends nothing.
std::string AddGoldReward_StepItem::ChoiceName(const RewardItem& inData) {
    std::string name = inData.Name_Lang.GetValue(LocalizationText::CurrentLanguage());
    if (!name.empty()) return name;
    name = inData.ItemName();
    if (inData.Count > 1) name += "x" + std::to_string(inData.Count);
    return name;
}

void AddGoldReward_StepItem::SetData(const AddGoldRewardItem_Step& inStepReward, const RewardItem& inData) {
    // Both copies are made before the query because ShowRecord and the claim read them later.
    // OnTaken passes these same fields back in, so they must not be cleared first.
    _AddGoldRewardItem_Step = inStepReward;
    _RewardData = inData;
    if (ItemInfo) ItemInfo->text = ChoiceName(inData);
    if (Icon) ItemIconControl::GetIconSrpite(inData.IconFullName(), Icon.Get());
    AddGoldRewardManager_Step* events = AddGoldReward_StepPanel::Events();
    if (!events) return;
    events->QueryRecord(false,
                        Bind([](AddGoldReward_StepItem& choice, std::shared_ptr<AddGoldRewardRecord_Step> record) {
                            if (record) choice.ShowRecord(*record);
                        }));
}

// RewardedIndexID maps a step's key to the one choice taken from it, so a single take settles the
// step. If a step offers P and Q and Q was taken, both lose the button and only Q gets the mark.
// Each branch sets both controls, so nothing lingers from a step shown earlier.
void AddGoldReward_StepItem::ShowRecord(const AddGoldRewardRecord_Step& record) {
    const std::string key = AddGoldRewardManager_Step::StepKey(_AddGoldRewardItem_Step.TargetValue);
    const auto taken = record.RewardedIndexID.find(key);
    if (taken != record.RewardedIndexID.end()) {
        ShowStepControl(GoRewardButton.Get(), false);
        ShowStepControl(Rewarded.Get(), taken->second == _RewardData.IndexID);
        return;
    }
    ShowStepControl(Rewarded.Get(), false);
    ShowStepControl(GoRewardButton.Get(), record.AccumulateAddGold >= _AddGoldRewardItem_Step.TargetValue);
}

void AddGoldReward_StepItem::OnReceive() {
    AddGoldRewardManager_Step* events = AddGoldReward_StepPanel::Events();
    if (!events) return;
    // The record is consulted again at the press, so the visible button alone does not decide
    // whether the question is asked.
    events->QueryRecord(false, Bind(&AddGoldReward_StepItem::AskTake));
}

void AddGoldReward_StepItem::AskTake(std::shared_ptr<AddGoldRewardRecord_Step> record) {
    if (!record || !AddGoldRewardManager_Step::CanClaim(_AddGoldRewardItem_Step, *record)) return;
    // The confirmation states the count even when it is 1, and uses the item's name where
    // ChoiceName may show a localized one.
    const std::string what = _RewardData.ItemName() + "X" + std::to_string(_RewardData.Count);
    Ask(UiText::Get("UI_MsgBox_Confirm"), UiText::GetFormat("UI_BusinessActivity_AddgoldStepReceiveCheck", what),
        &AddGoldReward_StepItem::Take);
}

// Runs once the question is confirmed, which may be much later, so the manager is looked up
// afresh.
void AddGoldReward_StepItem::Take() {
    AddGoldRewardManager_Step* events = AddGoldReward_StepPanel::Events();
    if (!events) return;
    // The step goes out under the same StepKey that ShowRecord looks up, and the reward under the
    // IndexID it compares; both sides must keep to the same form.
    events->ReceiveReward(AddGoldRewardManager_Step::StepKey(_AddGoldRewardItem_Step.TargetValue), _RewardData.IndexID,
                          [taken = Bind(&AddGoldReward_StepItem::OnTaken)](std::shared_ptr<CreateItemResult> items) {
                              if (!ShowEventRewardPopup(items)) return;
                              taken();
                              // The panel and the lobby are refreshed directly, not through the
                              // choice that was taken.
                              if (AddGoldReward_StepPanel* panel = AddGoldReward_StepPanel::Registered())
                                  panel->SetData();
                              ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(
                                  LobbyRedPoint::AddGoldRewardStep);
                          });
}

void AddGoldReward_StepItem::OnTaken() {
    SetData(_AddGoldRewardItem_Step, _RewardData);
}

ENG_RECORD_DEFINE(AddGoldReward_StepItem, ENG_LISTED_FIELDS(GC_ADD_GOLD_REWARD_STEP_ITEM_FIELDS))

} // namespace Game
