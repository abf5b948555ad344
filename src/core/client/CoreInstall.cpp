#include "core/client/CoreInstall.h"

#include <memory>
#include <string>

#include "core/ClientObjectView.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/FirstQualitySettingPanel.h"
#include "core/LocalSettingTargets.h"
#include "core/client/AccountFeatureLinks.h"
#include "core/client/ClientScreenModel.h"
#include "core/client/ContentWiring.h"
#include "core/client/CoreRegistration.h"
#include "core/client/GameControlLogin.h"
#include "core/client/GameControlView.h"
#include "core/client/GameSettingTargets.h"
#include "core/client/WidgetWiring.h"
#include "core/model/GameControl.h"
#include "core/ui/BackgroundMusic.h"
#include "core/ui/FirstSeenScreen.h"
#include "core/ui/LoadingPanelLinks.h"
#include "core/ui/NewLoadingPanel.h"
#include "core/ui/ScreenRouter.h"
#include "presentation/SoundControl.h"

namespace Game {

namespace {

class ClientObjectHold final : public LoadingGameHold {
public:
    void Pause() override { GameControl::PauseGame(); }
    void Resume() override { GameControl::ResumeGame(); }
    void ApplyRenderSettings() override {
        if (GameControl* control = GameControl::Existing(); control && control->CustomSetting)
            control->CustomSetting->SetRenderSetting();
    }
};

class MusicPlayer final : public BackgroundMusic {
public:
    void Play(const std::string& name) override { SoundControl::PlayBGM(name); }
    void Stop() override { SoundControl::StopBGM(); }
};

// The screen size the client object's local settings recorded at their first use; without a client object, the
// screen's current height.
class RecordedFirstScreen final : public FirstSeenScreen {
public:
    int Height() const override {
        GameControl* control = GameControl::Existing();
        if (!control || !control->CustomSetting) return FirstSeenScreen::Default().Height();
        return static_cast<int>(control->CustomSetting->GetOriginalResolution().height);
    }
};

} // namespace

void InstallCore(ClientServices& services) {
    // First: the folders' installs that follow register the screens they open to others on it.
    ScreenRouter::Install(services);
    RegisterCoreComponents();
    RegisterCoreTables();
    InstallLocalizationSteps(services);
    InstallContentServices(services);
    InstallContentSteps(services);
    InstallItemWidgetLinks(services);
    InstallCoreTableLinks(services);
    GameControlLogin::Install(services);
    // The account model reaches the feature managers through these links.
    InstallAccountFeatureLinks();
    // Core base reaches the client object, and the local settings the screens above core, through these.
    services.Set<ClientObjectView>(std::make_shared<GameControlView>());
    services.Set<LocalSettingTargets>(std::make_shared<GameSettingTargets>());
    // The screens ask the client object's account model for their managers through this.
    ClientScreenModel::Install(services);
    // The loading panel holds game time and applies the render settings through the client object, and keeps the
    // first-run quality panel in front of it.
    services.Set<LoadingGameHold>(std::make_shared<ClientObjectHold>());
    NewLoadingPanel::SetFrontLookup(services, "FirstQualitySettingPanel",
                                    &NewLoadingPanel::FirstActive<FirstQualitySettingPanel>);
    services.Set<BackgroundMusic>(std::make_shared<MusicPlayer>());
    services.Set<FirstSeenScreen>(std::make_shared<RecordedFirstScreen>());
}

} // namespace Game
