/*
 * Opens the two refill popups and redraws their countdowns every frame. Show notes the request in
 * per-run counters, asks the top canvas for the template and, once the panel is there, sets the
 * flag that tells the shared component which stock it serves. Update branches on that flag: energy
 * times are read from the account, while battle points are first credited for the time passed and
 * then shown. When the account, or the battle-point record, cannot be reached, the texts stay as
 * they were.
 */
#include "shops/ui/BuyEnergyPopupUIControl.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/EngineHelper.h"
#include "core/RunState.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"

namespace Game {

namespace {

AccountManager* Account() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

// Narrows a 64-bit count of seconds for the int the text helpers take; a value beyond the int
// range becomes the nearest limit instead of wrapping to another sign.
int ClampToInt(std::int64_t seconds) {
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::string BuyEnergyPopupUIControl::NextText(int seconds) {
    return LocalizationText::Get("UI_Energy_NextAddTime") + " " + TimeHelper::ToHourMinSecString(seconds);
}

std::string BuyEnergyPopupUIControl::FullText(int seconds) {
    return LocalizationText::Get("UI_Energy_FullAddTime") + " " + TimeHelper::ToHourMinSecString(seconds);
}

std::string BuyEnergyPopupUIControl::NextTextWhenFull() {
    return LocalizationText::Get("UI_Energy_NextAddTime") + " --:--:--";
}

std::string BuyEnergyPopupUIControl::FullTextWhenFull() {
    return LocalizationText::Get("UI_Energy_FullAddTime") + " --:--:--";
}

// The reset is registered on the first call, before the counters are touched. A request counts
// even when no canvas is found or the panel fails to open, so ShownCount tells requests, not
// popups seen.
void BuyEnergyPopupUIControl::Show(Kind kind, const char* templateName) {
    // What was asked for belongs to the run: a new run starts with nothing asked for.
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&count_, [] {
        last_ = Kind::None;
        count_ = 0;
    });
    last_ = kind;
    ++count_;
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Top, templateName);
    if (!canvas) return;
    // Copied into a string because the callback keeps the name for its error report and may run
    // after this call has returned.
    const std::string name = templateName;
    canvas->ShowPanelAsync<BuyEnergyPopupUIControl>(name, [kind, name](BuyEnergyPopupUIControl* panel) {
        if (!panel) {
            panel_detail::ReportNotOpened(name);
            return;
        }
        panel->gameObject().SetActive(true);
        // Both templates carry the same component and the flag defaults to energy, so each opening
        // sets it.
        panel->NowTypeIsAP = kind == Kind::Energy;
    });
}

void BuyEnergyPopupUIControl::ShowPanel() {
    Show(Kind::Energy, Name);
}

void BuyEnergyPopupUIControl::ShowBPPanel() {
    Show(Kind::BattlePoint, BPName);
}

void BuyEnergyPopupUIControl::Update() {
    if (NowTypeIsAP)
        UpdateEnergy();
    else
        UpdateBattlePoints();
}

void BuyEnergyPopupUIControl::ShowFull() {
    EngineHelper::SetTextValue(NextTimeText, NextTextWhenFull());
    EngineHelper::SetTextValue(FullTimeText, FullTextWhenFull());
}

void BuyEnergyPopupUIControl::UpdateEnergy() {
    AccountManager* account = Account();
    if (!account || !account->AccountData || !account->AccountData->Info) return;
    AccountInfo& info = *account->AccountData->Info;
    if (info.Energy < info.MaxEnergy()) {
        EngineHelper::SetTextValue(NextTimeText, NextText(static_cast<int>(info.GetEnergyNextUpdatSecond())));
        EngineHelper::SetTextValue(FullTimeText, FullText(static_cast<int>(info.GetMaxEnergyFullRemainTime())));
    } else {
        ShowFull();
    }
}

void BuyEnergyPopupUIControl::UpdateBattlePoints() {
    AccountManager* account = Account();
    const ItemManager* items = account ? account->ItemManager.get() : nullptr;
    const auto record = items ? items->GetRecoverItemMap_byID(PublicVariableStaticData::BPStaticID()) : nullptr;
    if (!record) return;
    const int max = PublicVariableStaticData::BPMax();
    if (record->Count >= max) {
        ShowFull();
        return;
    }
    // The table value times 60 gives the period in seconds, widened first so that the product
    // cannot overflow an int.
    const std::int64_t period = static_cast<std::int64_t>(PublicVariableStaticData::BPRecoverTime()) * 60;
    if (period <= 0) {
        // A period of none would add a point every frame; the table is at fault, so nothing is credited.
        if (!periodLogged_)
            eng::log::Error("BuyEnergyPopupUIControl: BPRecoverTime {} is not a period; battle points do not "
                            "regenerate",
                            PublicVariableStaticData::BPRecoverTime());
        // Kept per panel: Update comes here every frame, and the flag holds the error to one line.
        periodLogged_ = true;
        return;
    }
    // The credit must come before the full time below, which reads the Count it may have raised.
    const std::int64_t remaining = record->CreditByTime(TimeHelper::NowTime(), period);
    EngineHelper::SetTextValue(NextTimeText, NextText(ClampToInt(remaining)));
    // The point under way takes the remaining time and each further missing point a whole period.
    // With 3 of 5 points, a period of 600 and 200 seconds remaining, that is 200 + 600 * (5 - 3 -
    // 1) = 800 seconds.
    EngineHelper::SetTextValue(FullTimeText, FullText(ClampToInt(remaining + period * (max - record->Count - 1))));
}

ENG_RECORD_DEFINE(BuyEnergyPopupUIControl, ENG_LISTED_FIELDS(GC_BUY_ENERGY_POPUP_FIELDS))

} // namespace Game
