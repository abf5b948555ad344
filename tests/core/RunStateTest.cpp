#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "account/Singleton.h"
#include "account/Toolbox.h"
#include "activities/ActivityStaticData.h"
#include "combat/SkillStaticData.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/MiscSetting.h"
#include "core/SaveFailureNotice.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "items/DropGroupStaticData.h"
#include "net/http/NetworkSetting.h"
#include "net/json/JsonCompress.h"
#include "net/json/JsonSerializer.h"
#include "progression/SceneStaticData.h"
#include "shops/BuyEnergyPopupUIControl.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace run_state_test {

// One kind of state a run keeps: how a run fills it, and whether it is held.
struct StateCase {
    const char* name;
    std::function<void()> fill;
    std::function<bool()> held;
};

std::string ScratchFolder() {
    return (std::filesystem::temp_directory_path() /
            ("gc_run_state_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
        .string();
}

class RunStateTest : public gc_test::EngineTest, public ::testing::WithParamInterface<StateCase> {};

// Whatever a run filled ends with its client services: the next fresh set (a new run, the next test) starts
// without it, with no reset by hand.
TEST_P(RunStateTest, AFreshSetStartsItAgain) {
    const StateCase& c = GetParam();
    eng::log::Capture quiet;
    {
        gc_test::FreshClientServices run;
        ASSERT_FALSE(c.held()) << c.name << " before the first run filled it";
        c.fill();
        ASSERT_TRUE(c.held()) << c.name << " within the run that filled it";
    }
    gc_test::FreshClientServices next;
    EXPECT_FALSE(c.held()) << c.name << " in the next run";
}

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
                      std::filesystem::remove_all(scratch);
                      std::filesystem::create_directories(scratch);
                      std::ofstream(scratch + "/blocked") << "a file where the data folder should be";
                      eng::Folders::SetPersistentData(scratch + "/blocked/data");
                      Game::SaveFailureNotice::Check();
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
                return Game::NalvexAnalytics::Libraries::Singleton<
                           Game::NalvexAnalytics::Libraries::Toolbox>::Instance() == nullptr;
            }}));

} // namespace run_state_test
