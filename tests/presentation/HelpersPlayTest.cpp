/*
 * Plays stages with helper fighters and checks who is on the field, who waits in reserve and where
 * each one stands after deaths, transfers and camera stops. The fixture first builds an account
 * and a level design in memory; a battle test then calls Play, which enters the scene and steps
 * until creation is complete, and only afterwards reads the stage's helper control. The shortcuts
 * look the stage and its helpers up again on each call. The last three tests enter no scene: they
 * check the stored auto-fight choice, the account behind a helper's role and the pet of a team
 * entry against the same account.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "character/data/CharacterData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "core/model/GameControl.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/AutoFightControl.h"
#include "presentation/BloodControl.h"
#include "presentation/HelpersControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "support/client/BattlePlayTest.h"

namespace {

using Game::CharacterControl;
using Json = nlohmann::ordered_json;

// Stages with helpers, entered with an account of the test's own (id "A-7", roles 1001, 1002 and 1003; the main
// player is 1001). The stage row's level design is replaced by one without a start prompt, so the helpers join
// 1.5 s after the first wave starts; its only enemy stands far out of the helpers' sight.
class HelpersPlayTest : public gc_test::BattlePlayTest {
protected:
    HelpersPlayTest() {
        account = std::make_shared<Game::AccountData>();
        account->Info = std::make_shared<Game::AccountInfo>();
        account->Info->_id = "A-7";
        account->Info->Level = 3;
        for (const char* id : {"1001", "1002", "1003"}) {
            auto role = std::make_shared<Game::RoleData>();
            // The id and the static id differ on purpose of the lookups below: "1002" finds the
            // role in RoleMap and its fighter on the stage, "r-1002" finds the account it belongs
            // to.
            role->_id = std::string("r-") + id;
            role->StaticID = id;
            role->Level = 5;
            account->RoleMap[id] = role;
        }
        // The manager and the test share this one object, so a later change to account->Info->_id
        // changes the current account at once.
        Control().AccountManager->AccountData = account;
        // The enemy is born at z = 80 while the player is born at the origin, which leaves the
        // helpers with nobody to fight and keeps their positions predictable.
        const Json wave = {
            {"name", "Wave1"},
            {"components",
             {{{"type", "WaveControl"},
               {"fields", {{"WaveName", "Wave1"}, {"WaveEnable", true}, {"IsFinalWave", true}}}}}},
            {"children",
             {{{"name", "Far"},
               {"position", {0, 0, 80}},
               {"components", {{{"type", "MonsterBornControl"}, {"fields", {{"CharacterStaticID", 2001}}}}}}}}}};
        // The "ref" in PlayerBornPosition names the child object of the same name in the list
        // below it, so the two have to be renamed together.
        const Json design = {
            {"name", "LD_S1_1"},
            {"components",
             {{{"type", "LevelDesignControl"},
               {"fields", {{"PlayerBornPosition", {{"ref", "PlayerBornPosition"}}}, {"IsShowPauseUI", false}}}}}},
            {"children", {{{"name", "PlayerBornPosition"}, {"position", {0, 0, 0}}}, wave}}};
        // Held in memory under the path the stage row loads; it has to be there before EnterLevel
        // runs.
        eng::Resources::AddDocument("LevelDesign/LD_S1_1", design.dump());
    }
    // Memory documents are kept behind static functions, not in the fixture, so without this the
    // design would still be there for the tests that follow.
    ~HelpersPlayTest() override { eng::Resources::ClearMemoryAssets(); }

    // Enters the scene with these helper entries (a role id, or "" for an entry without a role) and steps until
    // every helper has been created. Scene "14" brings its helpers from the start, "11" at the final wave.
    bool Play(const std::vector<std::string>& entries, const std::string& sceneId = "14") {
        auto info = std::make_shared<Game::LoadLevelInfo>(sceneId, false);
        info->IsEnterSceneByGM = true;
        for (const std::string& id : entries) {
            auto entry = std::make_shared<Game::RoleDataAndPetData>();
            // An empty id leaves RoleData null, and the entry is still added. An id the account
            // lacks makes at() throw, so a misspelt one ends the test instead of passing as an
            // empty entry.
            if (!id.empty()) entry->RoleData = account->RoleMap.at(id);
            info->Helpers.push_back(entry);
        }
        if (!EnterLevel(info)) return false;
        // There may be no stage or helper control in the first ticks, so the pointer is tested
        // before the flag is read. False after 400 ticks means that creation did not complete.
        return TickUntil([] { return Helpers() && Helpers()->isCreateHelperOK; }, 400);
    }
    // Null while there is no stage; the tests dereference it without a check, which holds only
    // after Play returned true.
    static Game::HelpersControl* Helpers() { return Stage() ? Stage()->HelpersControl.Get() : nullptr; }
    // Searches by static id, not by list position, because the order of the list is not the order
    // of the entries for certain. References whose object is gone are passed over, and an unknown
    // id gives null.
    static CharacterControl* Helper(const std::string& roleId) {
        for (const auto& helper : Helpers()->Helpers)
            if (CharacterControl* fighter = helper.Get(); fighter && fighter->CharacterData->StaticID == roleId)
                return fighter;
        return nullptr;
    }
    // Needs a helper with that id to exist. A reserve is a created fighter whose object is
    // inactive, so the object's own active flag tells field from reserve.
    static bool OnField(const std::string& roleId) { return Helper(roleId)->gameObject().activeSelf(); }
    // The helper falls; its death time (3 s) passes before the reserve is called.
    void Kill(const std::string& roleId) {
        CharacterControl* fighter = Helper(roleId);
        // Hit points go to 0 directly, with no hit behind them, so the death process is started by
        // hand afterwards.
        fighter->CharacterData->DirectSetHP(0);
        fighter->StartDeadProcess();
    }
    // Waits for the exact list, since the order changes only after the death time and not within
    // Kill itself.
    bool OrderBecomes(const std::vector<std::string>& order) {
        return TickUntil([&] { return Helpers()->HelperOrderList == order; }, 200);
    }
    // Where a helper placed on that side of the main player stands.
    static eng::Vector3 Beside(float side) {
        // Reads the player's position and facing at the moment of the call: -1 is one unit to its
        // left, 1 one unit to its right. Call it after the player has been moved, not before.
        const eng::Transform& player = MainPlayer()->transform();
        return player.position() + player.right() * side;
    }
    static void ExpectAt(const CharacterControl* fighter, eng::Vector3 at) {
        // Only x and z are compared; a difference in height passes.
        const eng::Vector3 position = fighter->transform().position();
        EXPECT_NEAR(position.x, at.x, 1e-3f);
        EXPECT_NEAR(position.z, at.z, 1e-3f);
    }

    // Shared with the account manager; the tests below take roles from it, compare it by pointer
    // and rename it.
    std::shared_ptr<Game::AccountData> account;
};

// Two helpers fight and the third waits. The order runs 1002 1003 1001, then 1003 1001 1002 after
// the first death, then 1001 1002 1003 after the second, when the role next in line is already
// dead and nobody comes in.
TEST_F(HelpersPlayTest, AFallenHelperSendsItsRoleToTheBackAndTheReserveComesInAtItsPlaceOnlyWhileOneIsLeft) {
    ASSERT_TRUE(Play({"1002", "1003", "1001"}));
    ASSERT_EQ(Helpers()->Helpers.size(), 3u);
    EXPECT_EQ(Helpers()->HelperOrderList, (std::vector<std::string>{"1002", "1003", "1001"}));
    EXPECT_TRUE(OnField("1002"));
    EXPECT_TRUE(OnField("1003"));
    EXPECT_FALSE(OnField("1001")) << "the third waits in reserve";
    for (const auto& helper : Helpers()->Helpers) {
        ASSERT_TRUE(helper->BloodUI);
        EXPECT_TRUE(helper->BloodUI->IsAlwaysShow);
        EXPECT_EQ(helper->BloodUI->CharacterName, "");
    }

    Kill("1002");
    ASSERT_TRUE(OrderBecomes({"1003", "1001", "1002"}));
    EXPECT_TRUE(OnField("1001"));
    // The fallen fighter stays in the list and keeps its position, which makes it the mark for
    // where the reserve has to appear.
    ExpectAt(Helper("1001"), Helper("1002")->transform().position());
    ASSERT_TRUE(Helper("1001")->FSMAIControl);
    EXPECT_TRUE(Helper("1001")->FSMAIControl->IsStarted) << "it comes in with a fresh AI";

    Kill("1003");
    ASSERT_TRUE(OrderBecomes({"1001", "1002", "1003"}));
    // Five more ticks give a wrongly called helper time to appear: 1002 is now second in the
    // order, but it is dead and has to stay so.
    Tick(5);
    EXPECT_TRUE(OnField("1001"));
    EXPECT_TRUE(Helper("1002")->IsDead());
    EXPECT_TRUE(Helper("1003")->IsDead());

    // The player's revive brings them all back.
    Helpers()->Revive();
    for (const auto& helper : Helpers()->Helpers) {
        EXPECT_FALSE(helper->IsDead());
        // Full hit points are expected of all three, including 1001, which never fell.
        EXPECT_EQ(helper->CharacterData->NowHP(), helper->CharacterData->MaxHP());
        EXPECT_TRUE(helper->FSMAIControl);
    }
}

// Sides are given out by counting the living in arrival order, so a helper's side can change from
// one transfer to the next.
TEST_F(HelpersPlayTest, ATransferPutsTheLivingOnAlternateSidesHiddenOnesIncludedAndLeavesTheDeadWhereTheyFell) {
    ASSERT_TRUE(Play({"1002", "1003", "1001"}));
    // Moved and turned first, so that neither the birth places nor the birth facing could satisfy
    // the checks by chance.
    MainPlayer()->transform().SetPosition({4, 0, 9});
    MainPlayer()->transform().SetEulerAngles({0, 90, 0});
    // Taken once in the list's order and kept as pointers, because the sides follow this order and
    // not the order of the entries passed to Play.
    std::vector<CharacterControl*> arrived;
    for (const auto& helper : Helpers()->Helpers)
        arrived.push_back(helper.Get());

    Helpers()->OnTransferPoint();
    ExpectAt(arrived[0], Beside(-1));
    ExpectAt(arrived[1], Beside(1));
    // The third is back on the left, on the same spot as the first; the count goes on over a
    // helper that is hidden.
    ExpectAt(arrived[2], Beside(-1));
    // The dot product of two unit vectors is 1 only when they point the same way.
    EXPECT_NEAR(eng::Vector3::Dot(arrived[2]->transform().forward(), MainPlayer()->transform().forward()), 1, 1e-4f)
        << "facing as the player does";
    EXPECT_FALSE(OnField("1001")) << "placed, but still in reserve";

    // A helper on the field falls and the reserve comes in; the next transfer takes the living in arrival order.
    CharacterControl* fallen = Helper("1002");
    Kill("1002");
    ASSERT_TRUE(TickUntil([] { return OnField("1001"); }, 200));
    // Read after the reserve came in and before the transfer, so the last check shows that the
    // transfer alone did not move the dead one.
    const eng::Vector3 fell = fallen->transform().position();
    Helpers()->OnTransferPoint();
    // With the fallen one left out, the first living helper goes left and the second right. If the
    // fallen one was first in arrival order, the former second moves from right to left.
    std::vector<CharacterControl*> living;
    for (CharacterControl* fighter : arrived)
        if (fighter != fallen) living.push_back(fighter);
    ExpectAt(living[0], Beside(-1));
    ExpectAt(living[1], Beside(1));
    ExpectAt(fallen, fell);
    EXPECT_TRUE(OnField("1001"));
    EXPECT_TRUE(OnField("1003"));
}

// Three entries give two helpers. If the empty entry were not counted, the creation flag would
// stay false and Play would use up its 400 ticks.
TEST_F(HelpersPlayTest, AnEntryWithoutARoleIsSkippedButCountedSoCreationCompletesAndCameraSequencesStopTheHelpers) {
    ASSERT_TRUE(Play({"", "1002", "1003"})) << "creation never completed";
    ASSERT_EQ(Helpers()->Helpers.size(), 2u);
    EXPECT_TRUE(Helpers()->IsInit());
    EXPECT_TRUE(OnField("1002"));
    EXPECT_TRUE(OnField("1003"));
    // Entry index 1: born at the main player and stepped 1.5 to its own left.
    const eng::Vector3 offset = Helper("1002")->transform().position() - MainPlayer()->transform().position();
    // The projection on the player's right axis gives the signed sideways distance, so -1.5 means
    // left; a shift forwards or back is not measured.
    EXPECT_NEAR(eng::Vector3::Dot(offset, MainPlayer()->transform().right()), -1.5f, 0.05f);

    // The test only sets the request flag; the stage acts on it in its next tick, so each change
    // is followed by one Tick.
    Stage()->isStopHelpers = true;
    Tick(1);
    EXPECT_TRUE(Stage()->isStopping);
    // An engine reference reads as empty once its object is destroyed, so it can show that the old
    // AI is gone, where a plain pointer would dangle.
    std::vector<eng::Ref<Game::FSMAIControl>> stopped;
    for (const auto& helper : Helpers()->Helpers) {
        ASSERT_TRUE(helper->FSMAIControl);
        EXPECT_FALSE(helper->FSMAIControl->enabled());
        stopped.emplace_back(helper->FSMAIControl.Get());
    }
    Stage()->isStopHelpers = false;
    Tick(1);
    EXPECT_FALSE(Stage()->isStopping);
    for (std::size_t i = 0; i < stopped.size(); ++i) {
        EXPECT_FALSE(stopped[i]) << "the stopped AI is replaced";
        // The index fits because stopped was filled in the order of this same list, and no helper
        // died in between.
        Game::FSMAIControl* fresh = Helpers()->Helpers[i]->FSMAIControl.Get();
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->enabled());
        EXPECT_TRUE(fresh->IsStarted);
    }
}

// The same three entries as in the other scenes, but here even the first two start hidden, and a
// transfer is not allowed to bring them out early.
TEST_F(HelpersPlayTest, InAFinalWaveSceneTheHelpersWaitHiddenUntilTheFinalWaveAndTransfersLeaveThemThere) {
    ASSERT_TRUE(Play({"1002", "1003", "1001"}, "11"));
    for (const char* id : {"1002", "1003", "1001"})
        EXPECT_FALSE(OnField(id)) << id;
    Helpers()->OnTransferPoint();
    EXPECT_FALSE(OnField("1002"));

    // Called directly instead of playing up to the wave; the first two entries take the field and
    // the third becomes the reserve.
    Helpers()->InitAtFinalWave();
    EXPECT_TRUE(OnField("1002"));
    EXPECT_TRUE(OnField("1003"));
    EXPECT_FALSE(OnField("1001"));
}

// The key is the account id followed by "InitAutoFight", and only the value 1 reads as on; 2 and
// -1 are off like 0.
TEST_F(HelpersPlayTest, TheAutoFightChoiceIsStoredPerAccountAndOnlyAStoredOneIsOn) {
    eng::StoredSettings& settings = eng::StoredSettings::Instance();
    EXPECT_FALSE(Game::AutoFightControl::InitAutoFight()) << "missing";
    struct Case {
        int stored;
        bool on;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}, Case{-1, false}}) {
        settings.SetInt("A-7InitAutoFight", c.stored);
        EXPECT_EQ(Game::AutoFightControl::InitAutoFight(), c.on) << c.stored;
    }
    settings.SetInt("A-7InitAutoFight", 1);
    // The account object is the same, only its id changes, so the next read already uses the key
    // "B-8InitAutoFight".
    account->Info->_id = "B-8";
    EXPECT_FALSE(Game::AutoFightControl::InitAutoFight()) << "another account's choice";
    Game::AutoFightControl::SetInitAutoFight(true);
    EXPECT_EQ(settings.GetInt("B-8InitAutoFight"), 1);
    Game::AutoFightControl::SetInitAutoFight(false);
    EXPECT_EQ(settings.GetInt("B-8InitAutoFight"), 0);
    // Writing for B-8 must leave the other account's choice alone.
    EXPECT_EQ(settings.GetInt("A-7InitAutoFight"), 1);
}

// Whose account a helper's role is: the player's own first, then the friend whose offered helper it is (the battle
// asks the challenges, which hold the offers), else the player's; a friend's entry without a role matches no role.
TEST_F(HelpersPlayTest, AHelpersAccountIsTheOwnThenTheOfferingFriendsThenTheOwnAgain) {
    // Left empty, since the results are compared by pointer only.
    auto friendAccount = std::make_shared<Game::AccountData>();
    Game::GameFriendFightData offered;
    offered.FightAccountData = friendAccount;
    Game::RoleData borrowed;
    // The borrowed role has the static id of one of the player's own roles but another _id; the
    // expected friend account shows that the match goes by _id.
    borrowed._id = "r-friend";
    borrowed.StaticID = "1002";
    offered.SetRole(borrowed);
    Game::GameFriendFightData blank;
    // The offer without a role comes first, so the search has to get past it to reach "r-friend",
    // and the case with the empty id must not settle on it.
    Control().AccountManager->FriendFightHelpManager->GameFriendFightDataList =
        std::make_shared<std::vector<Game::GameFriendFightData>>(std::vector{blank, offered});
    struct Case {
        const char* roleId;
        std::shared_ptr<Game::AccountData> expected;
    };
    for (const Case& c :
         {Case{"r-1002", account}, Case{"r-friend", friendAccount}, Case{"r-nobody", account}, Case{"", account}}) {
        Game::RoleData role;
        role._id = c.roleId;
        EXPECT_EQ(Game::HelpersControl::GetCurrentAccountByRole(role), c.expected) << "role '" << c.roleId << "'";
    }
}

// A team entry's pet is the account's pet item, which the stage asks of the items; a pet the account does not hold
// and an unknown pet bring none.
TEST_F(HelpersPlayTest, ATeamEntrysPetIsTheAccountsPetItem) {
    // The item is made from static row "2001" but asked for by the pet id "P2001", so the lookup
    // has to go from the pet to its item; "u-pet" then proves that it is this very item.
    auto pet = std::make_shared<Game::ItemData>(Game::ItemStaticData::GetStaticData("2001"), 0, 0);
    pet->_id = "u-pet";
    pet->Count = 1;
    Control().AccountManager->ItemManager->UpdateClientItem(pet);
    const auto held = Game::LoadLevelInfo::GetPetData("P2001");
    ASSERT_NE(held, nullptr) << "the account's pet is not found";
    EXPECT_EQ(held->_id, "u-pet");
    EXPECT_EQ(Game::LoadLevelInfo::GetPetData("P2002"), nullptr) << "a pet the account does not hold";
    EXPECT_EQ(Game::LoadLevelInfo::GetPetData("NO-PET"), nullptr) << "an unknown pet";
}

} // namespace
