/*
 * Enters stage "2", passes the start prompt and then drives the level design's objects by moving
 * the main player and ticking frames. Objects are reached through the stage's maps or by a name
 * search below the level design. The transfer point and the gate area start inactive and appear
 * when their wave ends, so a test ends a wave before it sends the player there. The last test puts
 * its own level design document in place of the demo one before the stage is entered. The demo
 * tests close by scanning the captured log, so a failure that only logs an error still fails them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "presentation/EffectControl.h"
#include "stage/BattleStageControl.h"
#include "stage/BloodObjectControl.h"
#include "stage/BreakObjectControl.h"
#include "stage/DoorControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/ShowPanel.h"
#include "stage/StageMissionControl.h"
#include "stage/TransferPointControl.h"
#include "stage/TrapControl.h"
#include "stage/TriggerEventControl.h"
#include "stage/WaveControl.h"
#include "support/client/BattlePlayTest.h"
#include "support/client/FakeConfirm.h"

namespace stage_objects_play_test {

using Json = nlohmann::ordered_json;
using Game::DoorControl;
using Game::TriggerEventControl;
using Game::WaveControl;

class StageObjectsPlayTest : public gc_test::BattlePlayTest {
protected:
    // Memory assets are held statically by Resources and would outlive the test. Clearing them
    // here keeps the level design registered by one test from replacing the demo stage in the
    // next.
    ~StageObjectsPlayTest() override { eng::Resources::ClearMemoryAssets(); }
    static Game::LevelDesignControl* Design() { return Stage()->LevelDesignControl.Get(); }
    // The search passes true to include inactive objects, because areas and transfer points are
    // still hidden when tests look them up. The first component whose object has the name wins,
    // and null means no match, so a caller that dereferences the result at once relies on the name
    // being present.
    template <class T> static T* Find(const std::string& name) {
        for (T* item : Design()->gameObject().GetComponentsInChildren<T>(true))
            if (item->gameObject().name() == name) return item;
        return nullptr;
    }
};

TEST_F(StageObjectsPlayTest, TheDemoStageCarriesEveryKindOfStageObjectLinkedToItsWaves) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::BattleStageControl* stage = Stage();
    TriggerEventControl* area = stage->TriggerEventControlMap().Find("GateArea");
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->gameObject().activeSelf()) << "waits for its wave";
    EXPECT_NE(stage->BreakObjectMap().Find("Crate_Small"), nullptr);
    EXPECT_NE(stage->BreakObjectMap().Find("Barrel_Big"), nullptr);
    ASSERT_EQ(Design()->TransferPointControls.size(), 1u);
    for (const char* name : {"Gate_Plain", "Gate_Animated"})
        EXPECT_NE(Find<DoorControl>(name), nullptr) << name;
    EXPECT_NE(Find<Game::BloodObjectControl>("HealthPickup"), nullptr);
    for (const char* name : {"Trap_Fire", "Trap_Timed", "Trap_Spike"})
        EXPECT_NE(Find<Game::TrapControl>(name), nullptr) << name;
    // The wave's own lists are compared with the objects found through the stage, which shows that
    // the document's references were resolved to the live components and not to copies.
    WaveControl* first = stage->WaveMap().Find("Wave1");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->TriggerList.size(), 1u);
    EXPECT_EQ(first->TriggerList[0].Get(), area);
    EXPECT_EQ(first->TransferPointList.size(), 1u);
    Tick(30);
    EXPECT_EQ(Find<Game::BreakObjectControl>("Crate_Small")->gameObject().layer(),
              Game::BreakObjectControl::BreakLayer);

    // Its end shows the area.
    first->StopWave();
    ASSERT_TRUE(TickUntil([area] { return area->gameObject().activeSelf(); }, 300));
    EXPECT_NE(area->DirectionFlag.Get(), nullptr);

    // The player walks in: the area's story show plays (read through as a headless run does), then the plain gate
    // opens.
    gc_test::Answer(Game::ShowPanel::PanelName, "next");
    DoorControl* gate = Find<DoorControl>("Gate_Plain");
    MainPlayer()->DirectChangePosition({6, 0, -14});
    ASSERT_TRUE(TickUntil([] { return Game::ShowPanel::IsShow(); }, 60));
    // The order matters here: the gate must still be closed while the panel is up, since the area
    // opens it only after the show has been read through.
    EXPECT_FALSE(gate->IsOpen);
    ASSERT_TRUE(TickUntil([gate] { return gate->IsOpen; }, 600));
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "ShowPanel.BeginShow[S_S1_1_Area]"));
    // The gate's collider is checked two ticks after IsOpen turns true, which leaves time for the
    // opening to switch it off. A collider left on would keep blocking the player in an open gate.
    Tick(2);
    EXPECT_FALSE(gate->gameObject().GetComponentInChildren<eng::BoxCollider>()->enabled());
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, eng::log::Level::Error) << entry.message;
}

TEST_F(StageObjectsPlayTest, TheDemoTransferPointFadesTheScreenAndPutsThePlayerAtItsTargetOnce) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::TransferPointControl* point = Design()->TransferPointControls.at(0).Get();
    ASSERT_NE(point, nullptr);
    EXPECT_FALSE(point->gameObject().activeSelf());
    // Stopping the wave directly skips its fights; the transfer point is in the wave's list and
    // becomes active some ticks later, hence the bounded wait.
    Stage()->WaveMap().Find("Wave1")->StopWave();
    ASSERT_TRUE(TickUntil([point] { return point->gameObject().activeSelf(); }, 300));
    EXPECT_NE(point->gameObject().GetComponentInChildren<Game::EffectControl>(), nullptr) << "its effect";

    Game::CharacterControl* main = MainPlayer();
    main->DirectChangePosition(point->transform().position());
    Tick(2);
    // Two ticks after the player arrives the point is already inactive while the player still
    // stands at it. Hiding it first means it cannot take the player a second time during the fade.
    EXPECT_FALSE(point->gameObject().activeSelf()) << "hidden before the fade";
    EXPECT_NEAR(main->transform().position().z, point->transform().position().z, 0.5f) << "not moved yet";
    ASSERT_TRUE(TickUntil([main] { return main->transform().position().z < -39; }, 120));
    EXPECT_NEAR(main->transform().position().x, 2, 0.5f);
    EXPECT_NEAR(main->transform().eulerAngles().y, 90, 1);
    // Another 60 ticks pass so that a repeated transfer or a late position change would show up as
    // a different x.
    Tick(60);
    EXPECT_NEAR(main->transform().position().x, 2, 0.5f) << "moved once";
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, eng::log::Level::Error) << entry.message;
}

TEST_F(StageObjectsPlayTest, TheDemoFireTrapHurtsThePlayerAndThePickupHealsIt) {
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    Game::CharacterControl* main = MainPlayer();
    const std::int64_t maxHP = main->CharacterData->MaxHP();
    main->DirectChangePosition(Find<Game::TrapControl>("Trap_Fire")->transform().position());
    Tick(12);
    // The integer division gives the floor of the 0.02 share: with a maximum of 5005 HP the loss
    // is 20 + 100 = 120. The 12 ticks before it must hold exactly one hit, as a second one would
    // double the loss.
    const std::int64_t burnt = maxHP - main->CharacterData->HP;
    EXPECT_EQ(burnt, 20 + maxHP / 50) << "20 and 0.02 of the maximum";
    EXPECT_EQ(Stage()->StageMissionControl->TrapList, (std::vector<std::string>{"Trap_Fire"}));

    Game::BloodObjectControl* pickup = Find<Game::BloodObjectControl>("HealthPickup");
    main->DirectChangePosition(pickup->transform().position());
    Tick(4);
    EXPECT_TRUE(pickup->IsUsed);
    // Healing is capped at the maximum. With 1000 HP, a loss of 40 and a heal of 100, the sum of
    // 1060 is cut to 1000.
    EXPECT_EQ(main->CharacterData->HP, std::min(maxHP, maxHP - burnt + pickup->HealFor(maxHP)));
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, eng::log::Level::Error) << entry.message;
}

// Builds a wave that is enabled from the start and refers to "Area" and "Door" by object name, so
// waves made here share both targets. The JSON library reads a braced list of string-led pairs as
// an object and other lists as arrays; the extra braces around each reference therefore make a
// list of one.
Json WaveObject(const std::string& name, float beginWait) {
    return {{"name", name},
            {"components",
             {{{"type", "WaveControl"},
               {"fields",
                {{"WaveName", name},
                 {"WaveEnable", true},
                 {"BeginWaitTime", beginWait},
                 {"EndWaitTime", 0},
                 {"TriggerList", {{{"ref", "Area"}, {"component", "TriggerEventControl"}}}},
                 {"DoorList", {{{"ref", "Door"}, {"component", "DoorControl"}}}}}}}}}};
}

// The waves name no monsters, so their waits alone decide the order: "Short" ends first, after
// about 0.5 s, and "Long" after about 2 s. An end acts on the shared area and door only when no
// other wave that lists them is still running.
TEST_F(StageObjectsPlayTest, TwoRunningWavesOpenTheirAreaAndDoorOnlyAtTheLaterEnd) {
    const Json children =
        Json::array({{{"name", "PlayerBornPosition"}, {"position", {0, 0, 0}}},
                     WaveObject("Short", 0.5f),
                     WaveObject("Long", 2),
                     {{"name", "Area"},
                      {"active", false},
                      {"position", {0, 0, -30}},
                      {"components", {{{"type", "TriggerEventControl"}}}}},
                     {{"name", "Door"}, {"position", {0, 0, -40}}, {"components", {{{"type", "DoorControl"}}}}}});
    const Json design = {
        {"name", "LD_S1_1"},
        {"components",
         {{{"type", "LevelDesignControl"},
           {"fields", {{"PlayerBornPosition", {{"ref", "PlayerBornPosition"}}}, {"IsShowPauseUI", true}}}}}},
        {"children", children}};
    // The document has to be registered before EnterStage, because the level design is loaded
    // under this path while the stage is entered.
    eng::Resources::AddDocument("LevelDesign/LD_S1_1", design.dump());
    ASSERT_TRUE(EnterStage("2"));
    ASSERT_TRUE(TapPastStartPrompt());
    WaveControl* shortWave = Stage()->WaveMap().Find("Short");
    WaveControl* longWave = Stage()->WaveMap().Find("Long");
    TriggerEventControl* area = Find<TriggerEventControl>("Area");
    DoorControl* door = Find<DoorControl>("Door");
    ASSERT_TRUE(shortWave && longWave && area && door);

    ASSERT_TRUE(TickUntil([shortWave] { return shortWave->WaveFinish && !shortWave->WaveEnable; }, 120));
    Tick(2);
    EXPECT_TRUE(longWave->WaveEnable);
    EXPECT_FALSE(area->gameObject().activeSelf()) << "the other wave still runs";
    EXPECT_FALSE(door->IsOpen);

    ASSERT_TRUE(TickUntil([longWave] { return !longWave->WaveEnable; }, 120));
    Tick(2);
    EXPECT_TRUE(area->gameObject().activeSelf());
    // If both ends had toggled the door it would be closed again, so an open door here proves a
    // single toggle.
    EXPECT_TRUE(door->IsOpen) << "toggled once, by the later end";
}

} // namespace stage_objects_play_test
