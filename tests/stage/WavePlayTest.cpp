/*
 * Plays waves from birth to end, mostly on level designs that the tests write as JSON. Point,
 * WaveRef and Wave build the pieces, UseLevelDesign registers the design in memory and Play enters
 * the stage that loads it, so registering must come first. The tests then tick until fighters are
 * on the field, strike some down with Kill and watch the wave's counts, flags and log lines.
 * Engine time, stored settings, static character rows and memory assets outlive a single stage,
 * which is why tests clear or restore them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/WorldBossManager.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "core/model/GameControl.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/storage/StoredSettings.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/SoundControl.h"
#include "progression/ui/EndGameStarUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/ShowPanel.h"
#include "stage/StageMissionControl.h"
#include "stage/WaveControl.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/FakeConfirm.h"

namespace {

using Json = nlohmann::ordered_json;
using Game::CharacterControl;
using Game::WaveControl;

// A spawn point on the ground plane (y is 0). The object's name matters, because tests later find
// the spawned fighter under it in the stage's CharacterMap.
Json Point(const std::string& name, float x, float z, int characterId = 2001) {
    return {{"name", name},
            {"position", {x, 0, z}},
            {"components", {{{"type", "MonsterBornControl"}, {"fields", {{"CharacterStaticID", characterId}}}}}}};
}

// Names an object and the component wanted on it, for fields that list other waves. The name has
// to match that of a Wave object in the same design.
Json WaveRef(const std::string& name) {
    return {{"ref", name}, {"component", "WaveControl"}};
}

// A wave object: its settings (quick waits unless given) and its children.
Json Wave(const std::string& name, Json fields, Json children = Json::array()) {
    Json settings = {{"WaveName", name}, {"BeginWaitTime", 0}, {"EndWaitTime", 0}};
    // The caller's fields win over the defaults: {"EndWaitTime", 5} replaces the 0 above. They
    // must be a JSON object, since update throws on null; a wave without settings therefore passes
    // Json::object().
    settings.update(fields);
    return {{"name", name},
            {"active", settings.value("WaveEnable", false)},
            {"components", {{{"type", "WaveControl"}, {"fields", settings}}}},
            {"children", std::move(children)}};
}

// The demo stage "2" played on a level design of the test's own, put in place of "LD_S1_1".
class WavePlayTest : public gc_test::BattlePlayTest {
protected:
    // Memory assets are held statically, so a design left behind would still replace the shipped
    // one in the tests that follow.
    ~WavePlayTest() override { eng::Resources::ClearMemoryAssets(); }

    void UseLevelDesign(Json objects) {
        // The LevelDesignControl below refers to the player's birth place by name, so that object
        // is added to every design, at the origin.
        Json children = Json::array({{{"name", "PlayerBornPosition"}, {"position", {0, 0, 0}}}});
        for (auto& object : objects)
            children.push_back(std::move(object));
        const Json design = {{"name", "LD_S1_1"},
                             {"components",
                              {{{"type", "LevelDesignControl"},
                                {"fields",
                                 {{"PlayerBornPosition", {{"ref", "PlayerBornPosition"}}},
                                  {"IsShowPauseUI", true},
                                  {"LimitTime", 300}}}}}},
                             {"children", children}};
        eng::Resources::AddDocument("LevelDesign/LD_S1_1", design.dump());
    }
    bool Play() { return EnterStage("2") && TapPastStartPrompt(); }
    static WaveControl* Find(const std::string& name) { return Stage()->WaveMap().Find(name); }

    static std::vector<CharacterControl*> Fighters(const WaveControl& wave) {
        std::vector<CharacterControl*> out;
        for (const auto& entry : wave.MonsterList)
            out.push_back(entry.Get());
        return out;
    }
    // Counts fighters that are on the field, not those that are alive: a dead fighter whose object
    // is still active is included. Entries whose fighter is gone are skipped.
    static int ActiveCount(const WaveControl& wave) {
        const auto fighters = Fighters(wave);
        return static_cast<int>(std::count_if(fighters.begin(), fighters.end(), [](CharacterControl* f) {
            return f && f->gameObject().activeInHierarchy();
        }));
    }
    static void Kill(CharacterControl& fighter) {
        // Takes away twice the maximum, so the fighter drops from any HP up to full; with 5000 at
        // most, 10000 goes. This bypasses the damage routine, so the wave has to be told of the
        // death by hand.
        fighter.CharacterData->AddHP(-2 * fighter.CharacterData->MaxHP(), 0);
        if (WaveControl* wave = fighter.WaveControl.Get()) wave->OnCharacterDead(&fighter);
    }
};

TEST_F(WavePlayTest, BornLimitTwoOfFiveSpawnsTwoAndTheFirstRevivalTakesTwoOfTheHiddenThree) {
    UseLevelDesign({Wave("Five", {{"WaveEnable", true}, {"BornLimit", 2}},
                         {Point("A", 4, 0), Point("B", 4, 2), Point("C", 4, 4), Point("D", 4, 6), Point("E", 4, 8)})});
    ASSERT_TRUE(Play());
    WaveControl* wave = Find("Five");
    ASSERT_NE(wave, nullptr);
    ASSERT_TRUE(TickUntil([&] { return wave->MonsterList.size() == 5 && ActiveCount(*wave) == 2; }, 300));
    // Another second of ticks, in which a wave that ignored the limit would let more fighters in.
    Tick(30);
    EXPECT_EQ(ActiveCount(*wave), 2) << "no more than BornLimit enter the field";
    EXPECT_EQ(wave->GetDeadCount(), 3) << "the hidden ones count as down";
    EXPECT_EQ(wave->GetLiveCount(), 2);
    EXPECT_FALSE(wave->IsAllMonsterDead());

    // Collected in MonsterList order, which is the order in which a revival pass is expected to
    // take them.
    std::vector<CharacterControl*> hidden;
    for (CharacterControl* fighter : Fighters(*wave))
        if (!fighter->gameObject().activeInHierarchy()) hidden.push_back(fighter);
    ASSERT_EQ(hidden.size(), 3u);

    // Nobody has been killed here: the pass works on the three hidden fighters, which count as
    // down. It brings in two, so four are active and one is still down.
    wave->PrcoessReviveMonster();
    ASSERT_TRUE(TickUntil([&] { return ActiveCount(*wave) == 4; }, 120));
    EXPECT_TRUE(hidden[0]->gameObject().activeInHierarchy());
    EXPECT_TRUE(hidden[1]->gameObject().activeInHierarchy());
    EXPECT_FALSE(hidden[2]->gameObject().activeInHierarchy()) << "a pass revives BornLimit, in list order";
    EXPECT_EQ(wave->GetDeadCount(), 1);
}

TEST_F(WavePlayTest, BornLimitThreeWithOneDownRevivesThatOneOnlyWithFreshData) {
    UseLevelDesign({Wave("Three", {{"WaveEnable", true}, {"BornLimit", 3}},
                         {Point("A", 4, 0), Point("B", 4, 2), Point("C", 4, 4)})});
    ASSERT_TRUE(Play());
    WaveControl* wave = Find("Three");
    ASSERT_TRUE(TickUntil([&] { return wave->MonsterList.size() == 3 && ActiveCount(*wave) == 3; }, 300));
    const auto fighters = Fighters(*wave);
    Kill(*fighters[1]);
    EXPECT_EQ(wave->GetDeadCount(), 1);
    // The data records are noted before the revival, so that the comparison shows which fighter
    // got a new one. The limit would allow three revivals, but one fighter is down, and the two
    // still standing must keep theirs.
    const auto keptData0 = fighters[0]->CharacterData;
    const auto keptData2 = fighters[2]->CharacterData;
    const auto oldData1 = fighters[1]->CharacterData;

    wave->PrcoessReviveMonster();
    ASSERT_TRUE(TickUntil([&] { return !fighters[1]->IsDead(); }, 120));
    EXPECT_NE(fighters[1]->CharacterData, oldData1) << "a revived monster comes back with a new data record";
    EXPECT_EQ(fighters[1]->CharacterData->HP, fighters[1]->CharacterData->MaxHP());
    EXPECT_EQ(fighters[0]->CharacterData, keptData0);
    EXPECT_EQ(fighters[2]->CharacterData, keptData2);
    EXPECT_EQ(wave->GetDeadCount(), 0);
}

TEST_F(WavePlayTest, InSituBornKeepsThePlacedSpotWhileOtherwiseTheReferenceRingDecides) {
    struct Case {
        bool inSitu;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.inSitu ? "in situ" : "around the reference");
        // Both cases name Centre as the reference, so InSituBorn alone makes the difference: true
        // must win over a reference that is set.
        UseLevelDesign(
            {{{"name", "Centre"}, {"position", {20, 0, 0}}},
             Wave("Ring",
                  {{"WaveEnable", true}, {"InSituBorn", c.inSitu}, {"BornPositionReference", {{"ref", "Centre"}}}},
                  {Point("A", 5, 5), Point("B", 5, 9)})});
        ASSERT_TRUE(Play());
        WaveControl* wave = Find("Ring");
        ASSERT_TRUE(TickUntil([&] { return wave->MonsterList.size() == 2 && ActiveCount(*wave) == 2; }, 300));
        for (CharacterControl* fighter : Fighters(*wave)) {
            // Reads the recorded birth place instead of the current position, since a fighter may
            // have moved by now.
            const eng::Vector3 at = fighter->BornPosition;
            if (c.inSitu) {
                EXPECT_FLOAT_EQ(at.x, 5);
                EXPECT_TRUE(at.z == 5 || at.z == 9) << at.z;
            } else {
                // Distance from Centre at (20, 0, 0), which must lie between 1 and 3 with a little
                // room for rounding. The placed spot (5, 5) is about 15.8 away, so a fighter left
                // there would fail.
                const float distance = std::hypot(at.x - 20, at.z);
                EXPECT_GE(distance, 1 - 1e-4f);
                EXPECT_LE(distance, 3 + 1e-4f);
            }
        }
        // Drops this case's design before the next one is registered under the same path.
        eng::Resources::ClearMemoryAssets();
    }
}

TEST_F(WavePlayTest, AFighterWithoutACharacterRowIsLoggedLeftOutAndHiddenSoTheWaveStillClears) {
    // This fighter stands in the design directly, not behind a spawn point, and its id has no
    // character row.
    const Json ghost = {{"name", "Ghost"},
                        {"position", {6, 0, 6}},
                        {"components", {{{"type", "CharacterControl"}, {"fields", {{"CharacterStaticID", "9999"}}}}}}};
    UseLevelDesign({Wave("Haunted", {{"WaveEnable", true}}, {Point("A", 4, 0), ghost})});
    ASSERT_TRUE(Play());
    WaveControl* wave = Find("Haunted");
    ASSERT_TRUE(TickUntil([&] { return ActiveCount(*wave) == 1; }, 300));
    EXPECT_TRUE(log.HasError("Ghost"));
    ASSERT_EQ(wave->MonsterList.size(), 1u);
    // Looked up below the wave's object, because the fighter that was left out is not in
    // MonsterList.
    eng::GameObject* left = wave->gameObject().FindDescendant("Ghost");
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(left->activeSelf());

    Kill(*wave->MonsterList[0].Get());
    ASSERT_TRUE(TickUntil([&] { return wave->WaveFinish; }, 90)) << "the wave clears once its real monster is dead";
    EXPECT_FALSE(left->activeSelf());
}

TEST_F(WavePlayTest, AWaveStoppedByAnotherRunsItsEndActionsStartsItsNextListAndAsFinalCompletes) {
    // One kill sets off the whole chain: Opening ends and closes Endless, whose surviving monster
    // is finished; Endless then runs its own end, which starts After and, as it is the final wave,
    // completes the stage.
    UseLevelDesign(
        {Wave("Opening", {{"WaveEnable", true}, {"CloseWaveList", {WaveRef("Endless")}}}, {Point("A", 4, 0)}),
         Wave("Endless",
              {{"WaveEnable", true},
               {"IsFinalWave", true},
               {"IsUnlimitedRevive", true},
               {"NextWaveList", {WaveRef("After")}}},
              {Point("B", 8, 0)}),
         Wave("After", Json::object(), {Point("C", 12, 0)})});
    ASSERT_TRUE(Play());
    WaveControl* opening = Find("Opening");
    WaveControl* endless = Find("Endless");
    ASSERT_TRUE(TickUntil([&] { return ActiveCount(*opening) == 1 && ActiveCount(*endless) == 1; }, 300));
    CharacterControl* survivor = endless->MonsterList[0].Get();
    // Endless still has its monster alive here, so these two seconds show that it does not end
    // while Opening runs.
    Tick(60);
    EXPECT_FALSE(endless->WaveFinish) << "an unlimited-revival wave does not clear by itself";

    // Read before Kill, which does not go through the damage routine. The one kill added later is
    // therefore the survivor's.
    const int killsBefore = Stage()->StageMissionControl->KillEnemyCount;
    Kill(*opening->MonsterList[0].Get());
    ASSERT_TRUE(TickUntil([&] { return endless->WaveFinish; }, 120));
    EXPECT_TRUE(survivor->IsDead()) << "stopping a running wave finishes its monsters";
    EXPECT_EQ(Stage()->StageMissionControl->KillEnemyCount, killsBefore + 1)
        << "through the damage routine, which counts the kill and runs the death";
    // The final wave's last death slows the game down for a moment before the wave ends.
    ASSERT_TRUE(TickUntil([&] { return log.Contains(eng::log::Level::Info, "StartWave[After]"); }, 600));
    ASSERT_TRUE(TickUntil([] { return Game::EndGameStarUIControl::IsShow(); }, 600))
        << "the stopped final wave completes the stage (scene 2 has star conditions)";
    EXPECT_TRUE(Stage()->IsEndGame);
}

TEST_F(WavePlayTest, TheCameraSkipButtonIsHiddenAndTheKeyStoredFirstThenShownOnlyWhenCancellable) {
    struct Case {
        const char* name;
        bool seenBefore;
        bool canCancel;
        bool shown;
    };
    // The button shows when the opening was seen before and may also be cancelled. A first showing
    // hides it even though cancelling is allowed.
    const Case cases[] = {{"first showing", false, true, false},
                          {"seen, cancellable", true, true, true},
                          {"seen, not cancellable", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the keys that an earlier case or test stored; otherwise the first showing would
        // already count as seen.
        eng::StoredSettings::Instance().DeleteAll();
        eng::Resources::AddDocument("Camera/TestOpening",
                                    Json({{"name", "TestOpening"},
                                          {"components",
                                           {{{"type", "CameraAnimatorControl"},
                                             {"fields", {{"CanByCancel", c.canCancel}, {"Duration", 0.5}}}}}}})
                                        .dump());
        UseLevelDesign(
            {Wave("Cam", {{"WaveEnable", true}, {"StartCameraAnimatorControlPrefab", "Camera/TestOpening"}})});
        const auto account = Control().AccountData();
        const std::string accountId = account && account->Info ? account->Info->ID() : std::string();
        // Joined from the account id, the name of the loaded design with its "(Clone)" ending, and
        // the wave's name: for wave Cam it ends in "_LD_S1_1(Clone)=CamShowAniKey".
        const std::string key = accountId + "_LD_S1_1(Clone)=CamShowAniKey";
        // Plays the part of an earlier visit. It must be stored before Play, because the enabled
        // wave starts its camera opening on its own.
        if (c.seenBefore) eng::StoredSettings::Instance().SetInt(key, 1);

        ASSERT_TRUE(Play());
        eng::GameObject* skip = Stage()->BattleHUDControl->CameraTrackSkipButton.Get();
        ASSERT_NE(skip, nullptr);
        ASSERT_TRUE(TickUntil([] { return eng::Engine::Current().FindObject("TestOpening(Clone)") != nullptr; }, 120));
        EXPECT_EQ(skip->activeSelf(), c.shown);
        EXPECT_EQ(Find("Cam")->CanShowCameraAniSkipKey(), key);
        // Holds in the first case too, where nothing was stored beforehand, so the wave itself has
        // written the key by the time the opening is on screen.
        EXPECT_TRUE(eng::StoredSettings::Instance().HasKey(key));
        eng::Resources::ClearMemoryAssets();
    }
}

// The demo level design as shipped: the middle wave joins after two deaths, the first wave's end closes it and
// opens the boss wave, the boss wave's end closes the fail wave and completes the stage; the fail wave then ends
// after the battle and fails nothing.
TEST_F(WavePlayTest, TheDemoStagePlaysThroughItsWavesToTheStarScreenAndItsFailWaveReportsNothing) {
    // The boss wave opens with a story show, read through as a headless run does.
    gc_test::Answer(Game::ShowPanel::PanelName, "next");
    // UseLevelDesign is not called, so the stage loads its shipped design.
    ASSERT_TRUE(Play());
    WaveControl* first = Find("Wave1");
    WaveControl* middle = Find("Wave2");
    WaveControl* boss = Find("Wave3");
    WaveControl* escort = Find("WaveFail");
    ASSERT_TRUE(first && middle && boss && escort);
    ASSERT_TRUE(TickUntil([&] { return ActiveCount(*first) == 3 && ActiveCount(*escort) == 1; }, 300));
    // The fail wave's fighter is on the player's side.
    EXPECT_EQ(escort->MonsterList[0]->Camp, Game::CampEnum::PLAYER_CAMP);

    Kill(*first->MonsterList[0].Get());
    // Two seconds in which a middle wave that joined too early would be noticed.
    Tick(60);
    EXPECT_FALSE(middle->WaveEnable) << "one death is below the middle waves' count";
    Kill(*first->MonsterList[1].Get());
    ASSERT_TRUE(TickUntil([&] { return middle->WaveEnable; }, 90));
    ASSERT_TRUE(TickUntil([&] { return ActiveCount(*middle) == 2; }, 300)) << "the middle wave's BornLimit";

    // The third death empties the first wave. Its end has two effects, and the wait needs both:
    // the boss wave is enabled and the middle wave is finished.
    Kill(*first->MonsterList[2].Get());
    ASSERT_TRUE(TickUntil([&] { return boss->WaveEnable && middle->WaveFinish; }, 150));
    EXPECT_EQ(middle->GetLiveCount(), 0) << "the closed middle wave's monsters are finished";
    ASSERT_TRUE(TickUntil([&] { return ActiveCount(*boss) == 2; }, 600));
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "ProcessDialog[S_S1_1_Open]"));
    for (const auto& entry : boss->MonsterList)
        Kill(*entry.Get());
    // Checked with no tick after the kills: the last death marks the final wave as over at once,
    // long before the star screen appears.
    EXPECT_TRUE(Stage()->LevelDesignControl->IsFinalWaveOver);
    ASSERT_TRUE(TickUntil([] { return Game::EndGameStarUIControl::IsShow(); }, 900));
    EXPECT_TRUE(escort->WaveFinish);
    // Ten more seconds, so that a failure reported late would still reach the log.
    Tick(300);
    EXPECT_FALSE(log.Contains(eng::log::Level::Debug, "inFailType")) << "the fail wave ended after the battle";
}

TEST_F(WavePlayTest, ABossSpawnPointKeepsItsScaleFastensItsSubCharacterAndTakesTheWorldBossHp) {
    // The crown is a sub-character: it stays where its host's bone holds it.
    const auto crownRow = Game::CharacterStaticData::GetStaticData("2003");
    ASSERT_NE(crownRow, nullptr);
    // The row is shared static data, so this changes character 2003 wherever it is used until
    // RowBack restores it.
    crownRow->SubCharacter = true;
    // Restores the row in its destructor, which also runs when a failed ASSERT leaves the test
    // early.
    struct RowBack {
        std::shared_ptr<Game::CharacterStaticData> row;
        ~RowBack() { row->SubCharacter = false; }
    } rowBack{crownRow};
    Json boss = Point("King", 6, 0, 2002);
    boss["components"][0]["fields"].update({{"IsBoss", true},
                                            {"ModelScale", 1.2},
                                            {"SubCharacterStaticID_1", "2003"},
                                            {"SubCharacterBindBoneName_1", "Bip_Head"}});
    Json minion = Point("Minion", 3, 0);
    minion["components"][0]["fields"]["ModelScale"] = 0;
    UseLevelDesign({Wave("Court", {{"WaveEnable", true}}, {boss, minion})});
    auto* bosses = Control().AccountManager->WorldBossManager.get();
    ASSERT_NE(bosses, nullptr);
    // Has to be filled in before Play, because the boss takes its HP from here when it is spawned.
    // Scene "2" is the stage that Play enters.
    bosses->WorldBossData = std::make_shared<Game::WorldBossData>();
    bosses->WorldBossData->Info = std::make_shared<Game::WorldBossInfo>();
    bosses->WorldBossData->Info->Scene = "2";
    bosses->WorldBossData->Info->MaxHP = 5000;
    bosses->WorldBossData->Info->Damage = 1200;
    ASSERT_TRUE(Play());
    WaveControl* wave = Find("Court");
    // Two spawn points give three fighters, because the king brings the crown as a member of the
    // same wave.
    ASSERT_TRUE(TickUntil([&] { return wave->MonsterList.size() == 3 && ActiveCount(*wave) == 3; }, 300));

    CharacterControl* king = Stage()->CharacterMap.Find("King");
    CharacterControl* minionFighter = Stage()->CharacterMap.Find("Minion");
    ASSERT_NE(king, nullptr);
    ASSERT_NE(minionFighter, nullptr);
    CharacterControl* crown = nullptr;
    for (CharacterControl* fighter : Fighters(*wave))
        if (fighter->CharacterStaticID == "2003") crown = fighter;
    ASSERT_NE(crown, nullptr);

    EXPECT_TRUE(king->IsBoss);
    EXPECT_FLOAT_EQ(king->ModelScale, 1.2f) << "a boss keeps exactly its scale";
    EXPECT_FALSE(king->BloodUI) << "a boss has no floating HP bar";
    EXPECT_EQ(Stage()->BattleHUDControl->Boss.Get(), king);
    EXPECT_EQ(king->CharacterData->MaxHP(), 5000);
    // The shared pool's maximum less the damage already done: 5000 - 1200 = 3800.
    EXPECT_EQ(king->CharacterData->HP, 3800) << "the world boss enters with the shared remaining HP";

    EXPECT_FALSE(crown->IsBoss) << "sub-characters are never bosses";
    ASSERT_NE(crown->gameObject().parent(), nullptr);
    EXPECT_EQ(crown->gameObject().parent()->name(), "Bip_Head");
    EXPECT_EQ(crown->HostCharacter.Get(), king);
    EXPECT_EQ(crown->transform().localPosition, (eng::Vector3{})) << "the crown sits on the bone, not at its born spot";
    EXPECT_EQ(crown->transform().localRotation, eng::Quaternion::identity);
    // Moved off the bone on purpose, so that the zero position after the revival can come from
    // nothing but the revival itself.
    crown->transform().localPosition = {0, 3, 0};
    Kill(*crown);
    wave->PrcoessReviveMonster();
    ASSERT_TRUE(TickUntil([&] { return !crown->IsDead(); }, 120));
    EXPECT_EQ(crown->transform().localPosition, (eng::Vector3{})) << "a revival puts it back on the bone";

    // A scale of 0 taken literally would make the fighter vanish. Ordinary monsters also vary by
    // up to 0.05 either way, hence the range.
    EXPECT_GE(minionFighter->ModelScale, 0.95f) << "scale 0 reads as 1, plus the jitter";
    EXPECT_LE(minionFighter->ModelScale, 1.05f);
    EXPECT_TRUE(minionFighter->BloodUI);
    EXPECT_FALSE(minionFighter->IsBoss);
}

TEST_F(WavePlayTest, AMonsterEntersWithItsAppearanceEffectAndSound) {
    eng::Resources::AddDocument("Effect/TestBornFlash", Json({{"name", "TestBornFlash"}}).dump());
    Json point = Point("A", 4, 0);
    point["components"][0]["fields"].update(
        {{"BornEffect", "Effect/TestBornFlash"}, {"BornEffectTime", 0.2}, {"BornSound", "UI_Gem_Roulette"}});
    // Not enabled, so the wave sleeps through Play and the test chooses the moment to start it.
    UseLevelDesign({Wave("Entrance", Json::object(), {point})});
    ASSERT_TRUE(Play());
    // The wave starts once the sound service has made its channels.
    ASSERT_TRUE(TickUntil([] { return Game::SoundControl::Instance() && Game::SoundControl::Instance()->Ready; }));
    WaveControl* wave = Find("Entrance");
    ASSERT_NE(wave, nullptr);
    wave->StartWave();
    // The clip lasts 0.1 s: it is heard while the effect plays, before the monster enters.
    const auto chiming = [] {
        for (eng::AudioSource* source : eng::Engine::Current().FindObjectsOfType<eng::AudioSource>())
            if (source->clip && source->clip->name().find("UI_Gem_Roulette") != std::string::npos &&
                source->isPlaying())
                return true;
        return false;
    };
    bool heard = false;
    ASSERT_TRUE(TickUntil(
        [&] {
            // Remembers a sound heard on an earlier tick. The clip is over before the effect's 0.2
            // s have passed, so asking after the wait would come too late.
            heard = heard || chiming();
            return ActiveCount(*wave) == 1;
        },
        300));
    EXPECT_NE(eng::Engine::Current().FindObject("TestBornFlash(Clone)"), nullptr);
    EXPECT_TRUE(heard);
}

TEST_F(WavePlayTest, TheWaveLocksTheCameraOnTheShownBossElseOnATargetOfItsOwn) {
    struct Case {
        const char* name;
        bool withBoss;
    };
    for (const Case c : {Case{"with a boss", true}, Case{"without a boss", false}}) {
        SCOPED_TRACE(c.name);
        Json king = Point("King", 12, 0, 2002);
        king["components"][0]["fields"]["IsBoss"] = true;
        // The boss is added second and stands further off, at 12 against 3, so neither list order
        // nor distance can win it the camera.
        Json children = Json::array({Point("Near", 3, 0)});
        if (c.withBoss) children.push_back(king);
        UseLevelDesign({Wave("Lock", {{"WaveEnable", true}}, children)});
        ASSERT_TRUE(Play());
        WaveControl* wave = Find("Lock");
        ASSERT_TRUE(TickUntil([&] { return ActiveCount(*wave) == static_cast<int>(children.size()); }, 300));
        // The lock follows the monsters' entry, so it gets two ticks to take hold.
        Tick(2);
        CharacterControl* focus = Camera()->FocusTarget();
        ASSERT_NE(focus, nullptr) << "the camera locks once the monsters are out";
        EXPECT_EQ(focus, Stage()->CharacterMap.Find(c.withBoss ? "King" : "Near"));
        eng::Resources::ClearMemoryAssets();
    }
}

TEST_F(WavePlayTest, TheFinalWavesLastDeathEndsTheFinalWaveWithSlowMotionThenNormalTime) {
    UseLevelDesign({Wave("Last", {{"WaveEnable", true}, {"IsFinalWave", true}, {"EndWaitTime", 5}},
                         {Point("A", 4, 0), Point("B", 4, 4)})});
    ASSERT_TRUE(Play());
    WaveControl* wave = Find("Last");
    ASSERT_TRUE(TickUntil([&] { return ActiveCount(*wave) == 2; }, 300));
    // Noted at normal speed, to compare with the step once the slow motion is over.
    const float fixedStep = eng::Time::fixedDeltaTime();
    Kill(*wave->MonsterList[0].Get());
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "a death that leaves a monster standing changes nothing";
    EXPECT_FALSE(Stage()->LevelDesignControl->IsFinalWaveOver);

    Kill(*wave->MonsterList[1].Get());
    EXPECT_TRUE(Stage()->LevelDesignControl->IsFinalWaveOver);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), 0.006f);
    Tick(60); // 2 s of real time are 0.4 s of game time
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.2f);
    // The slow phase outlasts the first two seconds and has four more (120 ticks) to end. Both the
    // time scale and the fixed step must return, or later physics would run with the shortened
    // step.
    ASSERT_TRUE(TickUntil([] { return eng::Time::timeScale() == 1; }, 120));
    EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), fixedStep);
}

} // namespace
