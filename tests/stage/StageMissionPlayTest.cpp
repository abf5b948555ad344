/*
 * Plays the built-in stages through their start sequence and checks how a running stage keeps its
 * countdown, judges its star conditions, counts deaths and sets itself up from the level info and
 * the account. The countdown and condition tests let the stage start first and then swap the level
 * design's policy for a recorder, so a reached limit leaves an entry to compare. The set-up tests
 * work the other way round: account, records and switches have to be in place before the stage is
 * entered. Long waits on the stage clock are made by moving the battle's start time back, followed
 * by a few ticks in which the stage reacts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "combat/CharacterControl.h"
#include "content/AssetBundleControl.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BossWarningUIControl.h"
#include "presentation/PetCutInUIControl.h"
#include "progression/StageControl.h"
#include "progression/UnlimitedTowerManager.h"
#include "progression/data/SceneData.h"
#include "quests/ui/TeachingUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageMissionControl.h"
#include "stage/StageTimeControl.h"
#include "support/client/BattlePlayTest.h"

namespace {

using gc_test::BattlePlayTest;

// The demo stage "2" started past its prompt, its outcome policy replaced by one that records.
class MissionPlayTest : public BattlePlayTest {
protected:
    // The memory assets are cleared through a static call and are not held by the fixture, so each
    // test drops them at its end.
    ~MissionPlayTest() override { eng::Resources::ClearMemoryAssets(); }

    // The order matters: the level design exists only once the stage is entered, so the policy is
    // replaced after that. The toasts are noted last, which keeps those of the start sequence out
    // of Toasts().
    void Start() {
        ASSERT_TRUE(EnterStage("2"));
        ASSERT_TRUE(TapPastStartPrompt());
        Tick(2);
        policy = std::make_shared<stage_test::RecordingPolicy>();
        Design()->LevelDesignPolicy = policy;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            earlierToasts.push_back(toast);
    }
    static Game::LevelDesignControl* Design() { return Stage() ? Stage()->LevelDesignControl.Get() : nullptr; }
    static Game::StageTimeControl* Limit() { return Design() ? Design()->StageTimeControl.Get() : nullptr; }
    static Game::StageMissionControl& Mission() { return *Stage()->StageMissionControl; }
    // Moves the battle's start so that the stage clock reads the seconds, and steps one tick.
    void ClockAt(int seconds) {
        // The extra 0.1 s puts the clock just past the whole second, so rounding to float cannot
        // leave it in the second before. With a limit of 100, ClockAt(40) gives about 40.1 s
        // elapsed, counted as 40, and the display reads 01:00.
        Stage()->GameStartTime = static_cast<float>(eng::Time::time()) - static_cast<float>(seconds) - 0.1f;
        Tick(1);
    }
    static std::string TimeShown() {
        eng::ui::Text* text = Stage()->BattleHUDControl->TimeText.Get();
        return text ? text->text : std::string("<none>");
    }
    // The texts of the toasts shown since the start (the stage's name comes before), sorted.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message && std::find(earlierToasts.begin(), earlierToasts.end(), toast) == earlierToasts.end())
                out.push_back(toast->Message->text);
        // Sorting makes the result independent of the order in which the engine finds the toasts.
        // Expected lists of more than one text must therefore go through Sorted().
        std::sort(out.begin(), out.end());
        return out;
    }
    // Builds the expected text from the localization keys, so the tests hold whatever wording the
    // text table gives.
    static std::string Remaining(int value, const char* unitKey) {
        return Game::LocalizationText::GetFormat("UI_MsgBox_LimitTimeRemaining", value,
                                                 Game::LocalizationText::Get(unitKey));
    }
    static std::vector<std::string> Sorted(std::vector<std::string> texts) {
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // Shared with the level design, so the events can still be read here while the stage goes on
    // reporting to it.
    std::shared_ptr<stage_test::RecordingPolicy> policy;
    // Used only to tell toasts apart by address; the pointers are not followed.
    std::vector<const Game::FloatingUpMessage*> earlierToasts;
};

TEST_F(MissionPlayTest, ALimitOf100DropsTheLargerMarksSilentlyAndAnnouncesEachPassedMarkOnce) {
    Start();
    ASSERT_NE(Limit(), nullptr);
    Limit()->LimitTime = 100;
    // Steps once at the full limit before any jump, so the marks are first judged with 100 s left.
    ClockAt(0);
    ClockAt(40);
    Tick(3);
    EXPECT_EQ(TimeShown(), "01:00");
    EXPECT_TRUE(Toasts().empty()) << "the 120 mark is not below the limit";

    // A mark counts as passed only when less time than the mark is left. At 40 s exactly 60 remain
    // and nothing shows; at 41 s 59 remain and the 60 mark is announced.
    ClockAt(41);
    Tick(3);
    EXPECT_EQ(TimeShown(), "00:59");
    EXPECT_EQ(Toasts(), std::vector<std::string>{Remaining(60, "UI_MsgBox_Second")});

    // 9 s left: one mark per frame, the 30 and then the 10.
    ClockAt(91);
    Tick(3);
    // The four seconds lengthen the limit to 104, so the clock set to 91 again shows 104 - 91 =
    // 13. That lifts the time left back above the 10 mark, which was already announced at 9 s.
    Limit()->AddTime(4);
    ClockAt(91);
    Tick(3);
    EXPECT_EQ(TimeShown(), "00:13");
    eng::ui::Text* added = Stage()->BattleHUDControl->AddTime.Get();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->text, "+4");
    // Leaves 104 - 100 = 4 s, below both the 10 and the 5 mark, but only the 5 is new. The stage
    // does not end either, since the limit has moved past 100.
    ClockAt(100);
    Tick(3);
    EXPECT_EQ(Toasts(), Sorted({Remaining(60, "UI_MsgBox_Second"), Remaining(30, "UI_MsgBox_Second"),
                                Remaining(10, "UI_MsgBox_Second"), Remaining(5, "UI_MsgBox_Second")}))
        << "the 10 mark does not come again after the added time";
    EXPECT_TRUE(policy->events.empty());
}

// With 150 s the 120 mark lies below the limit and stays in use. At 31 s 119 remain, announced as
// 2 minutes; at 91 s 59 remain, and the text set for the 60 mark appears in place of the usual
// one.
TEST_F(MissionPlayTest, ALimitOf150AnnouncesThe120MarkInMinutesAndARepeatedTextReplacesOne) {
    Start();
    Limit()->LimitTime = 150;
    Limit()->SetTimeMessage(60, "Double score!");
    ClockAt(0);
    ClockAt(31);
    Tick(3);
    ClockAt(91);
    Tick(3);
    EXPECT_EQ(Toasts(), Sorted({Remaining(2, "UI_MsgBox_Minute"), "Double score!"}));
}

// One second past the limit the countdown stops itself and writes "0:0", a different form from the
// usual two-digit one. The ten further ticks show that the policy hears of the end once and not on
// each frame.
TEST_F(MissionPlayTest, PassingTheLimitShowsZeroAndEndsTheStageOnce) {
    Start();
    Limit()->LimitTime = 100;
    ClockAt(101);
    Tick(1);
    EXPECT_FALSE(Limit()->IsTimeRun);
    EXPECT_EQ(TimeShown(), "0:0");
    Tick(10);
    EXPECT_EQ(policy->events, std::vector<std::string>{"TimeUp"});
    EXPECT_TRUE(Toasts().empty());

    // A revive gives back 30 s and restarts the countdown.
    Stage()->StartCoroutine(Stage()->Revive());
    // The clock stands at 101 s, so 30 s on top of the limit of 100 leave 130 - 101 = 29.
    Tick(2);
    EXPECT_TRUE(Limit()->IsTimeRun);
    EXPECT_EQ(TimeShown(), "00:29");
}

// The star string has one digit per condition, in the order of the scene's rows, with 1 for met.
// At the start no kills have been made, so the fourth (TimeKill) and the sixth (LastSkill) are 0
// and four digits are 1.
TEST_F(MissionPlayTest, TheDisplayLightsThePipsOfTheConditionsMetWhileTheStageRuns) {
    Start();
    Tick(30);
    // Scene 2: TIME 90, PlayerDead 1, NoTrapHit, TimeKill 10/3, HPRate 0.5, LastSkill.
    int count = 0;
    EXPECT_EQ(StarString(&count), "111010");
    EXPECT_EQ(count, 4);
    ASSERT_TRUE(Mission().TimeKill) << "the set-up made the window of the TimeKill row";
    EXPECT_EQ(Mission().TimeKill->Time, 10);
    EXPECT_EQ(Mission().TimeKill->TargetValue, 3);
    EXPECT_EQ(LitStarPips(), "111010");

    // The trap breaks the third condition and 95 s break the first, which allows 90, so 111010
    // becomes 010010. StarString() shows the change at once, while the pips are compared only
    // after 30 more ticks because the display judges at intervals.
    Mission().OnTrap("Spikes");
    ClockAt(95);
    EXPECT_EQ(StarString(), "010010");
    Tick(30);
    EXPECT_EQ(LitStarPips(), "010010") << "judged again within 0.8 s";
}

// Deaths are reported by static ID alone, so the level info decides whose death it was. 1001,
// first in Roles, raises Dead; 1002, second in Roles, raises nothing; 1003 raises AIDead once for
// each helper entry that carries it.
TEST_F(MissionPlayTest, DeathsCountForTheFirstTeamRoleAndItsHelpersButNotTheStandByPartner) {
    Start();
    Game::LoadLevelInfo& level = *Game::StageControl::Instance()->CurrentLevelInfo;
    const auto entry = [](const std::string& id) {
        auto role = std::make_shared<Game::RoleData>();
        role->StaticID = id;
        auto held = std::make_shared<Game::RoleDataAndPetData>();
        held->RoleData = role;
        return held;
    };
    level.Roles = {entry("1001"), entry("1002")};
    level.Helpers = {entry("1003"), entry("1003")};
    // The counters are cleared so that the numbers below come only from the deaths reported here.
    Mission().Dead = 0;
    Mission().AIDead = 0;

    Mission().OnDead("1002");
    EXPECT_EQ(Mission().Dead + Mission().AIDead, 0) << "the stand-by partner";
    Mission().OnDead("1001");
    Mission().OnDead("1003");
    EXPECT_EQ(Mission().Dead, 1);
    EXPECT_EQ(Mission().AIDead, 2) << "two helpers of one role count twice";
}

} // namespace

namespace {

// ---- the set-up from the level info ----

// Stages entered with an account model of the test's own: level 3, named "Tester", owning roles 1001 and 1002.
class LevelSetUpPlayTest : public gc_test::BattlePlayTest {
protected:
    // The account is put in place by the constructor, before a test can enter a stage, because the
    // set-up reads it while the stage starts. Account level 3, role class 2 and role level 7 all
    // differ, so a value copied from the wrong field shows up.
    LevelSetUpPlayTest() {
        account = std::make_shared<Game::AccountData>();
        account->Info = std::make_shared<Game::AccountInfo>();
        account->Info->Level = 3;
        account->Info->Name = "Tester";
        for (const char* id : {"1001", "1002"}) {
            auto role = std::make_shared<Game::RoleData>();
            role->_id = std::string("r-") + id;
            role->StaticID = id;
            role->Class = 2;
            role->Level = 7;
            account->RoleMap[id] = role;
        }
        Control().AccountManager->AccountData = account;
    }
    // The selected tower layer is static and would otherwise carry over into the next test.
    ~LevelSetUpPlayTest() override {
        Game::UnlimitedTowerManager::SelectTowerLayer = 0;
        eng::Resources::ClearMemoryAssets();
    }

    // Enters as a developer, which skips the entry checks, so a stage opens whatever the account
    // has cleared. The prompt is tapped only if entering succeeded.
    bool Play(const std::string& sceneId) {
        auto info = std::make_shared<Game::LoadLevelInfo>(sceneId, false);
        info->IsEnterSceneByGM = true;
        return EnterLevel(info) && TapPastStartPrompt();
    }
    // Adds a record with the given star digits; "000" stands for a stage played without a star. It
    // must be called before Play(), as the set-up looks the record up.
    void Cleared(const std::string& sceneId, const std::string& stars) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = sceneId;
        record->StarString = stars;
        account->Scenes.push_back(record);
    }

    std::shared_ptr<Game::AccountData> account;
};

// Scene 202 with record "100" has one star and gives layer 2. Without a record, or with "000", the
// layer becomes 0.
TEST_F(LevelSetUpPlayTest, ATowerStageCountsAsItsLayerOnlyOnceClearedWithAStar) {
    struct Case {
        const char* scene;
        const char* record; // nullptr: never played
        int layer;
    };
    for (const Case c : {Case{"202", "100", 2}, Case{"201", nullptr, 0}, Case{"202", "000", 0}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + (c.record ? c.record : "first attempt"));
        // All cases share one account, so the records are dropped each time. Otherwise the starred
        // record of 202 from the first case would still be there in the third.
        account->Scenes.clear();
        if (c.record) Cleared(c.scene, c.record);
        // Starting from -1 proves that a resulting 0 was written by the set-up and is not merely
        // left over.
        Game::UnlimitedTowerManager::SelectTowerLayer = -1;
        ASSERT_TRUE(Play(c.scene));
        Tick(2);
        EXPECT_EQ(Game::UnlimitedTowerManager::SelectTowerLayer, c.layer);
    }
}

// P1 is filled from the account's role whose static ID matches the main character; its class and
// level come from that role, its name from the account. P2 stays null, as no partner takes part.
TEST_F(LevelSetUpPlayTest, TheStatisticsGetTheAccountLevelAndTheMainCharactersRecord) {
    ASSERT_TRUE(Play("2"));
    Tick(2);
    const Game::StageMissionControl& mission = *Stage()->StageMissionControl;
    const std::string id = MainPlayer()->CharacterData->StaticID;
    ASSERT_TRUE(mission.P1) << "the account owns " << id;
    EXPECT_EQ(mission.P1->ID, id);
    EXPECT_EQ(mission.P1->Name, "Tester");
    EXPECT_EQ(mission.P1->Class, 2);
    EXPECT_EQ(mission.P1->Lv, 7);
    EXPECT_EQ(mission.AccountLevel, 3);
    EXPECT_FALSE(mission.P2);
    EXPECT_EQ(MainPlayer()->CharacterData->NowHP(), MainPlayer()->CharacterData->MaxHP());
}

// The holder is placed far out so that the preloaded missiles stay out of the scene. It must still
// be active shortly after the start, and 5.5 s of ticks then carry it past its five seconds.
TEST_F(LevelSetUpPlayTest, SkillsArePreloadedSilentlyFarAwayAndTheHolderGoesOutAfterFiveSeconds) {
    ASSERT_TRUE(Play("2"));
    Tick(2);
    eng::GameObject* holder = Stage()->PreloadPrefab.Get();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "Preload Prefab");
    EXPECT_EQ(holder->transform().position(), (eng::Vector3{10000, 10000, 10000}));
    EXPECT_GT(holder->ChildCount(), 0u) << "the main character's missiles";
    for (eng::AudioSource* source : holder->GetComponentsInChildren<eng::AudioSource>(true))
        EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(holder->activeSelf());
    Tick(static_cast<int>(5.5f / kTick));
    EXPECT_FALSE(holder->activeSelf());
}

TEST_F(LevelSetUpPlayTest, TheBossWarningIsOpenedAheadAndHidden) {
    ASSERT_TRUE(Play("2"));
    Tick(5);
    // The panel is inactive, so the search has to be told to include inactive objects; exactly one
    // must exist.
    const auto panels = eng::Engine::Current().FindObjectsOfType<Game::BossWarningUIControl>(true);
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_FALSE(panels[0]->gameObject().activeSelf());
}

// The switch is off before the stage starts, so the start itself hides the leaves. Turning it on
// brings back only the effects collected then, and CloseSceneEffect() hides them again although
// the switch stays on.
TEST_F(LevelSetUpPlayTest, SceneEffectsFollowTheSwitchAndThoseInactiveAtTheStartAreLeftAlone) {
    Game::CustomSetting().SetIsShowSceneEffect(false);
    ASSERT_TRUE(Play("2"));
    const auto find = [](const char* name) {
        eng::GameObject* found = nullptr;
        // The callback returns true to go on, so the walk ends at the first object with the tag
        // and name.
        eng::Engine::Current().ForEachObject([&](eng::GameObject& object) {
            if (object.tag() == "Fx" && object.name() == name) found = &object;
            return found == nullptr;
        });
        return found;
    };
    eng::GameObject* leaves = find("FallingLeaves");
    eng::GameObject* mist = find("NightMist");
    ASSERT_NE(leaves, nullptr);
    ASSERT_NE(mist, nullptr);
    EXPECT_FALSE(leaves->activeSelf());

    Game::CustomSetting().SetIsShowSceneEffect(true);
    Stage()->ProcessSceneEffectChange();
    EXPECT_TRUE(leaves->activeSelf());
    EXPECT_FALSE(mist->activeSelf()) << "not collected: it was inactive when first looked for";
    Stage()->CloseSceneEffect();
    EXPECT_FALSE(leaves->activeSelf());
}

// The prompt is not tapped here; the test waits until the main character exists and has been made
// invisible. The preload holder must then not exist at all, rather than be inactive.
TEST_F(LevelSetUpPlayTest, AStoryStageHidesItsCharactersAndPreloadsNothing) {
    ASSERT_TRUE(EnterStage("3"));
    EXPECT_TRUE(TickUntil([] { return MainPlayer() && !MainPlayer()->IsVisible; }, 600));
    Tick(2);
    EXPECT_FALSE(Stage()->PreloadPrefab);
}

// The same sky material goes through InitSceneShader() twice, so only the package flag can make
// the difference: off, it keeps Mobile/Diffuse; on, it gets Mobile/Skybox and a log line.
TEST_F(LevelSetUpPlayTest, WithPackagesRunningTheSkyGetsTheMobileSkyboxShader) {
    ASSERT_TRUE(Play("2"));
    auto& render = eng::Engine::Current().System<eng::RenderSystem>();
    render.skybox = eng::Material::Make("Mobile/Diffuse", "Sky");
    Game::AssetBundleControl* bundles = Game::AssetBundleControl::Instance();
    ASSERT_NE(bundles, nullptr);
    const bool running = bundles->IsPatchRuning;
    bundles->IsPatchRuning = false;
    Stage()->InitSceneShader();
    EXPECT_EQ(render.skybox->shader()->name(), "Mobile/Diffuse") << "loose files keep their shaders";

    bundles->IsPatchRuning = true;
    Stage()->InitSceneShader();
    // The flag is put back before the checks, so their outcome has no effect on what is left
    // behind.
    bundles->IsPatchRuning = running;
    EXPECT_EQ(render.skybox->shader()->name(), "Mobile/Skybox");
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "Skybox shader reset!! Mobile/Skybox"));
}

// Sibling index 0 makes the panel the first child of its parent, drawn before its siblings and so
// beneath them. The boss warning is searched for among inactive objects too, so a hidden one would
// also fail the test.
TEST_F(LevelSetUpPlayTest, TheTutorialStageOpensTheSkillPanelBeneathTheOthersWithoutItsTipAndNoBossWarning) {
    ASSERT_TRUE(EnterStage("1"));
    ASSERT_TRUE(TickUntil([] { return Game::TeachingUIControl::Live() != nullptr; }, 900));
    Tick(5);
    Game::TeachingUIControl* panel = Game::TeachingUIControl::Live();
    ASSERT_TRUE(panel->SkillTipObject);
    EXPECT_FALSE(panel->SkillTipObject->activeSelf()) << "the very first scene";
    EXPECT_EQ(panel->gameObject().SiblingIndex(), 0);
    EXPECT_TRUE(eng::Engine::Current().FindObjectsOfType<Game::BossWarningUIControl>(true).empty());
}

// The panel's name comes from the pet's row and not from its ID: P2001 leads to CutIn_PetCat. An
// unknown pet must leave neither a cache entry nor an error in the log.
TEST_F(LevelSetUpPlayTest, APetsCutInPanelIsLoadedAheadByItsRowsPanelName) {
    ASSERT_TRUE(Play("2"));
    Game::FileSystem* files = Game::FileSystem::Instance();
    ASSERT_NE(files, nullptr);
    Game::PetCutInUIControl::PreloadPrefab("P2001");
    Game::PetCutInUIControl::PreloadPrefab("NoSuchPet");
    Tick(3);
    EXPECT_TRUE(files->GameObjectCacheMap.contains("UI/Pet/CutInUI/CutIn_PetCat"));
    for (const auto& [path, loaded] : files->GameObjectCacheMap)
        EXPECT_FALSE(path.find("NoSuchPet") != std::string::npos) << path;
    EXPECT_FALSE(log.HasError("CutIn"));
}

} // namespace
