/*
 * Opens, loads and hides the large seven-day sign-in panel on the main canvas. ShowPanel and
 * GetPanel both go through Request, which differs only in whether the panel is shown, and
 * HidePanel builds on GetPanel.
 */
#include "activities/ui/SevenDayRewardPanel.h"

#include <utility>

#include "activities/ui/ActivityListPanel.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Game {

namespace {

using Callback = std::function<void(SevenDayRewardPanel*)>;

// The callback is told of failure too: it gets null when there is no canvas or the panel cannot be
// had, so a caller waiting on it is not left hanging.
void Request(bool show, Callback then) {
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, SevenDayRewardPanel::Name);
    if (!canvas) {
        if (then) then(nullptr);
        return;
    }
    auto deliver = [then = std::move(then)](SevenDayRewardPanel* panel) {
        if (!panel) panel_detail::ReportNotOpened(SevenDayRewardPanel::Name);
        if (then) then(panel);
    };
    if (show)
        canvas->ShowPanelAsync<SevenDayRewardPanel>(SevenDayRewardPanel::Name, std::move(deliver));
    else
        canvas->GetPanelAsync<SevenDayRewardPanel>(SevenDayRewardPanel::Name, std::move(deliver));
}

} // namespace

void SevenDayRewardPanel::ShowPanel(Callback inCallback, std::function<void()> inCloseCallback) {
    Request(true, [inCallback = std::move(inCallback), inCloseCallback](SevenDayRewardPanel* panel) {
        if (panel) {
            // An empty close callback leaves the one already on the panel in place.
            if (inCloseCallback) panel->CloseCallback = inCloseCallback;
            LobbyPanelOpener::Push(*panel);
        }
        if (inCallback) inCallback(panel);
        if (panel)
            LobbyPanelOpener::Record(LobbyPanelOpener::ReopenWith<SevenDayRewardPanel>(
                [](Callback reopened) { ShowPanel(std::move(reopened)); }));
    });
}

void SevenDayRewardPanel::GetPanel(Callback inCallback) {
    Request(false, std::move(inCallback));
}

void SevenDayRewardPanel::HidePanel() {
    // Works through the asynchronous request, so the panel may be hidden only after this call has
    // returned.
    GetPanel([](SevenDayRewardPanel* panel) {
        if (panel) panel->Hide();
    });
}

bool SevenDayRewardPanel::IsShow() {
    const CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void SevenDayRewardPanel::RefreshSubtitle() {
    if (SubTitileText && _SignRewardInfo)
        SubTitileText->text = _SignRewardInfo->SubTitleName_Lang.GetValue(LocalizationText::CurrentLanguage());
}

void SevenDayRewardPanel::RefreshReminders() {
    LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
    lobby.RefreshRedPoint(LobbyRedPoint::SignInReward);
    if (ActivityListPanel::IsShow()) lobby.RefreshRedPoint(LobbyRedPoint::SignInReward);
}

ENG_RECORD_DEFINE(SevenDayRewardPanel)

} // namespace Game
