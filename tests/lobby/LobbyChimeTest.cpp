/*
 * Checks the lobby pet's hourly chime. The fixture signs in an account, chooses the pet and
 * records what the lobby hands to OnPlayPetChronopher. Tests set the manual clock with At, run
 * frames and look at the recorded chimes and at the stored last hour, which keeps an hour from
 * chiming twice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterStaticData.h"
#include "engine/core/Clock.h"
#include "lobby/LobbySceneTest.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "presentation/SoundControl.h"

namespace {

// One delivery to the receiver: the row's dialog, empty if there was no row, and the wait passed
// with it.
struct Chime {
    std::string dialog;
    float wait;
};

// The lobby pet P2001 of the demo tables: an hourly row at 08:00 with a 14.5-second voice, one at 00:00 without a
// voice, none at 10:00. The device's local clock is the manual clock's (UTC here).
class LobbyChimeTest : public lobby_test::LobbySceneTest {
protected:
    LobbyChimeTest() {
        engine->manualClock()->SetLocalOffsetMinutes(0);
        // Half past twelve keeps the frames of the setup away from a full hour, so no chime comes
        // before a test sets its own time.
        At(12, 30);
        // The sign-in comes before the pet is chosen, because the pet's id is stored under the
        // account's id.
        SignIn("ACC1");
        Game::LobbyControl::SetLobbyPetID("P2001");
        Lobby().OnPlayPetChronopher = [this](std::shared_ptr<Game::PetBehaviorStaticData> row, float wait) {
            chimes.push_back({row ? row->Dialog : "", wait});
        };
        Game::SoundControl::Instance();
        EXPECT_TRUE(Within([] { return Game::SoundControl::Existing() && Game::SoundControl::Existing()->Ready; }));
    }
    void SignIn(const std::string& id) {
        auto account = std::make_shared<Game::AccountData>();
        account->Info = std::make_shared<Game::AccountInfo>();
        account->Info->_id = id;
        client->AccountManager->AccountData = account;
    }
    void At(int hour, int minute) {
        engine->manualClock()->SetUtcNow(*eng::DateTime::FromYMDHMS(2026, 3, 2, hour, minute, 0));
    }
    // A minute of frames at one frame per second.
    void AMinute() { Step(60, 1.0f); }

    std::vector<Chime> chimes;
};

TEST_F(LobbyChimeTest, TheFirstFrameOfAnHourChimesOnceWithTheLongerOfTenSecondsAndTheVoice) {
    At(8, 0);
    ASSERT_TRUE(Within([&] { return !chimes.empty(); }));
    EXPECT_EQ(chimes[0].dialog, "UI_Pet_Dialog_P2001_Hour0800");
    // The longer of 10 and the voice's 14.5 seconds is 14.5.
    EXPECT_FLOAT_EQ(chimes[0].wait, 14.5f);
    AMinute();
    EXPECT_EQ(chimes.size(), 1u) << "the rest of the minute stays silent";
    // The stored value is the hour that was handled last. The fallback of -1 is no hour, so it
    // can't be mistaken for midnight's 0.
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(Game::LobbyControl::LastChronopherKey, -1), 8);
}

TEST_F(LobbyChimeTest, ARowWithoutVoiceIsDeliveredAtOnceWithTenSeconds) {
    At(0, 0);
    // Two frames are enough because this row has no voice whose length must be known first.
    Step(2);
    ASSERT_EQ(chimes.size(), 1u);
    EXPECT_FLOAT_EQ(chimes[0].wait, 10.0f);
}

TEST_F(LobbyChimeTest, EnteringAtMinuteFiveWaitsForTheNextFullHourAndAnHourWithoutARowIsStillMarked) {
    At(9, 5);
    AMinute();
    EXPECT_TRUE(chimes.empty());
    At(10, 0);
    AMinute();
    EXPECT_TRUE(chimes.empty()) << "no row for 10:00";
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(Game::LobbyControl::LastChronopherKey, -1), 10);
}

TEST_F(LobbyChimeTest, TheHourIsMarkedForTheDeviceNotTheAccountAndOnlyTheLobbyChimes) {
    At(8, 0);
    ASSERT_TRUE(Within([&] { return !chimes.empty(); }));
    SignIn("ACC2");
    Game::LobbyControl::SetLobbyPetID("P2001");
    // Back to 08:00 for the second account. The stored hour is already 8, so this full hour counts
    // as done.
    At(8, 0);
    AMinute();
    EXPECT_EQ(chimes.size(), 1u) << "another account in the same hour does not chime again";

    // The pet has a row for 00:00, so the state alone keeps this hour silent. The stored hour
    // stays at 8 because the hour is not marked either.
    client->SetCurrentGameState(Game::GameControl::GameState::BattleState);
    At(0, 0);
    AMinute();
    EXPECT_EQ(chimes.size(), 1u) << "an hour spent in a battle is skipped";
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(Game::LobbyControl::LastChronopherKey, -1), 8);
}

TEST_F(LobbyChimeTest, TheLobbyPetIdIsKeptPerAccount) {
    EXPECT_EQ(Game::LobbyControl::LobbyPetID(), "P2001");
    // The key is the account's id followed by the name with a space at its end. The space is part
    // of the key, and values stored under it are not found without it.
    EXPECT_EQ(eng::StoredSettings::Instance().GetString("ACC1LobbyPetID "), "P2001");
    SignIn("ACC2");
    EXPECT_EQ(Game::LobbyControl::LobbyPetID(), Game::CharacterStaticData::InitShowLobbyRoleID())
        << "a new account starts with the tuning default";
}

} // namespace
