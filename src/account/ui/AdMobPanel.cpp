/*
 * Shows how many rewarded adverts are left and starts one on request. Refresh asks the current
 * AdModManager for the record and writes the counts when the answer arrives, while OnShowAd
 * decides from the record the manager itself holds. The static flag AdModManager::isRefresh asks
 * for a new query: Update polls it, clears it and calls Refresh.
 */
#include "account/ui/AdMobPanel.h"

#include <string>

#include "account/AdModManager.h"
#include "account/data/AdMobData.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"

namespace Game {

void AdMobPanel::ShowPanel(std::function<void(AdMobPanel*)> inCallback, std::function<void()> inCloseCallback) {
    Open(
        PanelCanvas::Main,
        [inCallback, inCloseCallback](AdMobPanel& panel) {
            // An empty close callback does not erase one stored by an earlier opening.
            if (inCloseCallback) panel.onClose = inCloseCallback;
            if (inCallback) inCallback(&panel);
        },
        [inCallback] {
            // A null panel tells the caller that opening failed.
            if (inCallback) inCallback(nullptr);
        });
}

void AdMobPanel::OnAwake() {
    Listen(ShowAdButton, &AdMobPanel::OnShowAd);
    Listen(CloseButton, &AdMobPanel::OnClose);
    Refresh();
}

void AdMobPanel::Update() {
    if (!AdModManager::isRefresh) return;
    // Cleared before the query, so a flag raised while the answer is still on its way leads to
    // another refresh.
    AdModManager::isRefresh = false;
    Refresh();
}

void AdMobPanel::Refresh() {
    AdModManager* manager = AdModManager::Current();
    if (!manager) return;
    manager->QueryAdMobData([self = Self()](std::shared_ptr<WWWError> error, std::shared_ptr<AdMobData> record) {
        // The answer may come after the panel is gone, hence the lookup through the reference.
        AdMobPanel* panel = self.Get();
        if (error || !record || !panel) return;
        if (auto* text = panel->TodayCount.Get()) text->text = std::to_string(AdModManager::MaxCount - record->Count);
        if (auto* text = panel->RewardCount.Get()) text->text = std::to_string(AdModManager::RewardCount);
    });
}

void AdMobPanel::OnShowAd() {
    AdModManager* manager = AdModManager::Current();
    if (!manager || !manager->AdMobData) return;
    const int left = AdModManager::MaxCount - manager->AdMobData->Count;
    // The difference can fall below zero if the record counts more than MaxCount; that stops here
    // as well.
    if (left <= 0) {
        eng::log::Info("AdMobPanel: no adverts left today ({})", left);
        return;
    }
    ConnectionUI::Show("");
    AdModManager::RequestRewardBasedVideo();
}

void AdMobPanel::OnClose() {
    LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
    if (!lobby.BarUp()) {
        eng::log::Warning("AdMobPanel: closed outside the lobby; no top bar to go back with");
        return;
    }
    lobby.Back();
}

ENG_RECORD_DEFINE(AdMobPanel, ENG_LISTED_FIELDS(GC_AD_MOB_PANEL_FIELDS))

} // namespace Game
