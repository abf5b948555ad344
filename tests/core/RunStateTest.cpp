/*
 * Proves that state kept in statics and singletons ends with the client services of the run that
 * filled it. A single parameterized test goes through a table of cases, each with one function
 * that fills the state and one that tells whether it is held. The test asks three times: in a
 * fresh set of services before the fill, after the fill, and in the next fresh set. The answers
 * must be no, yes and no, so a case that cannot tell filled from untouched state fails before the
 * last question.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "account/Singleton.h"
#include "account/Toolbox.h"
#include "account/data/DataAnalysis.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "combat/FSMAIControl.h"
#include "combat/MissileControl.h"
#include "combat/data/HitCRTStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/MiscSetting.h"
#include "core/SaveFailureNotice.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "items/data/DropGroupStaticData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/ButtonClickEffectControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "net/http/NetworkSetting.h"
#include "net/json/JsonCompress.h"
#include "net/json/JsonSerializer.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "progression/data/SceneStaticData.h"
#include "shops/ui/BuyEnergyPopupUIControl.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace run_state_test {

// One kind of state a run keeps: how a run fills it, and whether it is held.
struct StateCase {
    // Appears only in failure messages. The suite has no name generator, so the tests themselves
    // are numbered by their position in the table, and moving a case renumbers those after it.
    const char* name;
    // Called once, inside the first set of services. Whatever else it changes outside the state
    // under test it must put back itself, as the save-notice case does with the data folder.
    std::function<void()> fill;
    // Also called before fill has run, so it must cope with untouched state and answer false for
    // the initial values.
    std::function<bool()> held;
};

// The name of a parameterized test ends in a slash and its index, so this path is two folders deep
// and differs for each case. create_directories makes both levels.
std::string ScratchFolder() {
    return (std::filesystem::temp_directory_path() /
            ("gc_run_state_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
        .string();
}

// The template of the pooled-missile case (its pool is keyed by the template).
eng::Ref<Game::MissileControl>& MissileTemplate() {
    // The static lets fill hand the template to held, as the case functions capture nothing. It is
    // still empty when held is first asked, and the pool count for that must be 0.
    static eng::Ref<Game::MissileControl> prefab;
    return prefab;
}

class RunStateTest : public gc_test::EngineTest, public ::testing::WithParamInterface<StateCase> {};

// Whatever a run filled ends with its client services: the next fresh set (a new run, the next test) starts
// without it, with no reset by hand.
TEST_P(RunStateTest, AFreshSetStartsItAgain) {
    const StateCase& c = GetParam();
    // Lives for the whole test and is never read: some fills log errors on purpose, such as the
    // save notice about its blocked folder.
    eng::log::Capture quiet;
    {
        // The inner block ends this set before the next one is made. Declared side by side, the
        // two would overlap and the last check would not be looking at a new run.
        gc_test::FreshClientServices run;
        // Catches state left by something earlier in the process, and a held function that already
        // says yes to the initial values.
        ASSERT_FALSE(c.held()) << c.name << " before the first run filled it";
        c.fill();
        // Without this check a fill that did nothing would pass, since the state would be just as
        // absent in the next run.
        ASSERT_TRUE(c.held()) << c.name << " within the run that filled it";
    }
    gc_test::FreshClientServices next;
    EXPECT_FALSE(c.held()) << c.name << " in the next run";
}

// None of the case functions captures anything, so fill and held meet only through the game's own
// statics and MissileTemplate(). The table cases feed a minimal text, a header line and one or two
// rows, with just the columns their check needs.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, RunStateTest,
    ::testing::Values(
        StateCase{"a settings asset read at first use",
                  [] { Game::MiscSetting::Instance().InitScene = "changed by the run"; },
                  [] { return Game::MiscSetting::Instance().InitScene == "changed by the run"; }},
        StateCase{"design-table rows", [] { Game::SkillStaticData::InitStaticData("ID\nS1\n", true); },
                  [] { return Game::SkillStaticData::GetStaticData("S1") != nullptr; }},
        StateCase{"design-table rows in groups",
                  [] { Game::DropGroupStaticData::InitStaticData("ITEM,GROUP\n7001,G1\n", true); },
                  [] { return !Game::DropGroupStaticData::GetStaticData("G1").empty(); }},
        StateCase{"a table with caches of its own",
                  [] { Game::SceneStaticData::InitStaticData("ID,SceneType\n1,1\n", true); },
                  [] { return Game::SceneStaticData::GetStaticData("1") != nullptr; }},
        StateCase{"a constant cached by its getter",
                  [] {
                      // The getter has already been asked once, before this table existed, so the
                      // case also needs the load to replace whatever that call left cached. 0.5
                      // has an exact float form, which makes the == comparison reliable.
                      Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nRecoverStandBy,0.5,\n",
                                                                     true);
                  },
                  [] { return Game::PublicVariableStaticData::RecoverStandBy() == 0.5f; }},
        StateCase{"an activity's rows", [] { Game::ActivityStaticData::InitStaticData("ID,Type\nA1,Abyss\n", true); },
                  [] { return Game::ActivityStaticData::GetStaticData("A1") != nullptr; }},
        StateCase{"the texts",
                  [] { Game::LocalizationText::InitStaticData(Game::Languages::ENG, "KEY@VALUE\nUI_A@a\n", true); },
                  [] { return Game::LocalizationText::IsInit(); }},
        StateCase{"the short keys", [] { Game::JsonSerializer::ReadMatchString("Name,n\n"); },
                  [] { return !Game::JsonSerializer::FieldNameToKeyMap().empty(); }},
        StateCase{"the compressed keys",
                  [] { Game::JsonCompress::AddClass(eng::reflect::RecordOf<Game::NetworkSetting>()); },
                  [] { return !Game::JsonCompress::KeyMap().empty(); }},
        StateCase{"the purchase popups opened", [] { Game::BuyEnergyPopupUIControl::ShowPanel(); },
                  [] { return Game::BuyEnergyPopupUIControl::ShownCount() > 0; }},
        StateCase{"the once-per-session save notice",
                  [] {
                      const std::string scratch = ScratchFolder();
                      // Clears what an interrupted earlier run may have left, so that "blocked" is
                      // certain to be created as a plain file.
                      std::filesystem::remove_all(scratch);
                      std::filesystem::create_directories(scratch);
                      std::ofstream(scratch + "/blocked") << "a file where the data folder should be";
                      // The data folder is set below a regular file, so it cannot be created,
                      // whatever rights the user running the test has.
                      eng::Folders::SetPersistentData(scratch + "/blocked/data");
                      Game::SaveFailureNotice::Check();
                      // Reset before the scratch folder goes, so nothing later in the process
                      // keeps pointing at the deleted path.
                      eng::Folders::SetPersistentData("");
                      std::filesystem::remove_all(scratch);
                  },
                  [] { return Game::SaveFailureNotice::Told(); }},
        StateCase{
            "a destroyed per-run singleton",
            [] {
                Game::NalvexAnalytics::Libraries::Singleton<Game::NalvexAnalytics::Libraries::Toolbox>::MarkQuitting();
            },
            [] {
                // The sense is reversed here: the state being held means that no instance is
                // given. The next run passes only if Instance() returns an object again.
                return Game::NalvexAnalytics::Libraries::Singleton<
                           Game::NalvexAnalytics::Libraries::Toolbox>::Instance() == nullptr;
            }},
        StateCase{
            "the combo maps built from the combo table",
            [] { Game::HitCRTStaticData::InitStaticData("HitCount,Status_ID,HitText\n1,,\n3,COMBO,GOOD\n", true); },
            [] { return Game::HitCRTStaticData::MaxCount() > 0 || !Game::HitCRTStaticData::s_StatusIDMap().empty(); }},
        StateCase{"the energy row picked out of the item table",
                  [] {
                      // The row must carry EnergyItemID itself, since a table with any other ID
                      // would give nothing to pick out.
                      Game::ItemStaticData::InitStaticData(
                          "ID\n" + std::string(Game::ItemStaticData::EnergyItemID) + "\n", true);
                  },
                  [] { return Game::ItemStaticData::EnergyItemStaticData() != nullptr; }},
        StateCase{"the pet reactions by pet and type",
                  [] { Game::PetBehaviorStaticData::InitStaticData("TribeID,EventID,VoiceFile\nP1,26,hello\n", true); },
                  [] { return Game::PetBehaviorStaticData::GetStaticDataMap("P1") != nullptr; }},
        StateCase{"a missile waiting in its template's pool",
                  [] {
                      eng::GameObject* holder = eng::GameObject::Create("Templates");
                      // Switched off before the template is added, so MissileControl is already
                      // under an inactive parent when it is attached to "Arrow".
                      holder->SetActive(false);
                      auto* prefab = eng::GameObject::Create("Arrow", holder)->AddComponent<Game::MissileControl>();
                      // Kept because held must ask for the pool with the very template that was
                      // used to create the missile.
                      MissileTemplate() = prefab;
                      // Creating a missile and giving it back at once leaves one waiting in the
                      // pool, so the count goes from 0 to 1 without a frame being run.
                      Game::MissileControl::DestoryMissile(
                          Game::MissileControl::CreateMissileControl(prefab, {}, {}, {1, 1, 1}));
                  },
                  [] { return Game::MissileControl::PooledCount(MissileTemplate().Get()) > 0; }},
        StateCase{"a live missile registered by name",
                  [] {
                      // Called directly instead of waiting for the missile to start by itself. The
                      // registered name is that of the game object, "Bolt".
                      Game::MissileControl::OnStartMissile(
                          eng::GameObject::Create("Bolt")->AddComponent<Game::MissileControl>());
                  },
                  [] { return Game::MissileControl::GetMissile("Bolt") != nullptr; }},
        StateCase{"the AI runners' shared flags and attack-group cooldowns",
                  [] {
                      Game::FSMAIControl::AddGlobalFlag("Wave_Open");
                      Game::FSMAIControl::AttackGroupCDTimeMap["Wave_G1"] = 5;
                  },
                  [] {
                      // Joined with "or" so that either the flag or the cooldown map surviving is
                      // enough to fail the next run. The check within the first run is weaker, as
                      // one of the two satisfies it.
                      return Game::FSMAIControl::HasGlobalFlag("Wave_Open") ||
                             !Game::FSMAIControl::AttackGroupCDTimeMap.empty();
                  }},
        StateCase{"the lobby's reopen list",
                  [] {
                      // The action is never run here; its presence in the list is all that counts.
                      Game::LobbyToolBar::SaveLoadActions().emplace_back(
                          [](const std::function<void()>& finish) { finish(); });
                  },
                  [] { return !Game::LobbyToolBar::SaveLoadActions().empty(); }},
        StateCase{"the customer-service address from the login bulletin",
                  [] { Game::AccountManager::CustomerServiceURL = "https://help.example/"; },
                  [] { return !Game::AccountManager::CustomerServiceURL.empty(); }},
        StateCase{"the button effects switched off by the local settings",
                  [] { Game::ButtonClickEffectControl::EffectEnable = false; },
                  [] { return !Game::ButtonClickEffectControl::EffectEnable; }},
        StateCase{"the quest-screen counters and play time",
                  [] {
                      // One non-zero counter is enough to make IsEmpty() false.
                      Game::DataAnalysis::Instance().QuestUICount.ToQuestCount_ByQuest = 2;
                      Game::DataAnalysis::Instance().AddPlayTime = 30;
                  },
                  [] {
                      return !Game::DataAnalysis::Instance().QuestUICount.IsEmpty() ||
                             Game::DataAnalysis::Instance().AddPlayTime != 0;
                  }},
        StateCase{"the loading tips read and the change time",
                  [] {
                      // Written straight into the statics, so no loading panel has to be opened.
                      Game::NewLoadingPanel::TipsList.push_back("a tip");
                      Game::NewLoadingPanel::ChangeTime = 5;
                  },
                  [] { return !Game::NewLoadingPanel::TipsList.empty() || Game::NewLoadingPanel::ChangeTime != 0; }},
        StateCase{"the quick messages queued",
                  [] {
                      Game::FloatingUpMessage_Fast::StackMessageList.push_back("queued");
                      Game::FloatingUpMessage_Fast::NextShowTime = 3;
                  },
                  [] {
                      return !Game::FloatingUpMessage_Fast::StackMessageList.empty() ||
                             Game::FloatingUpMessage_Fast::NextShowTime != 0;
                  }}));

} // namespace run_state_test
