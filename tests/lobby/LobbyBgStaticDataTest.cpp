/*
 * Checks how GetPrefabPath chooses the lobby background from the game clock and the account's
 * switches. The fixture pins the clock's offset to zero and loads a small table. A test then sets
 * the time with At, puts in an account with Switches and reads the path. The last test loads the
 * shipped table instead and resolves its paths to templates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "engine/base/FileUtil.h"
#include "lobby/LobbySceneTest.h"
#include "lobby/data/LobbyBgStaticData.h"

namespace {

// Hourly rows exist for IDs 1 and 2, so hours 0 and 1 have a background and later hours miss. The
// last column of S1 and S2 is the switch index that turns the row on.
constexpr const char* kBackgrounds = "ID,Type,PrefabPath,VersionControl\n"
                                     "1,0,Bg/One,\n2,0,Bg/Two,\nS1,1,Bg/S1,5\nS2,2,Bg/S2,6\n";

// The game clock runs at UTC here; the account's switches are set by each test.
class LobbyBgStaticDataTest : public lobby_test::LobbySceneTest {
protected:
    LobbyBgStaticDataTest() {
        Game::TimeHelper::SetTimeZoneUtcOffset(0);
        Game::LobbyBgStaticData::InitStaticData(kBackgrounds, true);
    }
    // The offset is static state, so it is set to 8 again for the tests that run after this one.
    ~LobbyBgStaticDataTest() override { Game::TimeHelper::SetTimeZoneUtcOffset(8); }
    void At(int hour, int minute) {
        engine->manualClock()->SetUtcNow(*eng::DateTime::FromYMDHMS(2026, 3, 2, hour, minute, 0));
    }
    // A new account replaces the old one, so switches from an earlier case do not carry over. An
    // empty list gives an account with no bit set.
    void Switches(std::initializer_list<int> ids) {
        Game::BaseBitData bits;
        for (int id : ids)
            bits.SetIndex(id);
        auto account = std::make_shared<Game::AccountData>();
        account->Info = std::make_shared<Game::AccountInfo>();
        account->VersionControlInfo = bits.BitString();
        client->AccountManager->AccountData = account;
    }
    eng::log::Capture log;
};

TEST_F(LobbyBgStaticDataTest, TheHourlyRowIsTheHourPlusOneAndTheLastSwitchedOnSpecialWins) {
    struct Case {
        int hour;
        std::initializer_list<int> switches;
        const char* path;
    };
    // In the last case hour 1 would give row 2, Bg/Two, but switches 5 and 6 are both on, and S2
    // stands after S1 in the table, so the path is Bg/S2.
    const Case cases[] = {
        {0, {}, "Bg/One"}, {1, {}, "Bg/Two"}, {0, {5}, "Bg/S1"}, {0, {6}, "Bg/S2"}, {1, {5, 6}, "Bg/S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        At(c.hour, 30);
        Switches(c.switches);
        EXPECT_EQ(Game::LobbyBgStaticData::GetPrefabPath(), c.path);
    }
    EXPECT_FALSE(log.HasError());
}

TEST_F(LobbyBgStaticDataTest, AMissingHourlyRowIsALoggedFailedLookup) {
    // Hour 5 asks for row 5 + 1 = 6, which the small table lacks.
    At(5, 30);
    Switches({});
    EXPECT_EQ(Game::LobbyBgStaticData::GetPrefabPath(), "");
    EXPECT_TRUE(log.HasError("no hourly row \"6\""));
    Game::LobbyBgStaticData::InitStaticData("ID\n", true);
    EXPECT_EQ(Game::LobbyBgStaticData::GetPrefabPath(), "") << "no rows at all";
}

TEST_F(LobbyBgStaticDataTest, TheShippedTableHasEveryHourAndItsBackgroundsExist) {
    const auto text = eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData/LobbyBg.txt").string());
    ASSERT_TRUE(text);
    Game::LobbyBgStaticData::InitStaticData(*text, true);
    // IDs 1 to 24 stand for hours 0 to 23.
    for (int hour = 1; hour <= 24; ++hour) {
        const auto row = Game::LobbyBgStaticData::GetStaticData(std::to_string(hour));
        ASSERT_NE(row, nullptr) << hour;
        EXPECT_EQ(row->Type, 0);
        EXPECT_NE(eng::Resources::LoadTemplate(row->PrefabPath), nullptr) << row->PrefabPath;
    }
    const auto special = Game::LobbyBgStaticData::GetStaticData("Festival");
    ASSERT_NE(special, nullptr);
    EXPECT_NE(eng::Resources::LoadTemplate(special->PrefabPath), nullptr);
}

} // namespace
