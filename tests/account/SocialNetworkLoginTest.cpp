/*
 * Drives the social login, friend list, picture and invite calls of one shared helper against a
 * scripted social SDK. A test sets the outcome in social->script, starts a coroutine or makes a
 * direct call, then pumps the engine with RunFor until a condition holds or the given seconds run
 * out. Results are read from three places: the callbacks, the SDK's counters and the id and name
 * kept in the stored settings. The script has to be set before the call that reads it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/FBHelper.h"
#include "account/SignInFixture.h"
#include "engine/core/Time.h"
#include "engine/device/Image.h"
#include "engine/storage/StoredSettings.h"
#include "social/data/FriendDBData.h"

namespace {

using Game::FBHelper;

class SocialNetworkLoginTest : public account_test::SignInTest {
protected:
    // The helper is a process-wide singleton, so its friend list and the stored id and name are
    // state that a test reaches from outside its own locals.
    FBHelper& Helper() { return *FBHelper::Instance(); }
    bool FailBoxShown() { return BoxWith("UI_Friend_FBFail") != nullptr; }
};

// Pins both the timing and the count of a login whose init keeps failing: four inits, a failure
// box after 10 to 12 seconds and no login request. The id callback still runs once here, unlike
// after a refused login, where it does not run.
TEST_F(SocialNetworkLoginTest, LoginWithAnSdkThatNeverInitialisesFailsAfterItsThreeRetriesAndCallsTheIdCallbackOnce) {
    social->script.initError = "no network";
    int idCalls = 0;
    const double start = eng::Time::realtimeSinceStartup();
    Helper().StartCoroutine(Helper().Login(nullptr, [&] { ++idCalls; }));

    // Three inits are the first attempt and two retries, so at this point one retry is left and
    // the box must still be absent.
    ASSERT_TRUE(RunFor([&] { return social->initCount() >= 3; }, 8));
    EXPECT_FALSE(FailBoxShown()); // the third retry is still to come
    ASSERT_TRUE(RunFor([&] { return FailBoxShown(); }, 15));
    const double elapsed = eng::Time::realtimeSinceStartup() - start;
    EXPECT_GE(elapsed, 10.0);
    EXPECT_LE(elapsed, 12.0);
    EXPECT_EQ(social->initCount(), 4); // the first attempt and three retries
    EXPECT_EQ(idCalls, 1);
    EXPECT_EQ(social->loginCount(), 0);
    // The condition is never true, so this simply lets two seconds pass; a late second callback
    // would then show in idCalls.
    RunFor([] { return false; }, 2);
    EXPECT_EQ(idCalls, 1);
}

TEST_F(SocialNetworkLoginTest, TheSdksScreensPauseAndResumeTheGameAndEachInitOrResumeReportsTheActivation) {
    Helper().Init();
    ASSERT_TRUE(RunFor([&] { return social->activationCount() == 1; }));
    EXPECT_EQ(social->initCount(), 1);

    // The argument tells whether the game is visible again: false pauses it, true resumes it.
    social->HideEngine(false);
    EXPECT_TRUE(Game::GameControl::IsPauseGame());
    social->HideEngine(true);
    EXPECT_FALSE(Game::GameControl::IsPauseGame());

    Helper().Init(); // already initialised: only the activation
    EXPECT_EQ(social->activationCount(), 2);
    // A pause followed by a resume adds one activation, from 2 to 3, and no further init.
    application->SimulatePause(true);
    application->SimulatePause(false);
    EXPECT_EQ(social->activationCount(), 3);
    EXPECT_EQ(social->initCount(), 1);
}

TEST_F(SocialNetworkLoginTest, KoreaLoginGivesUpOnceTheWholeSecondsElapsedPassTen) {
    social->script.initError = "no network";
    // The outer optional tells whether the callback ran, the inner one is the id it gave. Without
    // the two levels an answer of "no id" could not be told from no answer at all.
    std::optional<std::optional<std::string>> answeredId;
    const double start = eng::Time::realtimeSinceStartup();
    Helper().StartCoroutine(
        Helper().KoreaLogin([&](std::optional<std::string> id, std::optional<std::string>) { answeredId = id; }));
    ASSERT_TRUE(RunFor([&] { return eng::Time::realtimeSinceStartup() - start >= 10.9; }, 11));
    EXPECT_FALSE(answeredId);
    ASSERT_TRUE(RunFor([&] { return answeredId.has_value(); }, 1));
    EXPECT_GE(eng::Time::realtimeSinceStartup() - start, 11.0);
    EXPECT_EQ(*answeredId, std::nullopt);
    EXPECT_TRUE(FailBoxShown());
}

TEST_F(SocialNetworkLoginTest, KoreaLoginAnswersIdAndNameAndStoresNothing) {
    // The old values are stored first so that any write by this login would show: the last two
    // checks must still read them, although the callback was given the new ones.
    eng::StoredSettings::Instance().SetString("FBID", "old-id");
    eng::StoredSettings::Instance().SetString("FBName", "Old Name");
    social->script.login.userId = "new-id";
    social->script.profile.name = "New Name";
    std::optional<std::string> id, name;
    Helper().StartCoroutine(Helper().KoreaLogin([&](std::optional<std::string> i, std::optional<std::string> n) {
        id = i;
        name = n;
    }));
    ASSERT_TRUE(RunFor([&] { return id.has_value(); }));
    EXPECT_EQ(*id, "new-id");
    EXPECT_EQ(name, std::optional<std::string>("New Name"));
    // The list must match exactly, so asking the player for any further permission fails here.
    EXPECT_EQ(social->lastPermissions(), std::vector<std::string>{"public_profile"});
    EXPECT_EQ(FBHelper::FBIDFromFBLogin(), std::optional<std::string>("old-id"));
    EXPECT_EQ(FBHelper::FBNameFromFBLogin(), std::optional<std::string>("Old Name"));
}

// Init succeeds and the login itself is refused. The box alone reports this; a caller that waits
// for the id callback gets no signal.
TEST_F(SocialNetworkLoginTest, ARefusedLoginShowsTheFailureBoxAndNeverCallsTheIdCallback) {
    social->script.loginError = "refused";
    int idCalls = 0;
    Helper().StartCoroutine(Helper().Login(nullptr, [&] { ++idCalls; }));
    ASSERT_TRUE(RunFor([&] { return FailBoxShown(); }));
    // Gives a late callback one more second to show itself before the count is checked.
    RunFor([] { return false; }, 1);
    EXPECT_EQ(idCalls, 0);
    EXPECT_FALSE(FBHelper::FBIDFromFBLogin());
}

TEST_F(SocialNetworkLoginTest, LoginStoresIdAndNameThenWalksTheFriendsAndAnswersTheFriendList) {
    social->script.login.userId = "me";
    social->script.profile.name = "Me";
    social->script.friends = {{"f1", "Ann", ""}, {"f2", "Bob", ""}};
    // The account already knows f2: its own record is reused.
    HoldAccount("100001", Bound(""));
    // Only the FBID links this record to the scripted friend f2; the AID takes no part in the
    // script.
    auto known = std::make_shared<Game::FriendData>();
    known->AID = "friend-record";
    known->FriendInfo = std::make_shared<Game::FriendInfo>();
    known->FriendInfo->FBID = "f2";
    Control().AccountManager->AccountData->Friends.push_back(known);

    std::optional<Game::FriendDBData> data;
    Helper().StartCoroutine(Helper().LoginGetData([&](const Game::FriendDBData& d) { data = d; }));
    ASSERT_TRUE(RunFor([&] { return data.has_value(); }));
    EXPECT_EQ(data->_id, std::optional<std::string>("me"));
    EXPECT_EQ(data->FBName, std::optional<std::string>("Me"));
    ASSERT_EQ(data->Friends.size(), 2u);
    EXPECT_EQ(data->Friends[0]->FBName, "Ann");
    EXPECT_EQ(data->Friends[1]->FBName, "Bob");
    ASSERT_EQ(Helper().FriendList.Friends.size(), 2u);
    // Compares pointers, not contents: the list must hold the account's own record. It sits at
    // index 1 because f2 comes second in the script and the order is kept.
    EXPECT_EQ(Helper().FriendList.Friends[1], known);
}

TEST_F(SocialNetworkLoginTest, AFriendListThatCannotBeReadAnswersAnEmptyList) {
    social->script.friends = {{"f1", "Ann", ""}};
    // Starts without a value, so an answered list of size 0 differs from a callback that was never
    // made.
    std::optional<std::size_t> friends;
    // Logged out as the name arrives, so the friend query that follows fails.
    Helper().StartCoroutine(Helper().Login([&](const Game::FriendDataList& list) { friends = list.Friends.size(); },
                                           [&] { social->Logout(); }));
    ASSERT_TRUE(RunFor([&] { return friends.has_value(); }));
    EXPECT_EQ(*friends, 0u);
}

// An empty name is still a stored value: reading it back gives an optional holding "", not an
// empty optional, and the login counts as complete.
TEST_F(SocialNetworkLoginTest, AProfileWithoutANameStoresAnEmptyNameAndStillCallsBack) {
    social->script.profile.name = "";
    int idCalls = 0;
    Helper().StartCoroutine(Helper().Login(nullptr, [&] { ++idCalls; }));
    ASSERT_TRUE(RunFor([&] { return idCalls == 1; }));
    EXPECT_EQ(FBHelper::FBIDFromFBLogin(), std::optional<std::string>("social-user"));
    EXPECT_EQ(FBHelper::FBNameFromFBLogin(), std::optional<std::string>(""));
}

TEST_F(SocialNetworkLoginTest, AProfilePictureThatCannotLoadIsABlankPictureOfTheSameSize) {
    social->script.pictureError = "not found";
    std::shared_ptr<eng::device::Image> picture;
    Helper().StartCoroutine(Helper().LoadFBPicture("f1", [&](std::shared_ptr<eng::device::Image> p) { picture = p; }));
    // The wait ends on a non-null picture, so a failed download must also hand over an image.
    // Callers can then draw the result without a special case.
    ASSERT_TRUE(RunFor([&] { return picture != nullptr; }));
    EXPECT_EQ(picture->width(), FBHelper::PictureSize);
    EXPECT_EQ(picture->height(), FBHelper::PictureSize);
    EXPECT_EQ(social->pictureRequests(), std::vector<std::string>{"f1"});
}

TEST_F(SocialNetworkLoginTest, AnInviteCancelledByThePlayerCallsNoCallback) {
    // A count of zero is how the script expresses the cancelled invite. The message still reaches
    // the SDK once; only the callback is left out.
    social->script.invitedCount = 0;
    int calls = 0;
    Helper().InviteFriend([&](int) { ++calls; });
    RunFor([] { return false; }, 1);
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(social->invites().size(), 1u);
    EXPECT_EQ(social->invites()[0], "UI_Friend_InviteMessage");

    social->script.invitedCount = 3;
    // Zero can mean "not answered yet" because an invite with a count of zero makes no callback.
    int invited = 0;
    Helper().InviteFriend([&](int count) { invited = count; });
    ASSERT_TRUE(RunFor([&] { return invited != 0; }));
    EXPECT_EQ(invited, 3);
}

} // namespace
