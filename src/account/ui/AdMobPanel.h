#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The rewarded-advert offer screen ("UI/Sdk/AdMobPanel"): adverts left today, the premium currency an advert
// pays, and the watch button. It asks for the advert record when it awakes and again on the frame after a rewarded
// advert set AdModManager::isRefresh.
class AdMobPanel final : public Panel<AdMobPanel> {
public:
    static constexpr const char* Name = "UI/Sdk/AdMobPanel";

#define GC_AD_MOB_PANEL_FIELDS(F)                                                                                      \
    F(eng::Ref<eng::ui::Text>, TodayCount, RewardCount, NextTime)                                                      \
    F(eng::Ref<eng::ui::Button>, ShowAdButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_AD_MOB_PANEL_FIELDS)
    // Given by the opener and kept; closing goes through the lobby's top bar and does not run it.
    std::function<void()> onClose;

    // Shows the panel on the main canvas; a given close callback is stored, then inCallback gets the panel.
    static void ShowPanel(std::function<void(AdMobPanel*)> inCallback, std::function<void()> inCloseCallback = {});

    // Asks for the advert record and shows the adverts left and the reward; an error changes nothing.
    void Refresh();
    // With adverts left today: the connecting overlay and one rewarded video. Otherwise only logged; nothing
    // while no record is held.
    void OnShowAd();
    // The close button: the lobby's top bar goes back (LobbyToolBar::OnBack), which hides the panel on top.
    void OnClose();

    void OnAwake() override;
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
};

ENG_RECORD_DECLARE(AdMobPanel)
ENG_REGISTER_COMPONENT(AdMobPanel)

} // namespace Game
