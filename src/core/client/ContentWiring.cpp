#include "core/client/ContentWiring.h"

#include <memory>

#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "content/ContentServices.h"
#include "content/FileSystem.h"
#include "content/GamePatchHelper.h"
#include "content/Languages.h"
#include "content/StaticDataControl.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/StaticDataLoading.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {
// The exit status of a quit the client asks for after a fatal box.
constexpr int kFatalExitCode = 1;

eng::Routine EndAtOnce() {
    co_return;
}

// The short-key table as the generic asset loader found it: the packaged or patched table before the built-in
// one. Main thread: requests read the table between frames.
constexpr const char* kJsonKeyPath = "StaticData/JsonKey";

void ApplyJsonKey(std::shared_ptr<const eng::TextAsset> text) {
    if (!text) {
        eng::log::Warning("short-key table \"{}\" not found; requests use field names", kJsonKeyPath);
        return;
    }
    JsonSerializer::ReadMatchString(text->text());
}

FileSystem* JsonKeyLoader() {
    FileSystem* loader = FileSystem::Instance();
    if (loader == nullptr)
        eng::log::Error("start-up: no asset loader for the short-key table; requests use field names");
    return loader;
}

eng::Routine CoLoadJsonKey() {
    FileSystem* loader = JsonKeyLoader();
    if (loader == nullptr) co_return;
    // Named first: the operand of a co_yield must not make temporaries with destructors (see Routine.h).
    eng::Routine load = loader->CoLoadTextAsync(kJsonKeyPath, &ApplyJsonKey);
    co_yield std::move(load);
}

// The package table step, then the short-key table once more: at the client object's start the packages were
// not open yet, so the first read found the built-in table.
eng::Routine CoLoadPackagedTables(std::function<void(float)> progress) {
    {
        eng::Routine tables = StaticDataControl::LoadAssetBundleStaticDataByAll(true, std::move(progress));
        co_yield std::move(tables);
    }
    eng::Routine keys = CoLoadJsonKey();
    co_yield std::move(keys);
}
} // namespace

namespace {

// The client object's asset-package mode; preload builds fetch the packaged set from the web root that the login
// bulletin names.
class ClientContentMode final : public ContentMode {
public:
    bool AssetBundleMode() const override {
        GameControl* control = GameControl::Existing();
        return control != nullptr && control->IsAssetBundleMode();
    }
    bool PreLoad() const override { return MiscSetting::Instance().UsePreLoad; }
    std::string WebRoot() const override { return AccountManager::WebGLDataPath; }
};

// Patch unpacking runs on the client object while it is active, so that it ends with the client; the timers are
// the client object's; a fatal condition shows an OK box that quits.
class ClientContentRuntime final : public ContentRuntime {
public:
    eng::Component* RoutineHost() override {
        GameControl* control = GameControl::Existing();
        return control != nullptr && control->isActiveAndEnabled() ? control : nullptr;
    }
    void StartTimer(const std::string& key) override {
        if (GameControl* control = GameControl::Existing()) control->OnStartTime(key);
    }
    double EndTimer(const std::string& key) override {
        GameControl* control = GameControl::Existing();
        return control ? control->OnEndTime(key) : 0.0;
    }
    void OnFatal(const std::string& messageKey) override {
        eng::log::Error("start-up cannot go on: {}", messageKey);
        auto quit = [](auto) { eng::device::Services::Get().application().Quit(kFatalExitCode); };
        if (!MessageBoxControl::ShowMessage(UiText::Get("UI_MsgBox_Title"), UiText::Get(messageKey), quit, true)) {
            // No box could be shown: quit at once rather than hang behind nothing.
            eng::device::Services::Get().application().Quit(kFatalExitCode);
        }
    }
};

// The loading log follows the client object's switches (the local settings they were read from).
class ClientLoadingLogSwitches final : public LoadingLogSwitches {
public:
    bool On() const override {
        GameControl* control = GameControl::Existing();
        return control != nullptr && control->IsShowLoadingLog;
    }
    bool KindOn(LoadingLogKind kind) const override {
        GameControl* control = GameControl::Existing();
        if (control == nullptr) return false;
        switch (kind) {
        case LoadingLogKind::GameObject:
            return control->IsShowLL_GameObject;
        case LoadingLogKind::AudioClip:
            return control->IsShowLL_AudioClip;
        case LoadingLogKind::Texture2D:
            return control->IsShowLL_Texture2D;
        case LoadingLogKind::Sprite:
            return control->IsShowLL_Sprite;
        case LoadingLogKind::AnimationEvent:
            return control->IsShowLL_AnimationEvent;
        }
        return false;
    }
};

} // namespace

void InstallContentServices(ClientServices& services) {
    ContentServices& content = ContentServices::Of(services);
    content.SetMode(std::make_shared<ClientContentMode>());
    content.SetRuntime(std::make_shared<ClientContentRuntime>());
    content.SetLogSwitches(std::make_shared<ClientLoadingLogSwitches>());
}

namespace {

// The tables through the generic asset loader and the design-table registry.
class ContentStaticData final : public StaticDataLoading {
public:
    // The short-key table comes through the generic asset loader: the packaged or patched table before the
    // built-in one. Not awaited: requests sent before it arrives use field names.
    void InitJsonKey() override {
        if (FileSystem* loader = JsonKeyLoader()) loader->LoadTextAsync(kJsonKeyPath, &ApplyJsonKey);
    }
    eng::Routine CoInitStreaming() override {
        AssetBundleControl* control = AssetBundleControl::Instance();
        if (control == nullptr) return EndAtOnce();
        return control->CoInitStreaming();
    }
    void SetTableGameArea(GameArea area) override { StaticDataControl::GameArea = static_cast<int>(area); }
    // Forced: the texts and tables already read (the built-in language texts of the first screens) give way to
    // the packaged and patched ones, also to those of a patch installed in this session.
    eng::Routine LoadAssetBundleStaticDataByAll(std::function<void(float)> progress) override {
        return CoLoadPackagedTables(std::move(progress));
    }
    void InitAllStaticData(bool force) override { StaticDataControl::InitAllStaticData(force); }
    bool IsStaticDataFinish() const override { return StaticDataControl::IsFinish(); }
};

} // namespace

void InstallContentSteps(ClientServices& services) {
    services.Set<StaticDataLoading>(std::make_shared<ContentStaticData>());
}

} // namespace Game
