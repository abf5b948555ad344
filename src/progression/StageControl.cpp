#include "progression/StageControl.h"

#include <utility>
#include <vector>

#include "content/AssetBundleControl.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "content/StaticDataControl.h"
#include "core/GameControl.h"
#include "core/GameStateServices.h"
#include "core/MathHelper.h"
#include "core/StartupSteps.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "progression/LoadLevelInfo.h"
#include "progression/SceneStaticData.h"
#include "stage/BattleStageControl.h"

namespace Game {

void StageControl::Install(StartupSteps& steps) {
    // A stage load reads its engine scene from the scene table.
    StaticDataControl::RegisterParseEntry(SceneStaticData::TableName, &SceneStaticData::InitStaticData);
    auto previous = steps.AddClientComponents;
    steps.AddClientComponents = [previous](eng::GameObject& clientObject) {
        if (!clientObject.GetComponent<StageControl>()) clientObject.AddComponent<StageControl>();
        if (previous) previous(clientObject);
    };
}

StageControl* StageControl::Instance() {
    GameControl* control = GameControl::Existing();
    return control ? control->StageControl() : nullptr;
}

void StageControl::LoadLevelAsync(std::shared_ptr<LoadLevelInfo> inNextSceneInfo, LoadingType inLoadingType,
                                  bool /*CheckPatch*/, bool IsRestart, LoadCallback inCallBack) {
    if (!inNextSceneInfo) {
        eng::log::Error("LoadLevel!!! without a level: refused");
        if (inCallBack) inCallBack(false);
        return;
    }
    eng::log::Info("LoadLevel!!! ID:{}, Name:{}", inNextSceneInfo->SceneStaticID, inNextSceneInfo->LevelName);
    GameControl* control = GameControl::Existing();
    if (!control || !control->GameReady || IsLoadLevelAsync) {
        if (inCallBack) inCallBack(false);
        return;
    }
    StartLoadLevelAsync(std::move(inNextSceneInfo), inLoadingType, IsRestart);
    if (inCallBack) inCallBack(true);
}

void StageControl::StartLoadLevelAsync(std::shared_ptr<LoadLevelInfo> inNextSceneInfo, LoadingType inLoadingType,
                                       bool IsRestart) {
    GameControl::ResumeGame();
    CurrentLevelInfo = std::move(inNextSceneInfo);
    StartCoroutine(CoLoadLevel(inLoadingType, IsRestart));
}

void StageControl::BackLobbyScene(const std::string& inUIFunction, bool CheckPatch, LoadCallback inCallBack) {
    auto info = std::make_shared<LoadLevelInfo>(LobbySceneName, true);
    info->OpenUIFunction = inUIFunction;
    LoadLevelAsync(std::move(info), LoadingType::Random, CheckPatch, false, std::move(inCallBack));
}

void StageControl::LoadNextScene(const std::string& inUIFunction, LoadCallback inCallBack) {
    const auto row = CurrentLevelInfo ? CurrentLevelInfo->StaticData() : nullptr;
    const std::string nextId = row ? row->NextIDs().front() : std::string();
    if (!SceneStaticData::GetStaticData(nextId)) {
        const eng::Ref<StageControl> self(this);
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_MsgBox_NoNextScene"),
                                       [self, inUIFunction](MessageBoxControl::eMessageBoxResult) {
                                           if (StageControl* loader = self.Get())
                                               loader->BackLobbyScene(inUIFunction, false, {});
                                       });
        return;
    }
    GameControl* client = GameControl::Existing();
    if (!SceneStaticData::GetStaticData(nextId, client ? client->VersionControlManager() : nullptr)) {
        if (inCallBack) inCallBack(false);
        return;
    }
    auto info = std::make_shared<LoadLevelInfo>(nextId, false);
    info->Roles = CurrentLevelInfo->Roles;
    info->OpenUIFunction = inUIFunction;
    LoadLevelAsync(std::move(info), LoadingType::Random, false, false, std::move(inCallBack));
}

void StageControl::BackToLogin() {
    LoadLevelAsync(std::make_shared<LoadLevelInfo>(LoginSceneName, true), LoadingType::Random, false, false, nullptr);
}

bool StageControl::IsLevelLoaded() const {
    if (!CurrentLevelInfo || IsLoadLevelAsync || !async_ || !async_->IsDone() || async_->Failed()) return false;
    eng::Engine* engine = eng::Engine::TryCurrent();
    return engine && engine->ActiveSceneName() == CurrentLevelInfo->LevelName;
}

eng::Routine StageControl::CoLoadLevel(LoadingType inLoadingType, bool IsRestart) {
    // The old scene ends at once, inside the call that starts the load: the battle stage with its fighters, then
    // every panel but the loading panel.
    BattleStageControl::OnChangeScene();
    CanvasControl::OnChangeScene();
    co_yield eng::WaitEndOfFrame{};
    co_yield eng::WaitEndOfFrame{};

    // A new scene starts from fresh caches and packages, so that a patched package is read again; a restart of
    // the same level keeps what is loaded.
    if (!IsRestart) {
        eng::log::Info("Unload All AssetBundle");
        if (GameControl* timers = GameControl::Existing()) timers->OnStartTime(UnloadAllAssetBundleTimer);
        if (FileSystem* files = FileSystem::Existing()) files->ClearCacheMap();
        if (AssetBundleControl* bundles = AssetBundleControl::Existing()) bundles->UnloadAllAssetBundle(false);
        co_yield eng::WaitEndOfFrame{};
        if (GameControl* timers = GameControl::Existing()) timers->OnEndTime(UnloadAllAssetBundleTimer);
    }

    eng::log::Info("Loading Show");
    auto shown = std::make_shared<bool>(false);
    NewLoadingPanel::Show(inLoadingType, false, [shown] { *shown = true; });
    while (!*shown)
        co_yield eng::WaitEndOfFrame{};

    LoadProgress = 0;
    IsLoadLevelAsync = true;
    co_yield eng::WaitEndOfFrame{};
    co_yield eng::WaitEndOfFrame{};

    const std::string levelName = CurrentLevelInfo ? CurrentLevelInfo->LevelName : std::string();
    // Running from asset packages, the scene's own package comes first: its scene replaces the built-in one.
    AssetBundleControl* bundles = AssetBundleControl::Existing();
    if (bundles && bundles->IsRuning()) {
        const std::string timer = "LoadLevelAssetBundle_" + levelName;
        if (GameControl* timers = GameControl::Existing()) timers->OnStartTime(timer);
        eng::Routine package = bundles->LoadLevel(levelName);
        co_yield std::move(package);
        if (GameControl* timers = GameControl::Existing()) timers->OnEndTime(timer);
    }
    GameControl* control = GameControl::Existing();
    if (control) control->OnStartTime("LoadSceneAsync_" + levelName);
    async_ = eng::Engine::Current().LoadSceneAsync(levelName);
    while (async_ && !async_->IsDone()) {
        LoadProgress = async_->Progress();
        co_yield eng::WaitSeconds{0.2f};
    }
    control = GameControl::Existing();
    if (control) {
        control->OnEndTime(LoginEnterGameTimer);
        control->OnEndTime("LoadSceneAsync_" + levelName);
    }
    if (!async_ || async_->Failed())
        eng::log::Error("scene \"{}\" could not be loaded; the current scene stays", levelName);
    else
        eng::log::Info("Load Scene Finish! {}", levelName);
    IsLoadLevelAsync = false;
    LoadProgress = 1;
}

std::string StageControl::NowLevelDesign() {
    if (!RoomLevelDesignName.empty()) return std::exchange(RoomLevelDesignName, std::string());
    const auto row = CurrentLevelInfo ? CurrentLevelInfo->StaticData() : nullptr;
    if (!row) return {};
    const std::vector<std::string> designs = row->LevelDesignList();
    if (designs.empty()) return {};
    return designs[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(designs.size())))];
}

bool StageControl::IsNoChangeHelper() const {
    const LoadLevelInfo* info = CurrentLevelInfo.get();
    if (!info || info->Roles.size() < 2 || info->IsAIPVP) return true;
    if (!info->SceneNoChangeHelper) return false;
    GameControl* control = GameControl::Existing();
    const int owned =
        control && control->AccountManager ? GameStateServices::Current().OwnedRoleCount(*control->AccountManager) : 0;
    return owned < 3;
}

void StageControl::ProcessAskBackLobby(const std::string& /*inText*/) {
    MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                    LocalizationText::Get("UI_MsgBox_BackToLobby"),
                                    [](MessageBoxControl::eMessageBoxResult answer) {
                                        if (answer == MessageBoxControl::eMessageBoxResult::Yes) GoBackLobby();
                                    });
}

void StageControl::GoBackLobby() {
    if (BackLobby) {
        BackLobby();
        return;
    }
    if (StageControl* stage = Instance())
        stage->BackLobbyScene("", false, nullptr);
    else
        eng::log::Warning("back to the lobby asked for, but the client object has no StageControl");
}

} // namespace Game
