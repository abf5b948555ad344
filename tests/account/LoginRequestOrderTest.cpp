/*
 * Runs GameControlLogin::SetSocialID once for each row of a table and compares the filled login
 * request with the row's expected ids. The test body first puts the saved account, the stored
 * social login, the game-services player and the sign-in choice in place, then builds the request
 * from the save and hands it over. The rows show which source wins when several hold an id, and
 * when the saved account id is emptied because another identity takes its place. Settings, login
 * choice and services are shared state, so they must all be ready before the call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/PendrixControl.h"
#include "account/SignInFixture.h"
#include "account/SocialControl.h"
#include "account/data/LoginInfo.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/client/GameControlLogin.h"
#include "engine/storage/StoredSettings.h"

namespace {

using Game::GameControlLogin;
using Game::SavedLogin;
using Opt = std::optional<std::string>;

// NoController skips the controller lookup altogether, None looks it up but sets no LoginInfo, and
// Guest sets a LoginInfo that carries no id.
enum class Choice { NoController, None, Google, Facebook, Guest };

// An unset expected id means the field must stay unset. That differs from an empty string, since
// an empty optional never equals one holding "".
struct OrderCase {
    const char* name;
    std::string savedAID;
    Opt storedFBID; // the last social-network login's id (and name "Stored")
    Choice choice;
    std::string choiceId; // GoogleID or FBID of the choice
    bool portal;          // the portal edition
    Opt gameServicesId;   // the signed-in game-services player
    std::string expectAID;
    Opt expectFBID;
    Opt expectFBName;
    Opt expectGoogleID;
};

class LoginRequestOrderTest : public account_test::SignInTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LoginRequestOrderTest, FillsTheRequestInTheFixedOrderEachLaterStepWinning) {
    const OrderCase& c = GetParam();
    auto& settings = eng::StoredSettings::Instance();
    // The server is saved before the account, because account ids are kept per server.
    SavedLogin::SetSavedDBID("1");
    SavedLogin::SetSavedID(c.savedAID);
    if (c.storedFBID) {
        settings.SetString("FBID", *c.storedFBID);
        settings.SetString("FBName", "Stored");
    }
    Game::MiscSetting::Instance().CanNalvexLogin = c.portal;
    // Authentication finishes some frames later, so the player id and the permission to sign in
    // are set first and the flag is awaited. Otherwise the request could be built before the
    // player is known.
    if (c.gameServicesId) {
        Game::MiscSetting::Instance().CanGoogleLogin = true;
        games->account.playerId = *c.gameServicesId;
        Control().SocialControl->Authenticate();
        ASSERT_TRUE(RunFor([&] { return Control().SocialControl->isAfterAuthenticate; }));
    }
    if (c.choice != Choice::NoController) {
        auto* pendrix = Game::PendrixControl::Instance();
        ASSERT_NE(pendrix, nullptr);
        // The two branches below dereference LoginInfo, so it has to exist for each choice except
        // None.
        if (c.choice != Choice::None) pendrix->LoginInfo = std::make_shared<Game::LoginInfo>();
        if (c.choice == Choice::Google) pendrix->LoginInfo->GoogleID = c.choiceId;
        if (c.choice == Choice::Facebook) {
            pendrix->LoginInfo->FBID = c.choiceId;
            pendrix->LoginInfo->FBName = "Chosen";
        }
    }

    // As the server-list step builds it.
    GameControlLogin::LoginFields info;
    // The saved ids go in first because SetSocialID may empty AID. With a saved "A1" and the
    // choice "G-1234", AID goes in as "A1" and comes out as "", while a stored "fb-s" stays in
    // FBID.
    info.DBID = SavedLogin::SavedDBID();
    info.AID = SavedLogin::SavedID();
    GameControlLogin::SetSocialID(info);

    EXPECT_EQ(info.AID, c.expectAID);
    EXPECT_EQ(info.DBID, "1");
    EXPECT_EQ(info.FBID, c.expectFBID);
    EXPECT_EQ(info.FBName, c.expectFBName);
    EXPECT_EQ(info.GoogleID, c.expectGoogleID);
}

const Opt none;

// The short ids mark the length limits: "G12" is ignored and leaves "A1" in place, while "G-1234"
// is used. The guest row starts with an empty saved id, so its empty AID comes from the save. In
// the overwrite row the choice empties AID, then "player-99" replaces "G-1234" and AID stays
// empty.
INSTANTIATE_TEST_SUITE_P(Cases, LoginRequestOrderTest,
                         ::testing::Values(OrderCase{"NoControllerYetKeepsTheSavedAccount", "A1", none,
                                                     Choice::NoController, "", false, none, "A1", none, none, none},
                                           OrderCase{"NoChoiceKeepsTheSavedAccount", "A1", none, Choice::None, "",
                                                     false, none, "A1", none, none, none},
                                           OrderCase{"StoredSocialIdGoesWithTheSavedAccount", "A1", "fb-s",
                                                     Choice::None, "", false, none, "A1", "fb-s", "Stored", none},
                                           OrderCase{"PlatformChoiceEmptiesTheAccountId", "A1", "fb-s", Choice::Google,
                                                     "G-1234", false, none, "", "fb-s", "Stored", "G-1234"},
                                           OrderCase{"PlatformIdOfThreeCharactersIsNotUsed", "A1", none, Choice::Google,
                                                     "G12", false, none, "A1", none, none, none},
                                           OrderCase{"SocialChoiceReplacesTheStoredSocialId", "A1", "fb-s",
                                                     Choice::Facebook, "fb-c", false, none, "", "fb-c", "Chosen", none},
                                           OrderCase{"GuestChoiceSendsNoIdAtAll", "", none, Choice::Guest, "", false,
                                                     none, "", none, none, none},
                                           OrderCase{"PortalEditionLeavesTheChoiceOut", "A1", none, Choice::Google,
                                                     "G-1234", true, none, "A1", none, none, none},
                                           OrderCase{"GameServicesIdOverwritesThePlatformChoice", "A1", none,
                                                     Choice::Google, "G-1234", false, "player-99", "", none, none,
                                                     "player-99"},
                                           OrderCase{"GameServicesIdOfTwoCharactersIsNotSent", "A1", none, Choice::None,
                                                     "", false, "p1", "A1", none, none, none}),
                         [](const ::testing::TestParamInfo<OrderCase>& p) { return std::string(p.param.name); });

} // namespace
