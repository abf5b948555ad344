#include "core/CoreInstall.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ContentWiring.h"
#include "core/CoreRegistration.h"
#include "core/CustomSetting.h"
#include "core/GameControl.h"
#include "core/GameControlLogin.h"
#include "core/ui/BackgroundMusic.h"
#include "core/ui/FirstSeenScreen.h"
#include "core/ui/LoadingPanelLinks.h"
#include "core/ui/UiText.h"
#include "core/widgets/WidgetServices.h"
#include "core/widgets/WidgetWiring.h"
#include "engine/base/Log.h"
#include "net/http/RequestLanguage.h"
#include "presentation/SoundControl.h"

namespace Game {

namespace {

class TextTables final : public UiTextSource {
public:
    std::string Text(std::string_view key) const override { return LocalizationText::Get(key); }
    int Language() const override { return static_cast<int>(LocalizationText::CurrentLanguage()); }
};

class TextLayerLanguage final : public RequestLanguage {
public:
    int LanguageNumber() const override { return static_cast<int>(LocalizationText::CurrentLanguage()); }
};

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

void BackgroundMusic::Default::Play(const std::string& name) {
    eng::log::Debug("no music player for '{}'", name);
}

void InstallCore(ClientServices& services) {
    RegisterCoreComponents();
    RegisterCoreTables();
    InstallLocalizationSteps(services);
    InstallContentHooks();
    InstallContentSteps(services);
    InstallItemWidgetLinks(services);
    GameControlLogin::Install(services);
    // Box captions, tips and toasts read the language texts; every request carries the interface language.
    services.Set<UiTextSource>(std::make_shared<TextTables>());
    services.Set<RequestLanguage>(std::make_shared<TextLayerLanguage>());
    // The loading panel holds game time and applies the render settings through the client object.
    services.Set<LoadingGameHold>(std::make_shared<ClientObjectHold>());
    services.Set<BackgroundMusic>(std::make_shared<MusicPlayer>());
    services.Set<FirstSeenScreen>(std::make_shared<RecordedFirstScreen>());
    // Widgets load their pictures through the generic asset loader.
    services.Set<SpriteLoader>(std::make_shared<SpriteLoader::Default>());
}

} // namespace Game
