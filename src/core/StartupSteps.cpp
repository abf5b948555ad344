#include "core/StartupSteps.h"

#include <string_view>

#include "account/AccountManager.h"
#include "account/UniAndroidPermission.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/GameControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {

constexpr const char* BulletinTemplate = "UI/LoginBulletinUIControl";

eng::Routine EndAtOnce() {
    co_return;
}

// The default bulletin panel: one at a time, kept with the client's services.
struct BulletinPanel {
    eng::Ref<eng::GameObject> panel;
    StartupSteps::Done onClose;
};
BulletinPanel& Bulletin() {
    return ClientServices::Current().Own<BulletinPanel>([] { return BulletinPanel(); });
}

void CloseBulletin() {
    auto& state = Bulletin();
    auto onClose = std::move(state.onClose);
    state.onClose = nullptr;
    if (eng::GameObject* panel = state.panel.Get()) {
        panel->SetActive(false);
        eng::Destroy(panel);
    }
    state.panel.Reset();
    if (onClose) onClose();
}

void SetLabel(eng::GameObject& root, std::string_view name, const std::string& value) {
    eng::GameObject* child = root.FindDescendant(name);
    if (auto* text = child ? child->GetComponent<eng::ui::Text>() : nullptr) text->text = value;
}

void ShowBulletinTemplate(const std::string& title, const std::string& content, StartupSteps::Done onClose) {
    CloseBulletin(); // a panel still open is replaced
    auto source = eng::Resources::LoadTemplate(BulletinTemplate);
    if (!source) {
        eng::log::Error("login bulletin: no panel template \"{}\"; the bulletin is skipped", BulletinTemplate);
        if (onClose) onClose();
        return;
    }
    eng::GameObject* panel = eng::Instantiate(*source);
    if (!panel) {
        if (onClose) onClose();
        return;
    }
    SetLabel(*panel, "Title", title);
    SetLabel(*panel, "Content", content);
    auto& state = Bulletin();
    state.panel.Reset(panel);
    state.onClose = std::move(onClose);
    eng::GameObject* close = panel->FindDescendant("Close");
    if (auto* button = close ? close->GetComponent<eng::ui::Button>() : nullptr)
        button->onClick.AddListener([] { CloseBulletin(); });
    else
        eng::log::Warning("login bulletin: the panel has no \"Close\" button; only the back key closes it");
}

StartupSteps MakeDefaults() {
    StartupSteps s;
    s.InstallNetworkHandlers = [] {};
    s.AddClientComponents = [](eng::GameObject&) {};
    s.CreateGamePatchControl = [] {};
    s.StartAnalytics = [] {};
    s.CreatePermissionObject = [] { UniAndroidPermission::Create(); };
    s.InitJsonKey = [] {
        auto request = eng::Resources::LoadAsync("StaticData/JsonKey", eng::AssetType::Text);
        std::weak_ptr<eng::ResourceRequest> weak = request;
        request->OnCompleted([weak] {
            auto done = weak.lock();
            auto text = done ? done->Get<eng::TextAsset>() : nullptr;
            if (!text) {
                eng::log::Warning("short-key table \"StaticData/JsonKey\" not found; requests use field names");
                return;
            }
            JsonSerializer::ReadMatchString(text->text());
        });
    };
    s.ReportLoginStep = [](AccountManager& account, AccountManager::LoginStep step) {
        account.LoginProcessRecord(step);
    };
    s.SetGamePatchURL = [](const std::string& url) { StartupSteps::Current().GamePatchURL = url; };
    s.LoginBulletin = [](AccountManager& account, std::function<void(std::shared_ptr<LoginBulletinData>)> cb) {
        account.LoginBulletin(std::move(cb));
    };
    s.SetAdvertTestServer = [](bool isTest) { StartupSteps::Current().IsTestServer = isTest; };
    s.ShowLoginBulletin = ShowBulletinTemplate;
    s.IsLoginBulletinShown = [] {
        eng::GameObject* panel = Bulletin().panel.Get();
        return panel && panel->activeInHierarchy();
    };
    s.HideLoginBulletin = [] {
        if (Bulletin().panel.Get()) CloseBulletin();
    };
    s.CoInitStreaming = [] { return EndAtOnce(); };
    s.CurrentLanguage = [] { return static_cast<int>(LocalizationText::CurrentLanguage()); };
    s.SetCurrentLanguage = [](int language) {
        if (auto known = LanguageInfo::FromNumber(language))
            LocalizationText::SetCurrentLanguage(*known);
        else
            eng::log::Error("language number {} is not a language; the current language stays", language);
    };
    s.IsContainLanguage = [](int language) {
        auto known = LanguageInfo::FromNumber(language);
        return known && LocalizationText::IsContainLanguage(*known);
    };
    s.InitLanguagesText = [](int, bool, bool) { return EndAtOnce(); };
    s.ChangeLocalizedImages = [](int) {};
    s.RefreshLocalizedComponents = [] {};
    s.LoadInitServerSetting = [](GameControl& control) -> eng::Routine {
        return [](GameControl& c) -> eng::Routine {
            c.SetInitLoadProgress(0.14f);
            c.ResetVersion(true);
            co_return;
        }(control);
    };
    s.ResetVersion = [](GameControl& control, bool) {
        auto text = eng::Resources::LoadText("Version");
        std::string version = text ? text->text() : std::string();
        while (!version.empty() && (version.back() == '\n' || version.back() == '\r' || version.back() == ' '))
            version.pop_back();
        if (version.empty()) eng::log::Warning("built-in text \"Version\" is missing or empty");
        control.Version = version;
        if (control.AccountManager) control.AccountManager->Version = version;
    };
    s.DownloadPatch = [](StartupSteps::Done done) {
        if (done) done();
    };
    s.StopPatchWork = [] {};
    s.SetTableGameArea = [](GameArea) {};
    s.LoadAssetBundleStaticDataByAll = [](std::function<void(float)> progress) -> eng::Routine {
        if (progress) progress(1.0f);
        return EndAtOnce();
    };
    s.InitAllStaticData = [](bool) {};
    s.IsStaticDataFinish = [] { return true; };
    s.CoInitLogin = [](GameControl& control) -> eng::Routine {
        eng::log::Warning("no login driver installed: start-up ends without a login");
        control.GameReady = true;
        return EndAtOnce();
    };
    return s;
}

} // namespace

StartupSteps& StartupSteps::Current() {
    return ClientServices::Current().Own<StartupSteps>(MakeDefaults);
}

} // namespace Game
