/*
 * Fills a scene's cost display from the scene's static data, the account's record of that scene
 * and the scene's activity. SetSceneStaticData does this in one pass: it first empties the count
 * texts and hides the reset price, then writes back what applies, so an early return leaves the
 * later parts blank. Nothing here polls, so a changed account shows up only after the next call.
 */
#include "progression/ui/team/SceneCostUIControl.h"

#include <string>

#include "account/data/AccountData.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "content/LocalizationText.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemStaticData.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

namespace {

void SetText(const eng::Ref<eng::ui::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

} // namespace

void SceneCostUIControl::Awake() {
    // The scene can be set before Awake runs; hiding the text then would wipe out a reset price
    // already on show.
    if (ResetGoldText && !_SceneStaticData) ResetGoldText->gameObject().SetActive(false);
}

void SceneCostUIControl::SetSceneStaticData(std::shared_ptr<Game::SceneStaticData> value) {
    _SceneStaticData = std::move(value);
    SetText(EnergyCountText, {});
    SetText(ItemCountText, {});
    SetText(ActivityCountText, {});
    if (ResetGoldText) ResetGoldText->gameObject().SetActive(false);
    if (!_SceneStaticData) return;

    const AccountData* data = AccountRecord();
    // record is null without an account, so GetCost has to work from a null record too.
    const auto record = data ? data->GetSceneData(_SceneStaticData->ID) : nullptr;
    if (const auto cost = _SceneStaticData->GetCost(record.get())) {
        // A cost of 0 leaves the text empty rather than showing a zero.
        if (cost->Cost > 0) {
            SetText(EnergyCountText, std::to_string(cost->Cost));
            if (EnergyImage) ItemIconControl::GetItemIcon(ItemStaticData::EnergyItemStaticData(), EnergyImage.Get());
        }
        const auto item = cost->ItemID.empty() ? nullptr : ItemStaticData::GetStaticData(cost->ItemID);
        if (item && cost->ItemCount > 0) {
            SetText(ItemCountText, std::to_string(cost->ItemCount));
            if (ItemImage) ItemIconControl::GetItemIcon(item, ItemImage.Get());
            SetText(ItemNameText, item->ItemName());
        }
    }

    const auto activity = _SceneStaticData->ActivityStaticData();
    if (!activity || !ActivityCountText) return;
    if (activity->IsUnLimitCount()) {
        SetText(ActivityCountText, LocalizationText::Get(UnLimitKey));
        return;
    }
    // Without an account the plays left are the activity's own count.
    ActivityManager* activities = data ? Manager<ActivityManager>() : nullptr;
    const int left = activities ? activities->GetNowCanJoinCount(activity->ID) : activity->Count;
    // With 1 play left of a Count of 3 this reads "1/3".
    SetText(ActivityCountText, std::to_string(left) + "/" + std::to_string(activity->Count));
    if (!ResetGoldText) return;
    const auto played = activities ? activities->GetActivityData(activity->ID) : nullptr;
    // played is null without an account, so no reset is offered then. Otherwise the plays must be
    // down to 0 and the activity's data must allow a reset.
    const bool offer = played && left <= 0 && played->CheckCanReset();
    if (offer) ResetGoldText->text = std::to_string(played->GetResetCost());
    ResetGoldText->gameObject().SetActive(offer);
}

ENG_RECORD_DEFINE(SceneCostUIControl, ENG_FIELD(EnergyCountText), ENG_FIELD(EnergyImage), ENG_FIELD(ItemCountText),
                  ENG_FIELD(ItemImage), ENG_FIELD(ItemNameText), ENG_FIELD(ActivityCountText), ENG_FIELD(ResetGoldText))

} // namespace Game
