#include "progression/ProgressionInstall.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "account/model/ManagerRegistry.h"
#include "core/ClientServices.h"
#include "core/NewcomerStage.h"
#include "core/model/GameControl.h"
#include "core/ui/LoadingPanelLinks.h"
#include "core/widgets/SelectButtonGroup.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "items/data/SceneActivityLookup.h"
#include "progression/LobbyReturn.h"
#include "progression/ProgressionStageOutcomes.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/UnlimitedTowerManager.h"
#include "progression/data/SceneStaticData.h"
#include "shops/GiftStoreStageView.h"
#include "stage/BattleEvents.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"

namespace Game {

namespace {
class StageSceneLoad final : public SceneLoadView {
public:
    float Progress() const override {
        StageControl* stage = StageControl::Instance();
        return stage ? stage->LoadProgress : 0.0f;
    }
};

// The running battle stage for the gift store's defeat adverts: the boss type of the current level's scene. It keeps
// the battle in play as the battle's start and end tell it.
class StageGiftStoreView final : public GiftStoreStageView {
public:
    std::optional<std::string> BattleStageBossType() const override {
        StageControl* stage = StageControl::Instance();
        if (!battle_->Get() || !stage || !stage->CurrentLevelInfo) return std::nullopt;
        const auto scene = stage->CurrentLevelInfo->StaticData();
        return scene ? std::optional<std::string>(scene->BossType) : std::nullopt;
    }

private:
    std::shared_ptr<BattleHold> battle_ = BattleEvents::NewHold();
};

class SceneTableActivity final : public SceneActivityLookup {
public:
    std::shared_ptr<ActivityStaticData> ActivityOf(const SceneStaticData& scene) const override {
        return scene.ActivityStaticData();
    }
};

// The opening's way on: the newcomer stage (the first scene row of the newcomer type) with the tutorial loading
// panel, without the patch check, not as a restart; the scene controller's answer is not needed.
class StageNewcomerLoad final : public NewcomerStage {
public:
    void Load() override {
        StageControl* stage = StageControl::Instance();
        const auto newcomer = SceneStaticData::S1_0_StaticData();
        if (!stage || !newcomer) {
            eng::log::Warning(
                "opening: no scene controller or no newcomer scene row; the newcomer stage is not loaded");
            return;
        }
        stage->LoadLevelAsync(std::make_shared<LoadLevelInfo>(newcomer->ID, false),
                              StageControl::LoadingType::TeachingMode, false, false, nullptr);
    }
};

// The scene passes of the client object's account model and the names of the scene table.
class AccountSceneLookup final : public SceneLookup {
public:
    bool Passed(const std::string& sceneId) const override {
        const GameControl* client = GameControl::Existing();
        const AccountManager* account = client ? client->AccountManager.get() : nullptr;
        const AccountData* data = account ? account->AccountData.get() : nullptr;
        return data != nullptr && data->CheckScenePass(sceneId);
    }
    std::optional<std::string> Name(const std::string& sceneId) const override {
        const auto scene = SceneStaticData::GetStaticData(sceneId);
        if (!scene) return std::nullopt;
        return scene->SceneName();
    }
};

class StageLobbyReturn final : public LobbyReturn {
public:
    void BackLobby() override { StageControl::BackLobbySceneOnly(); }
    void BackLobbyScene(const std::string& inUIFunction, std::function<void(bool)> inCallBack) override {
        StageControl::BackLobbySceneWith(inUIFunction, std::move(inCallBack));
    }
};

} // namespace

void RegisterProgressionManagers() {
    ManagerRegistry::RegisterEach<StageManager, UnlimitedTowerManager>();
}

void InstallProgression(ClientServices& services) {
    RegisterProgressionScreens(services);
    RegisterProgressionManagers();
    // A stage's end: its records and result screens (StageOutcomes).
    ProgressionStageOutcomes::Install(services);
    // The scene-change driver and the way into a stage and out of it through it, for the battle and the other
    // folders' screens (StageEntry).
    StageControl::Install(services);
    // The segmented button bar of the stage screens.
    eng::ComponentRegistry::Instance().Register<SelectButtonGroup>();
    // The loading panel's bar follows the stage's scene load.
    services.Set<SceneLoadView>(std::make_shared<StageSceneLoad>());
    services.Set<LobbyReturn>(std::make_shared<StageLobbyReturn>());
    services.Set<NewcomerStage>(std::make_shared<StageNewcomerLoad>());
    // The extra-drop rules find a scene's activity through its scene row.
    services.Set<SceneActivityLookup>(std::make_shared<SceneTableActivity>());
    services.Set<GiftStoreStageView>(std::make_shared<StageGiftStoreView>());
    // Lock widgets read the account's scene passes and name the stage that opens them.
    services.Set<SceneLookup>(std::make_shared<AccountSceneLookup>());
    InstallSceneCostView(services);
}

} // namespace Game
