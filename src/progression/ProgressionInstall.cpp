#include "progression/ProgressionInstall.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "account/model/ManagerRegistry.h"
#include "activities/ui/ActivityPanel.h"
#include "activities/ui/DayActivityPanel.h"
#include "activities/ui/FirstFailGameControl.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "challenges/ui/ExpeditionSceneUI.h"
#include "core/ClientServices.h"
#include "core/NewcomerStage.h"
#include "core/model/GameControl.h"
#include "core/ui/LoadingPanelLinks.h"
#include "core/widgets/SelectButtonGroup.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "items/data/SceneActivityLookup.h"
#include "progression/LobbyReturn.h"
#include "progression/ProgressionStageOutcomes.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/UnlimitedTowerManager.h"
#include "progression/data/SceneCostView.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/AdventureListUIControl.h"
#include "progression/ui/AdventureSubListUIControl.h"
#include "progression/ui/EndGameFailUIControl.h"
#include "progression/ui/EndGameRewardRoleExpObject.h"
#include "progression/ui/EndGameRewardUIControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "progression/ui/ReviveUIControl.h"
#include "progression/ui/StoryEndGameUIControl.h"
#include "progression/ui/hub/AllStageUIControl.h"
#include "progression/ui/hub/GetSourceItem.h"
#include "progression/ui/hub/GetSourceUI.h"
#include "progression/ui/map/AdventureSubListObject.h"
#include "progression/ui/map/StageObject.h"
#include "progression/ui/map/StarConditionControl.h"
#include "progression/ui/team/EnterSceneSelectRolePetControl.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "progression/ui/team/SceneCostUIControl.h"
#include "progression/ui/towers/UnlimitedTowerLayer.h"
#include "progression/ui/towers/UnlimitedTowerPanel.h"
#include "roles/ui/RoleSettingItem.h"
#include "roles/ui/RoleSettingUIControl.h"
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

// The scene-cost widget on another folder's object.
class SceneCostWidgetView final : public SceneCostView {
public:
    bool Show(eng::GameObject& widget, std::shared_ptr<SceneStaticData> scene) override {
        SceneCostUIControl* cost = widget.GetComponent<SceneCostUIControl>();
        if (!cost) return false;
        cost->SetSceneStaticData(std::move(scene));
        return true;
    }
};

} // namespace

void RegisterProgressionManagers() {
    ManagerRegistry::RegisterEach<StageManager, UnlimitedTowerManager>();
}

void InstallSceneCostView(ClientServices& services) {
    services.Set<SceneCostView>(std::make_shared<SceneCostWidgetView>());
}

void InstallProgression(ClientServices& services) {
    RegisterProgressionScreens(services);
    RegisterProgressionManagers();
    AdventureListUIControl::InstallItemLinks(services);
    // A stage's end: its records and result screens (StageOutcomes).
    ProgressionStageOutcomes::Install(services);
    // The scene-change driver and the way into a stage and out of it through it, for the battle and the other
    // folders' screens (StageEntry).
    StageControl::Install(services);
    // The result screens under "UI/Stage/".
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<EndGameFailUIControl>();
    registry.Register<EndGameRewardUIControl>();
    registry.Register<EndGameRewardRoleExpObject>();
    registry.Register<EndGameStarUIControl>();
    registry.Register<StoryEndGameUIControl>();
    registry.Register<ReviveUIControl>();
    // The screens the defeat screen reopens or shows.
    registry.Register<FirstFailGameControl>();
    registry.Register<ActivityPanel>();
    registry.Register<DayActivityPanel>();
    // The team-selection screen with its slots, star rows and the role picker, expedition block it embeds.
    registry.Register<EnterSceneUIControl>();
    registry.Register<EnterSceneSelectRolePetControl>();
    registry.Register<SceneCostUIControl>();
    registry.Register<StarConditionControl>();
    registry.Register<RoleSettingUIControl>();
    registry.Register<RoleSettingItem>();
    registry.Register<ExpeditionSceneUI>();
    // The towers under "UI/Activity/".
    registry.Register<UnlimitedTowerPanel_Name>();
    registry.Register<UnlimitedTowerPanel_Activity>();
    registry.Register<UnlimitedTowerLayer>();
    // The chapter stage list with its entries, the standalone stage widgets and the segmented button bar.
    registry.Register<AdventureSubListUIControl>();
    registry.Register<AdventureSubListObject>();
    registry.Register<StageObject>();
    registry.Register<StageLinkObject>();
    registry.Register<SelectButtonGroup>();
    // The stage mode hub with the activity pages it opens, and the item-source panel with its rows.
    registry.Register<AllStageUIControl>();
    registry.Register<LimitedTimeActivityPanel>();
    registry.Register<GetSourceUI>();
    registry.Register<GetSourceItem>();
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
