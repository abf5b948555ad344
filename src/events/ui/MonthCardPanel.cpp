/*
 * Draws the two month cards from the manager's cached state, or from a queried one when nothing is
 * cached. OnEnable chooses between the two, and both ways end in Refresh, which switches the card
 * objects, fills the texts and the top-up bar, stores the seen marker and has the lobby check its
 * red point again. Both card buttons lead to the quest screen.
 */
#include "events/ui/MonthCardPanel.h"

#include <algorithm>
#include <utility>

#include "account/model/AccountManager.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/TextFormat.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiAssetLoader.h"
#include "core/ui/UiText.h"
#include "engine/storage/StoredSettings.h"
#include "events/MonthCardManager.h"
#include "events/data/MonthCardRecords.h"
#include "quests/data/Screens.h"

namespace Game {

namespace {

// Takes buttons and plain game objects alike; a control that is not bound is skipped.
template <class Control> void Show(const eng::Ref<Control>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

MonthCardManager* MonthCards() {
    return MonthCardPanel::Manager<MonthCardManager>();
}

void RecheckLobby() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::MonthCard);
}

} // namespace

void MonthCardPanel::ShowPanel(std::function<void(MonthCardPanel*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, std::move(inCallback));
}

bool MonthCardPanel::IsShow() {
    const CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void MonthCardPanel::HidePanel() {
    const CanvasControl* canvas = CanvasControl::Instance();
    // A panel the canvas does not find is left alone, so hiding twice or before the first opening
    // does nothing.
    if (eng::Component* panel = canvas ? canvas->FindPanel(Name) : nullptr) panel->gameObject().SetActive(false);
}

void MonthCardPanel::OnAwake() {
    Listen(Go_Normal, &MonthCardPanel::OnGoGetReward);
    Listen(Go_AllLife, &MonthCardPanel::OnGoGetReward);
}

void MonthCardPanel::OnEnable() {
    MonthCardManager* manager = MonthCards();
    if (!manager) return;
    if (manager->MonthCardData) {
        Refresh(*manager->MonthCardData);
        return;
    }
    // The hub shows the page without asking: with nothing cached the page asks and draws on the reply.
    manager->QueryMonthCardData([self = Self()](std::shared_ptr<MonthCardData> data) {
        MonthCardPanel* panel = self.Get();
        // The page may be gone or hidden by the time of the reply. Drawing it then would also
        // store the seen marker for a page nobody is looking at.
        if (panel && data && panel->gameObject().activeInHierarchy()) panel->Refresh(*data);
    });
}

void MonthCardPanel::Refresh(const MonthCardData& inData) {
    // One day left still counts as running; at 0 the card switches to the top-up progress.
    const bool active = inData.GetActivityDays(MonthCardType::MonthCard_Normal) >= 1;
    Show(Go_Normal, active);
    Show(Active_Normal, active);
    Show(NormalInfo3, active);
    Show(NormalInfoActive, active);
    Show(PayCountObject, !active);
    Show(NormalInfoUnActive, !active);
    // The lifetime card's state does not depend on the data, so these four are fixed.
    Show(Go_AllLife, true);
    Show(Active_AllLife, true);
    Show(AllLifeInfoActive, true);
    Show(AllLifeInfoUnActive, false);

    const float target = PublicVariableStaticData::MonthCard_Normal_PayTarget();
    // Capped at the target: 450 paid toward 300 shows as 300/300 with a full bar.
    const float paid = std::min(inData.MonthCardPaid, target);
    // A target of 0 leaves the bar empty instead of dividing by zero.
    if (PayBar) PayBar->SetFillAmount(target > 0 ? paid / target : 0.0f);
    if (NormalCardPayCount)
        NormalCardPayCount->text = UiText::GetFormat("UI_MonthCard_PayCount", TextFormat::GeneralFloat(paid) + "/" +
                                                                                  TextFormat::GeneralFloat(target));
    if (NormalInfo1) NormalInfo1->text = UiText::Get("UI_MonthCard_NormalActiveDays");
    if (NormalInfo2)
        NormalInfo2->text =
            UiText::GetFormat("UI_MonthCard_EverydayGift", PublicVariableStaticData::MonthCard_Normal_GoldEveryDay());
    MonthCardManager* manager = MonthCards();
    // The days come from the manager and not from inData; without a manager the text shows 0.
    if (NormalInfo3)
        NormalInfo3->text = UiText::GetFormat("UI_MonthCard_Days", manager ? manager->MonthCardNormalSurplusDays() : 0);

    // Stored before the lobby check, so that the check already finds the marker set.
    eng::StoredSettings::Instance().SetInt(CheckKey, 1);
    RecheckLobby();
    UiAssetLoader::ResetFont(&gameObject());
}

void MonthCardPanel::OnGoGetReward() {
    OpenScreen(QuestScreen, {.onShown = [self = Self()] {
                   // The page hides only when the quest screen reports it is shown, and by then
                   // the page may be gone, hence the handle.
                   if (MonthCardPanel* panel = self.Get()) panel->Hide();
               }});
}

void MonthCardPanel::OnDisable() {
    RecheckLobby();
}

ENG_RECORD_DEFINE(MonthCardPanel, ENG_LISTED_FIELDS(GC_MONTH_CARD_PANEL_FIELDS))

} // namespace Game
