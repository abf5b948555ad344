/*
 * Plays a demo stage frame by frame and checks how its display behaves: the low HP warning, the
 * condition pips, continuous and automatic fight, the change cooldown and the pause button. A test
 * makes a level with NewLevel, may then change its scene row or the account, and calls Enter; Play
 * does both at once when nothing needs changing in between. The order matters, since the start of
 * the battle acts on those settings. Some tests enter a level several times, so they fetch the
 * display anew through Hud after each entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/BattleBuff.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "events/data/BattlePassBuyRecord.h"
#include "lobby/ui/SettingsUIControl.h"
#include "presentation/AutoFightControl.h"
#include "presentation/BattleHUDControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "quests/QuestManager.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageMissionControl.h"
#include "support/client/BattlePlayTest.h"

namespace {

using gc_test::BattlePlayTest;

// The demo stage "2" as the scene loader enters it, played past its prompt, with the shipped display.
class HudPlayTest : public BattlePlayTest {
protected:
    ~HudPlayTest() override {
        // The scene row is reached through a shared pointer and outlives the level, so its old
        // values are written back for later tests. A null pointer means that no test step asked
        // for the row.
        if (scene_) *scene_ = saved_;
        eng::Resources::ClearMemoryAssets();
    }

    // The level to enter, with its settings (continuous fight, a change cooldown buff).
    void NewLevel(bool continuous = false, int changeRoleCD = 0) {
        // A new level object for each entry, because playing changes its continuous fight flag.
        level = std::make_shared<Game::LoadLevelInfo>("2", false);
        level->IsContinuousFight = continuous;
        // With zero no buff object is made at all, so the level keeps the buff it was created
        // with.
        if (changeRoleCD) {
            level->BattleBuff = std::make_shared<Game::BattleBuff>();
            level->BattleBuff->ChangeRoleCD = changeRoleCD;
        }
    }
    // Enters the level and plays past the prompt.
    bool Enter() { return EnterLevel(level) && TapPastStartPrompt() && (Tick(2), Hud() != nullptr); }
    // False when entering, passing the prompt or finding the display fails, so callers assert the
    // result. Settings of the level go in before the entry.
    bool Play(bool continuous = false, int changeRoleCD = 0) {
        NewLevel(continuous, changeRoleCD);
        return Enter();
    }
    // The scene row, changed for this test only.
    Game::SceneStaticData& Scene() {
        // Needs a level from NewLevel first. The copy is taken on the first call only; a copy
        // taken later would save values the test had already changed. Further calls return the
        // same row even after another NewLevel.
        if (!scene_) {
            scene_ = level->StaticData();
            saved_ = *scene_;
        }
        return *scene_;
    }
    // Null both without a stage and with a stage that has no display.
    static Game::BattleHUDControl* Hud() { return Stage() ? Stage()->BattleHUDControl.Get() : nullptr; }
    // The account holds a battle pass bought this month.
    void BuyBattlePass() {
        // The first day of the current month is never in the future and always falls in this
        // month, whatever day the test runs. In May of a year the text ends in "/5/1 0:0:0",
        // without leading zeros.
        const eng::DateTime now = Game::TimeHelper::NowTime();
        const std::string time = std::to_string(now.Year()) + "/" + std::to_string(now.Month()) + "/1 0:0:0";
        const nlohmann::ordered_json record{{"AID", "A"}, {"BuyTimes", {time}}};
        Control().AccountManager->QuestManager->BattlePassBuyRecord =
            std::make_shared<Game::BattlePassBuyRecord>(Game::BattlePassBuyRecord::From(&record));
    }
    // Battle-pass message boxes shown so far.
    std::size_t BattlePassBoxes() const {
        // The box's caption is the battle pass's title text.
        const std::string caption = "message box \"" + Game::LocalizationText::Get("UI_battlepass") + "\"";
        // Boxes are counted by their log entries. The log keeps earlier ones, so a test compares
        // the count before and after an action.
        std::size_t count = 0;
        for (const eng::log::Entry& entry : log.Entries())
            if (entry.message.find(caption) != std::string::npos) ++count;
        return count;
    }
    // The handler takes no argument, so the toggle gets its new state before the handler is
    // called.
    void TurnContinuousFight(bool on) {
        Hud()->ContinuousFightToggle->SetIsOn(on);
        Hud()->OnContinuousFightToggle();
    }

    std::shared_ptr<Game::LoadLevelInfo> level;

private:
    std::shared_ptr<Game::SceneStaticData> scene_;
    Game::SceneStaticData saved_;
};

TEST_F(HudPlayTest, TheWarningShowsBelowThirtyPercentOfMaximumHPWhileSceneEffectsAreOn) {
    ASSERT_TRUE(Play());
    Game::CharacterData& data = *MainPlayer()->CharacterData;
    const std::int64_t max = data.MaxHP();
    ASSERT_EQ(max % 10, 0) << "so that 30 % is a whole HP";
    Control().CustomSetting->SetIsShowSceneEffect(true);
    eng::GameObject* warning = Hud()->WarningHP.Get();
    ASSERT_NE(warning, nullptr);

    data.DirectSetHP(max * 3 / 10);
    Tick(1);
    EXPECT_FALSE(warning->activeSelf()) << "exactly 30 %";
    // The limit itself does not warn. With a maximum of 1000, 300 HP leaves the warning hidden and
    // 299 HP shows it. The division rounds down, which keeps the value below 30 %.
    data.DirectSetHP(max * 299 / 1000);
    Tick(1);
    EXPECT_TRUE(warning->activeSelf()) << "29.9 %";

    // Switched off before the next frame sees full HP; with effects still on, that frame would
    // hide the warning.
    Control().CustomSetting->SetIsShowSceneEffect(false);
    data.DirectSetHP(max);
    Tick(1);
    EXPECT_TRUE(warning->activeSelf()) << "with scene effects off the warning keeps its state";
}

TEST_F(HudPlayTest, ThePipsRefreshAtMostEveryPointEightSecondsWhileTheStatisticsTickEverySecond) {
    ASSERT_TRUE(Play());
    Game::BattleHUDControl& hud = *Hud();
    ASSERT_FALSE(hud.ConditionStarList.empty());
    eng::GameObject& pip = *hud.ConditionStarList[0];
    // UpdateConditionTime is the moment of the next refresh. More than 0.75 s left of 0.8 means
    // the last refresh was under 0.05 s ago, which leaves room for the 0.7 s check below.
    ASSERT_TRUE(TickUntil([&] { return hud.UpdateConditionTime - eng::Time::time() > 0.75; }, 60))
        << "just after a refresh";
    const bool judged = pip.activeSelf();
    // Set against its judged state by hand, so that the next refresh is visible as the pip turning
    // back.
    pip.SetActive(!judged);
    Game::StageMissionControl& mission = *Stage()->StageMissionControl;
    const int before = mission.FinishTime;

    Tick(21); // 0.7 s
    EXPECT_EQ(pip.activeSelf(), !judged) << "no refresh within 0.8 s";
    // Now 24 frames, or 0.8 s, have passed since the wait ended, so the refresh is due.
    Tick(3);
    EXPECT_EQ(pip.activeSelf(), judged) << "refreshed after 0.8 s";

    // 54 frames in all make 1.8 s, which holds one or two second ticks depending on where the
    // first falls, hence at least one.
    Tick(30);
    EXPECT_GE(mission.FinishTime, before + 1) << "the statistics' clock follows the battle's seconds";
}

TEST_F(HudPlayTest, ContinuousFightNeedsTheBattlePassAndThenSwitchesAutoFightOn) {
    struct Case {
        const char* name;
        bool member;
        bool on;
        int stored;
        std::size_t boxes;
    };
    // The case without a pass must come first: once bought, the pass stays on the account for the
    // rest of the test.
    const Case cases[] = {
        {"without a battle pass: back off with a message", false, false, 0, 1},
        {"with a battle pass: on, and auto-fight with it", true, true, 1, 0},
    };
    ASSERT_TRUE(Play());
    Scene().CanAutoFight = true;
    Game::BattleHUDControl& hud = *Hud();
    ASSERT_TRUE(hud.ContinuousFightToggle && hud.AIButton);
    Stage()->AutoFightControl.Reset(Stage()->gameObject().GetOrAddComponent<Game::AutoFightControl>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.member) BuyBattlePass();
        // Both start switched off, so finding them on afterwards can only come from the continuous
        // fight toggle.
        Stage()->AutoFightControl->SetEnabled(false);
        hud.AIButton->SetIsOn(false);
        const std::size_t shown = BattlePassBoxes();

        TurnContinuousFight(true);
        EXPECT_EQ(hud.ContinuousFightToggle->IsOn, c.on);
        EXPECT_EQ(level->IsContinuousFight, c.on);
        // The default of -1 tells a stored 0 from nothing stored: a refused switch writes 0 as
        // well.
        EXPECT_EQ(eng::StoredSettings::Instance().GetInt(Game::BattleHUDControl::ContinuousFightKey, -1), c.stored);
        EXPECT_EQ(BattlePassBoxes() - shown, c.boxes);
        EXPECT_EQ(Stage()->AutoFightControl->enabled(), c.on);
        EXPECT_EQ(hud.AIButton->IsOn, c.on);
        EXPECT_FALSE(Game::AutoFightControl::InitAutoFight()) << "the stored auto-fight choice stays";
    }
    // The account holds the pass by now, so this is a member's own choice to switch off, and it is
    // stored too.
    TurnContinuousFight(false);
    EXPECT_FALSE(level->IsContinuousFight);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(Game::BattleHUDControl::ContinuousFightKey, -1), 0);
}

TEST_F(HudPlayTest, AtTheStartANonMemberLosesContinuousFightAndTheToggleHidesInAStageThatCannotContinue) {
    for (const bool canContinue : {true, false}) {
        SCOPED_TRACE(canContinue ? "the stage can continue" : "the stage cannot continue");
        // The level asks for continuous fight but the account has no battle pass, so the start of
        // the battle has to clear the flag in both rounds.
        NewLevel(true);
        Scene().CanContinue = canContinue;
        Scene().CanAutoFight = false;
        ASSERT_TRUE(Enter());
        EXPECT_FALSE(level->IsContinuousFight);
        EXPECT_FALSE(Hud()->ContinuousFightToggle->IsOn);
        EXPECT_EQ(Hud()->ContinuousFightToggle->gameObject().activeSelf(), canContinue);
        EXPECT_FALSE(Hud()->AIButton->gameObject().activeSelf()) << "the stage cannot fight automatically";
    }
}

TEST_F(HudPlayTest, AtTheStartAutoFightFollowsTheStoredChoiceOrAMembersContinuousFight) {
    struct Case {
        const char* name;
        bool member;
        bool storedAutoFight;
        bool continuous;
        bool autoFight;
    };
    // The member's case stands last because the pass stays. Its stored choice is off, so there
    // auto-fight can come only from continuous fight.
    const Case cases[] = {
        {"neither", false, false, false, false},
        {"the stored choice", false, true, false, true},
        {"a member's continuous fight", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case asks for continuous fight; without a pass the start takes it away, which
        // leaves the stored choice to decide.
        NewLevel(true);
        Scene().CanAutoFight = true;
        if (c.member) BuyBattlePass();
        // The choice is stored per account.
        if (!Control().AccountManager->AccountData)
            Control().AccountManager->AccountData = std::make_shared<Game::AccountData>();
        Game::AutoFightControl::SetInitAutoFight(c.storedAutoFight);
        ASSERT_EQ(Game::AutoFightControl::InitAutoFight(), c.storedAutoFight);
        ASSERT_TRUE(Enter());
        Game::BattleHUDControl& hud = *Hud();
        EXPECT_EQ(level->IsContinuousFight, c.continuous);
        EXPECT_EQ(hud.ContinuousFightToggle->IsOn, c.continuous);
        EXPECT_TRUE(hud.AIButton->gameObject().activeSelf());
        EXPECT_EQ(hud.AIButton->IsOn, c.autoFight);
        ASSERT_NE(Stage()->AutoFightControl.Get(), nullptr);
        EXPECT_EQ(Stage()->AutoFightControl->enabled(), c.autoFight);
        EXPECT_EQ(Game::AutoFightControl::InitAutoFight(), c.storedAutoFight) << "the stored choice stays";
    }
}

TEST_F(HudPlayTest, TheChangeCooldownIsTheTuningLessTheLevelsBuffAndANegativeOneNeverRuns) {
    // The tuning gives 10 s: less 3 that is 7 s, less 12 it is -2 s. The negative length is kept
    // as it is, and a cooldown started with it is over at once.
    const std::pair<int, float> cases[] = {{3, 7.0f}, {12, -2.0f}};
    for (const auto& [buff, length] : cases) {
        SCOPED_TRACE(buff);
        ASSERT_TRUE(Play(false, buff));
        Game::CDTimeControl& cooldown = *Hud()->KingChangeCDTimeControl;
        EXPECT_FLOAT_EQ(cooldown.CDTime, length) << "\"ChangeCoolDown\" is 10";
        cooldown.OnStartCoolDown();
        EXPECT_EQ(cooldown.InCoolDown(), length > 0);
    }
}

// Where a stage's pause does not leave it, the pause button opens the lobby's settings panel (the battle reaches it
// through the lobby's links) in its battle form.
TEST_F(HudPlayTest, ThePauseButtonOpensTheLobbysSettingsPanelInItsBattleForm) {
    ASSERT_TRUE(Play());
    ASSERT_EQ(engine->FindObjectOfType<Game::SettingsUIControl>(true), nullptr);
    Hud()->OnPauseButtonClick();
    Game::SettingsUIControl* settings = nullptr;
    // The panel may need several frames to open, so the test looks once a frame, for 60 frames at
    // most, and stops at the first one found.
    for (int frame = 0; frame < 60 && !settings; ++frame) {
        Tick(1);
        settings = engine->FindObjectOfType<Game::SettingsUIControl>(false);
    }
    ASSERT_NE(settings, nullptr) << "the settings panel did not open";
    EXPECT_FALSE(settings->IsLobby);
}

} // namespace
