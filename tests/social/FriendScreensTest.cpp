/*
 * Drives the friends screens through their buttons, tabs and text inputs, and checks what they
 * show and which requests reach the development server. SetUp enters the lobby, opens the panel,
 * waits until the start-up traffic has been answered and then clears the server's journal, so a
 * test counts its requests from zero. Tests move the game clock to stay inside or pass a
 * cool-down, and hold replies to put an error in them. A derived fixture adds a linked social
 * account and the panel's social friend list. Static flags such as isFBLogin outlive a fixture, so
 * tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/FBManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/FBInviteData.h"
#include "account/data/SocialInfo.h"
#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/LoginUIControl.h"
#include "content/LocalizationText.h"
#include "core/SavedLogin.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "devserver/DevStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/http/WWWManager.h"
#include "progression/StageControl.h"
#include "social/FriendManager.h"
#include "social/data/FriendData.h"
#include "social/data/FriendInfo.h"
#include "social/data/GameFriendData.h"
#include "social/ui/FriendObject.h"
#include "social/ui/FriendUIControl.h"
#include "social/ui/GameFriendCheckBox.h"
#include "social/ui/GameFriendObject.h"
#include "social/ui/GameFriendUIControl.h"
#include "stage/LoadLevelInfo.h"
#include "support/client/LobbyTest.h"
#include "support/client/SocialScreenTest.h"

namespace {

using Game::FriendManager;
using Game::FriendUIControl;
using Game::GameFriendUIControl;
using Tab = GameFriendUIControl::EUIType;

// The friends screens over the development server's friend cast (the known account: Fern a friend, Ivy asking,
// Hex blocked; Gale, Juno and Kai besides, Kai refusing every ask), opened by the lobby's friend button, with the
// social network scripted.
class FriendScreensTest : public gc_test::LobbyTest {
protected:
    // A failed assertion here ends the setup and the test body is skipped, so the tests can use
    // panel, game and the held friend data without checking them for null.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_TRUE(EnterLobby());
        // The tests place their clock steps relative to this one time, for example now plus 2.5
        // seconds, so the offsets don't depend on when the test runs.
        now = GameNow().AddHours(1);
        SetGameClock(now);
        ASSERT_TRUE(Screen().Press("Canvas/LobbyMain/FeatureButtons/OnFriend"));
        ASSERT_TRUE(StepUntilReal([this] { return (panel = PanelOf<FriendUIControl>()) != nullptr; }, 10));
        game = panel->GameFriendUIControl.Get();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(StepUntilReal([] { return Friends().GameFriendData != nullptr; }, 10));
        StepFor(0.2);
        // The clock moved to another hour: the lobby logs in again after a random count of its one-second checks,
        // and that login's reply replaces the account data. It is made before a test starts, else it may land in
        // the middle of one (dropping the social link a test has just set).
        ASSERT_TRUE(StepUntilReal(
            [] {
                const Game::GameControl* control = Game::GameControl::Existing();
                return control && control->LastLoginTime.Hour() == GameNow().Hour();
            },
            10));
        // The lobby's and the panel's own friend queries, and that login, answered before the journal starts: on
        // a loaded machine one of them may still be on its way after the first reply.
        ASSERT_TRUE(StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10));
        // This comes last: a start-up query still in the journal would raise the exact request
        // counts that the tests expect.
        session.server.ClearJournal();
    }
    static eng::DateTime GameNow() { return Game::TimeHelper::NowTime(); }
    static FriendManager& Friends() { return *Account().FriendManager; }
    static Game::NetGameFriendData& Held() { return *Friends().GameFriendData; }

    // The rows the friend list shows now, in order.
    std::vector<Game::GameFriendObject*> Rows() const {
        // Cells without a row component or friend data are left out, so the size is the number of
        // players shown. The pointers belong to the list's cells; look the rows up again after
        // anything that changes the list.
        std::vector<Game::GameFriendObject*> rows;
        for (eng::GameObject* cell : game->FriendList->ActiveCells())
            if (auto* row = cell->GetComponent<Game::GameFriendObject>(); row && row->FriendData()) rows.push_back(row);
        return rows;
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (auto* row : Rows())
            names.push_back(row->Name->text);
        return names;
    }
    static std::vector<std::string> BoxTexts() {
        // A box that is inactive, itself or through a parent, doesn't count, so an empty result
        // means that no box with a content text is on screen.
        std::vector<std::string> out;
        for (auto* box : eng::Engine::Current().FindObjectsOfType<Game::MessageBoxControl>())
            if (box->ContentText && box->gameObject().activeInHierarchy()) out.push_back(box->ContentText->text);
        return out;
    }
    // A null reference counts as not shown, so EXPECT_FALSE(Shown(x)) also passes for a control
    // that was not assigned. Hidden parents are ignored, because activeSelf reads the object's own
    // flag.
    static bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }
    template <class C> static bool Shown(const eng::Ref<C>& control) {
        return control && control->gameObject().activeSelf();
    }
    // Presses a button and gives the server time to answer.
    void PressAndWait(eng::ui::Button& button, double seconds = 0.5) {
        // An ASSERT in a helper returns from the helper alone; the test is marked failed but its
        // next lines still run.
        ASSERT_TRUE(Screen().Press(button));
        StepFor(seconds);
        ASSERT_TRUE(StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10));
    }
    // Calls the tab's handler directly and returns once its query is answered and there was time
    // to draw the rows. The first pause comes before the wait because Pending could still be 0 if
    // the request had not gone out yet.
    void OpenTab(Tab tab) {
        switch (tab) {
        case Tab::FriendList:
            game->OnFriendList(true);
            break;
        case Tab::AskList:
            game->OnAskList(true);
            break;
        case Tab::BlackList:
            game->OnBlackList(true);
            break;
        case Tab::InviteReward:
            game->OnInviteReward(true);
            break;
        case Tab::FindFriend:
            game->OnFindFriend(true);
            break;
        case Tab::InviteFB:
            game->OnFBButton();
            break;
        }
        StepFor(0.3);
        // A tab's query is answered on the server's thread: a loaded machine can take longer than the pause.
        ASSERT_TRUE(StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10));
        StepFor(0.1);
    }
    static std::string Text(const char* key) { return Game::LocalizationText::Get(key); }

    eng::DateTime now;
    FriendUIControl* panel = nullptr;
    GameFriendUIControl* game = nullptr;
    // Each test gets its own fixture object, so the login count and the list of invites start
    // empty and a size of 1 means one dialog in this test.
    gc_test::FakeSocialNetworkScope social;
};

// ---- the in-game screen ----

TEST_F(FriendScreensTest, TheLobbyButtonOpensTheFriendsTabWithTheFriendsOfTheQuery) {
    EXPECT_TRUE(game->gameObject().activeSelf());
    EXPECT_FALSE(Shown(panel->FBList));
    EXPECT_EQ(game->UIType, Tab::FriendList);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Fern"}));
    EXPECT_TRUE(Shown(game->AskRemind)) << "Ivy's request is waiting";
    // The row's FightValue text shows the level; the row opens the player card by name.
    EXPECT_EQ(Rows()[0]->FightValue->text, "12");
    PressAndWait(*Rows()[0]->RowButton);
    const auto cards = Received("AccountHandler.GetPlayerCard");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]["CardID"], "Fern");
}

// The flags follow the order of the checks in the loop. The constants 0 and 1 convert to bool in a
// braced list without counting as narrowing.
struct TabLayout {
    Tab tab;
    bool code, search, askSetting, socialInvite, sort, friends, rewards, socialRewards, count, points, sendAll;
    const char* countTitle; // empty: the count row is hidden
    const char* countText;
};

TEST_F(FriendScreensTest, EachTabShowsItsAreasAndItsCount) {
    // The social tab's count comes from this object: 4 invites give 4/20. It is replaced as a
    // whole, so the result doesn't depend on what the login left there.
    Game::FBManager::Current()->FBInviteData = std::make_shared<Game::FBInviteData>();
    Game::FBManager::Current()->FBInviteData->InviteCount = 4;
    const std::vector<TabLayout> table = {
        {Tab::FriendList, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, "UI_Friend_Title", "1/50"},
        {Tab::AskList, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, "UI_Friend_FriendAsk", "1/50"},
        {Tab::BlackList, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, "UI_Friend_Blacklist", "1/50"},
        {Tab::InviteReward, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, "UI_Friend_InviteFriend", "3/50"},
        {Tab::FindFriend, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, "", ""},
        {Tab::InviteFB, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, "UI_Friend_InviteFriend", "4/20"},
    };
    // The tabs are opened one after another on the same screen, so an area that a tab leaves on
    // shows up as a failure in a later row. FindFriend after InviteReward, for example, has to
    // hide the code area and the reward list.
    for (const TabLayout& row : table) {
        SCOPED_TRACE(static_cast<int>(row.tab));
        OpenTab(row.tab);
        EXPECT_EQ(game->UIType, row.tab);
        EXPECT_EQ(Shown(game->FriendCodeObject), row.code);
        EXPECT_EQ(Shown(game->FindFriendObject), row.search);
        EXPECT_EQ(Shown(game->AskSettingObject), row.askSetting);
        EXPECT_EQ(Shown(game->FBInvitePanel), row.socialInvite);
        EXPECT_EQ(Shown(game->SortButton), row.sort);
        EXPECT_EQ(Shown(game->FriendList), row.friends);
        EXPECT_EQ(Shown(game->RewardList), row.rewards);
        EXPECT_EQ(Shown(game->FBRewardList), row.socialRewards);
        EXPECT_EQ(Shown(game->FriendCountRoot), row.count);
        ASSERT_FALSE(game->FriendPointList.empty());
        EXPECT_EQ(Shown(game->FriendPointList[0]), row.points);
        EXPECT_EQ(Shown(game->SendAllGiftButton), row.sendAll);
        EXPECT_FALSE(Shown(game->AllAgreeAskButton));
        EXPECT_FALSE(Shown(game->AllRejectAskButton));
        if (row.count) {
            EXPECT_EQ(game->FriendCountTitle->text, Text(row.countTitle));
            EXPECT_EQ(game->FriendCountText->text, row.countText);
        }
    }
    // The lists behind the rows: the requests tab lists Ivy, the black list Hex, the find tab the recommended.
    OpenTab(Tab::AskList);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ivy"}));
    OpenTab(Tab::BlackList);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Hex"}));
}

// Filling the toggles from the account's setting must not look like a change by the player. The
// second opening fills toggles that already have their state; neither opening may send a request.
TEST_F(FriendScreensTest, ShowingTheAskSettingSendsNothingAndAChangeSendsTheFirstToggleOn) {
    OpenTab(Tab::AskList);
    EXPECT_TRUE(game->AskSetting_NeedCheck->isOn()) << "the account's setting is 0";
    EXPECT_FALSE(game->AskSetting_NotAccept->isOn());
    EXPECT_FALSE(game->AskSetting_AutoAgree->isOn());
    OpenTab(Tab::AskList);
    EXPECT_TRUE(Received(FriendManager::AskSettingRoute).empty());

    ASSERT_TRUE(Screen().Toggle(*game->AskSetting_AutoAgree));
    StepFor(0.5);
    const auto sent = Received(FriendManager::AskSettingRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][FriendManager::AskSettingKey], 1);
}

TEST_F(FriendScreensTest, TheCodeButtonTwiceWithinThreeSecondsSendsOnceAndWarns) {
    OpenTab(Tab::InviteReward);
    EXPECT_EQ(game->SelfFriendCode->text, Account().CUID);
    // The player's own code does nothing in either input.
    game->FriendCodeInput->SetText(Account().CUID);
    game->OnInputFriendCodeClick();
    game->FindFriendInput->SetText(Account().CUID);
    game->OnFindFriendClick();
    StepFor(0.3);
    // The player's own code must not start the cool-down either: the press that follows at now is
    // expected to be sent.
    EXPECT_TRUE(Received(FriendManager::InputFriendCodeRoute).empty());
    EXPECT_TRUE(Received(FriendManager::FindGameFriendRoute).empty());
    EXPECT_TRUE(Toasts().empty());

    game->FriendCodeInput->SetText("C999999");
    SetGameClock(now);
    game->OnInputFriendCodeClick();
    StepFor(0.3);
    SetGameClock(now.AddSeconds(2.5));
    game->OnInputFriendCodeClick();
    ASSERT_TRUE(StepUntilReal([] { return !Toasts().empty(); }, 5));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{Text("UI_Friend_InputWarring")}));
    StepFor(0.3);
    EXPECT_EQ(Received(FriendManager::InputFriendCodeRoute).size(), 1u);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{FriendManager::ErrorText(FriendManager::ErrorFriendCode)}));

    // After the cool-down a good code goes out, pays the code reward and locks the input with the code.
    Game::MessageBoxControl::DestroyAllBox();
    game->FriendCodeInput->SetText("C200002");
    SetGameClock(now.AddSeconds(3.5));
    game->OnInputFriendCodeClick();
    ASSERT_TRUE(StepUntilReal([] { return !Held().FriendCode.empty(); }, 10));
    EXPECT_EQ(Received(FriendManager::InputFriendCodeRoute).size(), 2u);
    StepFor(0.3);
    game->OnInviteReward(true);
    EXPECT_EQ(game->FriendCodeInput->text(), "C200002");
    EXPECT_FALSE(game->FriendCodeInput->interactable);
    EXPECT_FALSE(Shown(game->FriendCodeButton));
}

// The window runs from the query and isn't extended by a visit: the visit at 2 seconds uses the
// kept players, and the one at 3.5 asks again although the last visit was 1.5 seconds before.
TEST_F(FriendScreensTest, TheFindTabKeepsItsPlayersForThreeSecondsAndFindingByCodeShowsTheBox) {
    SetGameClock(now);
    OpenTab(Tab::FindFriend);
    EXPECT_EQ(Received(FriendManager::QueryRecommendGameFriendsRoute).size(), 1u);
    const auto first = RowNames();
    EXPECT_EQ(first.size(), 4u) << "Gale, Ivy, Juno and Kai are neither friends nor blocked";
    SetGameClock(now.AddSeconds(2));
    OpenTab(Tab::FindFriend);
    EXPECT_EQ(Received(FriendManager::QueryRecommendGameFriendsRoute).size(), 1u) << "the cached players";
    EXPECT_EQ(RowNames(), first);
    SetGameClock(now.AddSeconds(3.5));
    OpenTab(Tab::FindFriend);
    EXPECT_EQ(Received(FriendManager::QueryRecommendGameFriendsRoute).size(), 2u);

    // The search button: a found player's box with the fight value itself; a second search within 3 s warns.
    game->FindFriendInput->SetText("C200005");
    SetGameClock(now.AddSeconds(10));
    game->OnFindFriendClick();
    ASSERT_TRUE(StepUntilReal([this] { return Shown(game->GameFriendCheckBox); }, 10));
    EXPECT_EQ(game->GameFriendCheckBox->Name->text, "Juno");
    EXPECT_EQ(game->GameFriendCheckBox->FightValue->text, "9800");
    SetGameClock(now.AddSeconds(11));
    game->OnFindFriendClick();
    ASSERT_TRUE(StepUntilReal([] { return !Toasts().empty(); }, 5));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{Text("UI_Friend_FindWarring")}));
    StepFor(0.3);
    EXPECT_EQ(Received(FriendManager::FindGameFriendRoute).size(), 1u);
}

TEST_F(FriendScreensTest, AskingARecommendedPlayerDropsItWhateverTheAnswer) {
    OpenTab(Tab::FindFriend);
    // Looks the row up by name at each use, since the list changes after an ask and an old pointer
    // could belong to another player's cell. A null result means the player is no longer listed.
    auto rowOf = [this](const std::string& name) -> Game::GameFriendObject* {
        for (auto* row : Rows())
            if (row->Name->text == name) return row;
        return nullptr;
    };
    ASSERT_NE(rowOf("Gale"), nullptr);
    EXPECT_TRUE(Shown(rowOf("Gale")->AddButton));
    EXPECT_FALSE(Shown(rowOf("Gale")->DeleteButton));
    PressAndWait(*rowOf("Gale")->AddButton);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{FriendManager::AskSuccessMsg()}));
    StepFor(0.3);
    EXPECT_EQ(rowOf("Gale"), nullptr);
    Game::MessageBoxControl::DestroyAllBox();

    ASSERT_NE(rowOf("Kai"), nullptr);
    PressAndWait(*rowOf("Kai")->AddButton);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{FriendManager::ErrorText(FriendManager::ErrorTargetNotAccept)}));
    StepFor(0.3);
    EXPECT_EQ(rowOf("Kai"), nullptr) << "a refused ask drops the player too";
    EXPECT_EQ(game->RecommendFriends.size(), 2u);
}

// With one friend, "one gifted" and "all gifted" would be the same case; the second friend is what
// lets the middle case tell them apart.
TEST_F(FriendScreensTest, TheSendAllCoverShowsOnlyWhenEveryFriendWasGiftedToday) {
    // Ivy's request accepted: two friends.
    OpenTab(Tab::AskList);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Shown(Rows()[0]->AgreeButton));
    PressAndWait(*Rows()[0]->AgreeButton);
    ASSERT_EQ(Held().Friends.size(), 2u);
    EXPECT_EQ(game->UIType, Tab::AskList) << "the requests tab again";

    struct Case {
        const char* name;
        bool fernToday, ivyToday, cover;
    };
    const Case cases[] = {{"none gifted", false, false, false},
                          {"all but one gifted", true, false, false},
                          {"all gifted", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the middle case Fern's date is today and Ivy's is 365 days back, so Fern's row gets
        // its cover while the send-all cover stays off. Outside leap years 365 days keep the day
        // and month, so a comparison that left out the year would fail here.
        for (const auto& entry : Held().Friends) {
            const bool today = entry->Info->Name == "Fern" ? c.fernToday : c.ivyToday;
            // A gift on this date a year ago is not today's.
            entry->LastGift = today ? GameNow() : GameNow().AddDays(-365);
        }
        OpenTab(Tab::FriendList);
        EXPECT_EQ(Shown(game->SendAllGiftHide), c.cover);
        for (auto* row : Rows()) {
            const bool today = row->Name->text == "Fern" ? c.fernToday : c.ivyToday;
            EXPECT_EQ(Shown(row->GiftHide), today) << row->Name->text;
        }
    }
}

TEST_F(FriendScreensTest, AFailedAcceptShowsItsErrorBoxAndAFailedGiftAToast) {
    OpenTab(Tab::AskList);
    // The hold is set after the tab has been opened and before the press; set later, the reply
    // could get through before the error is put in it.
    HoldReplies(FriendManager::AgreeAskGameFriendRoute);
    ASSERT_TRUE(Screen().Press(*Rows()[0]->AgreeButton));
    ASSERT_TRUE(StepUntilReal([this] { return !HeldReplies().empty(); }, 10));
    HeldReplies()[0].error = std::make_shared<Game::WWWError>("FriendError", FriendManager::ErrorSelfFriendFull);
    ReleaseHeld({0});
    StepFor(0.3);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{FriendManager::ErrorText(FriendManager::ErrorSelfFriendFull)}));

    // Without this the accept's box would still be open and the last check, that a failed gift
    // opens no box, could not hold.
    Game::MessageBoxControl::DestroyAllBox();
    OpenTab(Tab::FriendList);
    HoldReplies(FriendManager::SendGameFriendGiftRoute);
    ASSERT_TRUE(Screen().Press(*Rows()[0]->GiftButton));
    ASSERT_TRUE(StepUntilReal([this] { return !HeldReplies().empty(); }, 10));
    HeldReplies()[0].error = std::make_shared<Game::WWWError>("FriendError", FriendManager::ErrorSendGiftCount);
    ReleaseHeld({0});
    ASSERT_TRUE(StepUntilReal([] { return !Toasts().empty(); }, 5));
    EXPECT_EQ(Toasts(), (std::vector<std::string>{FriendManager::ErrorText(FriendManager::ErrorSendGiftCount)}));
    EXPECT_TRUE(BoxTexts().empty());
}

// ---- the social-network area ----

class SocialFriendsTest : public FriendScreensTest {
protected:
    // Sets the link in the client's account data alone; no request is sent. A login reply replaces
    // that data, so a test has to link again after a re-login.
    void Link(const std::string& fbid) {
        Info().SocialInfo = std::make_shared<Game::SocialInfo>();
        Info().SocialInfo->FBID = fbid;
    }
    static std::shared_ptr<Game::FriendData> Social(const std::string& fbid, const std::string& name, int fight) {
        auto data = std::make_shared<Game::FriendData>();
        data->Name = name;
        data->FightValue = fight;
        data->FriendInfo = std::make_shared<Game::FriendInfo>();
        data->FriendInfo->FBID = fbid;
        data->FriendInfo->FBName = "fb " + name;
        return data;
    }
    std::vector<Game::FriendObject*> SocialRows() const {
        std::vector<Game::FriendObject*> rows;
        for (eng::GameObject* cell : panel->FriendLoopList->ActiveCells())
            if (auto* row = cell->GetComponent<Game::FriendObject>(); row && row->FriendData()) rows.push_back(row);
        return rows;
    }
    void Refresh() {
        ASSERT_TRUE(Screen().Press(*panel->FBListButton));
        StepFor(1.0);
    }
};

TEST_F(SocialFriendsTest, FriendsAreListedByFightValueThenBySocialIdAndANoAccountFriendShowsQuestionMarks) {
    Link("FB-ME");
    // The order is checked with a tie: Di has 900 and comes first, Al and Bo both have 500 and are
    // ordered by FB-A before FB-B, and the friend without an account comes last with 1.
    Account().AccountData->Friends = {Social("FB-B", "Bo", 500), Social("FB-C", FriendManager::NoAccountName, 1),
                                      Social("FB-A", "Al", 500), Social("FB-D", "Di", 900)};
    // Marks today's re-login as done. Otherwise the refresh could log in again, and the reply
    // would replace the friends list set above.
    eng::StoredSettings::Instance().SetInt(FriendUIControl::LastUpFBKey, GameNow().DayOfYear());
    Refresh();
    EXPECT_TRUE(Shown(panel->FBList));
    EXPECT_FALSE(game->gameObject().activeSelf());
    std::vector<std::string> order;
    for (auto* row : SocialRows())
        order.push_back(row->Rank->text + ":" + row->FriendData()->FriendInfo->FBID);
    EXPECT_EQ(order, (std::vector<std::string>{"1:FB-D", "2:FB-A", "3:FB-B", "4:FB-C"}));
    EXPECT_EQ(panel->FriendCount->text, Game::LocalizationText::GetFormat("UI_Friend_Count", 4, 50));

    Game::FriendObject* nobody = SocialRows()[3];
    EXPECT_EQ(nobody->Name->text, Text("UI_Friend_NoAccount") + " ( fb " + FriendManager::NoAccountName + " )");
    // The friend's FightValue is 1, but the row prints question marks instead: the name
    // NoAccountName decides, not the number.
    EXPECT_EQ(nobody->FightValue->text, Game::LocalizationText::GetFormat("UI_EnterScene_MaxFightValue", "???"));
    EXPECT_EQ(nobody->LastLogin->text, Text("UI_Friend_LastLogin") + " ???");
    EXPECT_FALSE(nobody->GiftButton->gameObject().activeInHierarchy()) << "no gift button without an account";
    Game::FriendObject* di = SocialRows()[0];
    EXPECT_EQ(di->Name->text, "Di ( fb Di )");
    EXPECT_TRUE(di->GiftButton->gameObject().activeInHierarchy());
    EXPECT_FALSE(Shown(di->Used));
}

TEST_F(SocialFriendsTest, TheRefreshReLogsInOnlyOnceADay) {
    Link("FB-ME");
    // A day of the year starts at 1, so 0 can't match today and the refresh has to log in.
    eng::StoredSettings::Instance().SetInt(FriendUIControl::LastUpFBKey, 0);
    Refresh();
    ASSERT_TRUE(
        StepUntilReal([] { return eng::StoredSettings::Instance().GetInt(FriendUIControl::LastUpFBKey) != 0; }, 10));
    EXPECT_EQ(Received("AccountHandler.Login").size(), 1u);
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(FriendUIControl::LastUpFBKey), GameNow().DayOfYear());

    // The re-login has replaced the account data, so the link is set again; without it the second
    // refresh would meet an unlinked account.
    Link("FB-ME");
    Refresh();
    EXPECT_EQ(Received("AccountHandler.Login").size(), 1u) << "the same day: no second re-login";
    EXPECT_TRUE(Shown(panel->FBList));
    EXPECT_FALSE(Shown(panel->LoginButton));
}

TEST_F(SocialFriendsTest, InvitingIsRefusedAtTwentyInvitesAndOtherwiseReportsTheDialogsCount) {
    Link("FB-ME");
    auto& invites = *Game::FBManager::Current();
    invites.FBInviteData = std::make_shared<Game::FBInviteData>();
    invites.FBInviteData->InviteCount = 20;
    panel->OnInvite();
    StepFor(0.3);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Text("UI_Friend_FBInviteError")}));
    EXPECT_TRUE(social.social->invites().empty());

    Game::MessageBoxControl::DestroyAllBox();
    invites.FBInviteData->InviteCount = 2;
    // The dialog's count replaces the stored one: 2 becomes 5, not 7, and 5 is what the server is
    // told.
    social.Script({.userId = "FB-ME", .userName = "Me", .invitedCount = 5});
    // With the flag set the invite goes straight to the dialog, without the login and the bind of
    // the next test.
    Game::FBManager::isFBLogin = true;
    panel->OnInvite();
    ASSERT_TRUE(StepUntilReal([] { return Game::FBManager::Current()->FBInviteData->InviteCount == 5; }, 10));
    EXPECT_EQ(social.social->invites().size(), 1u);
    const auto reported = Received("FBInviteHandler.InviteCount");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["InviteCount"], 5);
    StepFor(0.3);
    EXPECT_EQ(game->UIType, Tab::InviteFB) << "the social tab again";
    EXPECT_EQ(game->FriendCountText->text, "5/20");
    // The flag is static and outlives the fixture, so it is put back for the next test.
    Game::FBManager::isFBLogin = false;
}

TEST_F(SocialFriendsTest, TheFirstInviteLogsInBindsAndThenOpensTheDialog) {
    Link("FB-INVITER");
    Game::FBManager::isFBLogin = false;
    social.Script({.userId = "FB-INVITER", .userName = "Inviter", .invitedCount = 3});
    panel->OnInvite();
    // Read before any stepping: the scripted login answers inside the call, while the bind needs
    // the server and is waited for.
    EXPECT_TRUE(Game::FBManager::isFBLogin);
    // The count report is the last step after login, bind and dialog, so once it is in the journal
    // the checks for the earlier steps can follow without another wait.
    ASSERT_TRUE(StepUntilReal([this] { return !Received("FBInviteHandler.InviteCount").empty(); }, 10));
    EXPECT_EQ(social.social->loginCount(), 1);
    const auto binds = Received("AccountHandler.BindFBID");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0]["FBID"], "FB-INVITER");
    EXPECT_EQ(social.social->invites().size(), 1u) << "one account on the id: the dialog opens";
    EXPECT_EQ(Received("FBInviteHandler.InviteCount")[0]["InviteCount"], 3);

    // An id bound to two accounts ends the flow after the bind, without the dialog or a message.
    Link("FB-INVITER");
    Game::FBManager::isFBLogin = false;
    social.Script({.userId = devserver::DevStore::TwinSocialID, .userName = "Twin"});
    panel->OnInvite();
    // The journal isn't cleared between the halves, so 2 means the first bind and this one.
    ASSERT_TRUE(StepUntilReal([this] { return Received("AccountHandler.BindFBID").size() == 2; }, 10));
    StepFor(0.5);
    EXPECT_EQ(social.social->invites().size(), 1u);
    EXPECT_TRUE(BoxTexts().empty());
    Game::FBManager::isFBLogin = false;
}

TEST_F(SocialFriendsTest, LinkingToASocialIdOfTwoAccountsReturnsToTheLoginWithTheChosenAccount) {
    Info().SocialInfo.reset();
    // Starts from a marker value, so the id compared at the end must have been written during the
    // flow.
    Game::SavedLogin::SetSavedID("saved-before");
    Game::LoginUIControl::IsReEnter = false;
    social.Script({.userId = devserver::DevStore::TwinSocialID, .userName = "Twin"});
    panel->OnFBLogin();
    EXPECT_EQ(game->UIType, Tab::InviteFB) << "the social tab at once";
    Game::AccountInfoListPanel* list = nullptr;
    ASSERT_TRUE(
        StepUntilReal([&] { return (list = engine->FindObjectOfType<Game::AccountInfoListPanel>()) != nullptr; }, 10));
    ASSERT_EQ(list->AccountList.size(), 2u);
    // Picks the second entry, index 1, so keeping the first account would not pass the check
    // against TwinAccountIDs[1].
    list->OnSelect(1);
    list->OnConfirm();
    EXPECT_EQ(Game::SavedLogin::SavedID(), devserver::DevStore::TwinAccountIDs[1]);
    EXPECT_TRUE(Game::LoginUIControl::IsReEnter);
    EXPECT_TRUE(BoxTexts().empty()) << "no bound message";
    // Read right after the confirm, without a step in between: the move to the login scene has to
    // be requested inside OnConfirm.
    Game::StageControl* stages = Game::StageControl::Instance();
    ASSERT_NE(stages, nullptr);
    ASSERT_NE(stages->CurrentLevelInfo, nullptr);
    EXPECT_EQ(stages->CurrentLevelInfo->LevelName, Game::StageControl::LoginSceneName);
}

TEST_F(SocialFriendsTest, ClosingThePanelRefreshesTheLobbysFriendRedPoint) {
    // Deactivating the panel stands for closing it. The queries made on opening were cleared from
    // the journal, so the single one counted here comes from the close.
    panel->gameObject().SetActive(false);
    StepFor(0.5);
    EXPECT_EQ(Received(FriendManager::QueryGameFriendsRoute).size(), 1u);
    EXPECT_TRUE(Home()->Remind_Friend->activeSelf()) << "Ivy's request";
}

} // namespace
