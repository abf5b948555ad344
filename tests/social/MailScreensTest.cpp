/*
 * Plays the mailbox screens in the lobby: the mail panel with its list, the detail panel inside
 * it, the reward popup and the presentation of a new role. Open() primes the mailbox through the
 * lobby's red point, opens the panel from the tool bar and waits for it; tests then press buttons
 * or call the panel and compare rows, counts and visibility with the mails held by MailManager.
 * Replies can be held to look at the state in between, and a wrong account id makes a request
 * fail. A panel found may be hidden, so the helpers check activeInHierarchy as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/UiText.h"
#include "engine/base/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "shops/ui/GetNewRoleShowPanel.h"
#include "social/MailManager.h"
#include "social/data/MailData.h"
#include "social/data/MailStaticData.h"
#include "social/ui/MailInfoPanel.h"
#include "social/ui/MailItem.h"
#include "social/ui/MailPanel.h"
#include "support/SourceDir.h"
#include "support/client/LobbyTest.h"

namespace mail_screens_test {

using Game::MailInfoPanel;
using Game::MailItem;
using Game::MailManager;
using Game::MailPanel;

// The mail screens in the shipped lobby, opened from the top bar's mail button, over the development server's first
// mailbox of the known account: M-GIFT (coins and the card of role 1003, which the account lacks), the event
// reward M-EVENT (its kind leaves the mailbox once received) and the read notice M-WELCOME, newest first.
class MailScreensTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        // The shipped mail table, which the client's social install reads at start-up.
        const auto table =
            eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData" / "Mail.txt").string());
        ASSERT_TRUE(table);
        // Loaded before the lobby is entered, so that no mail is shown there while its kind is
        // still unknown.
        Game::MailStaticData::InitStaticData(*table, true);
        ASSERT_TRUE(EnterLobby());
    }
    MailManager& Mails() { return *Account().MailManager; }
    // Counts the whole journal, so tests take the number before an action and compare it
    // afterwards.
    std::size_t Queries() const { return Received(MailManager::QueryAllMailRoute).size(); }
    // The lobby's mail red point refreshed (so that the mailbox is held, as in a lobby that has shown it), then the
    // top bar's mail button pressed; waits for the panel and its query's reply.
    MailPanel* Open(bool primeMailbox = true) {
        // With false nothing is asked beforehand, so a query counted after the opening comes from
        // the panel itself.
        if (primeMailbox) {
            const std::size_t asked = Queries();
            Home()->RefreshRemind_Mail();
            StepUntilReal([&] { return Queries() > asked; }, 10);
            StepFor(0.2);
        }
        Game::LobbyToolBar::Live()->OnMail();
        MailPanel* panel = nullptr;
        // The panel may exist and still be hidden from an earlier opening, so the wait is for an
        // active one. If the time runs out, the caller gets null or a hidden panel.
        StepUntilReal(
            [&] {
                panel = PanelOf<MailPanel>();
                return panel && panel->gameObject().activeInHierarchy();
            },
            30);
        StepFor(0.3);
        return panel;
    }
    // Gives null for a panel that exists but is hidden, so a null result is how the tests see that
    // the detail is closed.
    static MailInfoPanel* Info() {
        MailInfoPanel* info = PanelOf<MailInfoPanel>();
        return info && info->gameObject().activeInHierarchy() ? info : nullptr;
    }
    static MailItem* RowAt(MailPanel& panel, int index) {
        // The list recycles its cells, so an index may have none at the moment; the caller then
        // gets nullptr.
        eng::GameObject* cell = panel.LoopScrollRect ? panel.LoopScrollRect->CellFor(index) : nullptr;
        return cell ? cell->GetComponent<MailItem>() : nullptr;
    }
    std::vector<std::string> RowIds(MailPanel& panel) {
        // Two frames let the list lay out its rows after a change. A row without a cell or a mail
        // gives a dash, which keeps the result as long as totalCount() and makes the gap visible
        // in a comparison.
        Step(2);
        std::vector<std::string> ids;
        for (int i = 0; i < panel.LoopScrollRect->totalCount(); ++i) {
            MailItem* row = RowAt(panel, i);
            ids.push_back(row && row->Mail() ? row->Mail()->_id : "-");
        }
        return ids;
    }
    std::shared_ptr<Game::MailData> Held(const std::string& id) {
        for (const auto& mail : Mails().Mails)
            if (mail->_id == id) return mail;
        return nullptr;
    }
    // An unset reference counts as not shown, so a false result fits an object that is hidden as
    // well as one that is missing.
    static bool On(const eng::Ref<eng::GameObject>& object) { return object && object->activeInHierarchy(); }
    // Presses Get of the detail panel while the server does not know the account, so that the receive fails.
    void FailedGet(MailInfoPanel& info) {
        // A reference into the shared command parameters, so the change reaches the next request.
        // The real id has to be put back afterwards: the second try on M-EVENT depends on it.
        auto& id = Account().HttpManager->CommandParameter()["AID"];
        const auto real = id;
        id = "no-such-account";
        const int refreshes = Home()->MailRemindRefreshes;
        ASSERT_TRUE(Screen().Press(*info.Get));
        // A failed receive leaves the panel as it was, so the red-point refresh is what marks the
        // failure as handled. The real id is put back after that, when it can no longer help the
        // request.
        ASSERT_TRUE(StepUntilReal([&] { return Home()->MailRemindRefreshes > refreshes; }, 10))
            << "the red point is refreshed after a failure too";
        id = real;
        StepFor(0.3);
    }
    // Lets engine time pass by at least the seconds, in quarter-second frames.
    void PassEngineTime(double seconds) {
        // Engine time is stepped instead of waiting on the wall clock, because RefreshTime is
        // measured in it. Ten seconds take about 40 frames.
        const double until = eng::Time::time() + seconds;
        while (eng::Time::time() < until)
            Step(1, 0.25f);
    }
};

TEST_F(MailScreensTest, AnEmptyMailboxShowsTheCountTheEmptyStateAndNoButtonsOrDetail) {
    // Open() is not used, as its priming would fill the mailbox first. The panel's query is held
    // instead, so that its mails can be replaced by an empty array before the client sees them.
    HoldReplies(MailManager::QueryAllMailRoute);
    Game::LobbyToolBar::Live()->OnMail();
    ASSERT_TRUE(StepUntilReal([&] { return PanelOf<MailPanel>() && !HeldReplies().empty(); }, 30));
    StepFor(0.3);
    MailPanel& panel = *PanelOf<MailPanel>();
    for (auto& held : HeldReplies())
        (*held.reply)["Mails"] = nlohmann::ordered_json::array();
    ReleaseHeld({0});
    // Ends the hold, so that later queries of this route are answered again.
    AnswerAtOnce(MailManager::QueryAllMailRoute);
    StepFor(0.3);
    EXPECT_EQ(panel.Count->text, "0/50");
    // This object is the empty state: shown without mails and, as the next test checks, hidden
    // when there are some.
    EXPECT_TRUE(On(panel.MailInfoObject));
    EXPECT_FALSE(On(panel.GetAllMail));
    EXPECT_FALSE(On(panel.GetOneMail));
    EXPECT_EQ(Info(), nullptr) << "the detail panel is hidden";
    EXPECT_EQ(panel.LoopScrollRect->totalCount(), 0);
}

TEST_F(MailScreensTest, TheListShowsRowsNewestFirstWithTheFirstItemOrTheAnnouncementIcon) {
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Count->text, "3/50");
    EXPECT_FALSE(On(panel->MailInfoObject));
    EXPECT_EQ(RowIds(*panel), (std::vector<std::string>{"M-GIFT", "M-EVENT", "M-WELCOME"}));
    EXPECT_TRUE(On(panel->GetAllMail)) << "a mail waits";
    ASSERT_NE(Info(), nullptr) << "the newest mail opens in the detail panel";
    EXPECT_EQ(Info()->Mail()->_id, "M-GIFT");
    EXPECT_EQ(Info()->gameObject().parent(), panel->InfoAnchor.Get());
    EXPECT_TRUE(Info()->Get->interactable);

    MailItem& gift = *RowAt(*panel, 0);
    EXPECT_EQ(gift.Topic->text, "Compensation: server maintenance");
    EXPECT_EQ(gift.From->text, "Game Team");
    EXPECT_EQ(gift.Date->text, "2024/01/02");
    // The icon stands for the first item, the 1000 coins; the role card in the same mail does not
    // show in the row.
    EXPECT_EQ(gift.ItemIcon->Count->text, "1000");
    EXPECT_FALSE(gift.DelButton->gameObject().activeSelf());
    MailItem& welcome = *RowAt(*panel, 2);
    StepFor(0.3); // the announcement icon loads
    EXPECT_EQ(welcome.ItemIcon->Icon->sprite, "UI12_Event_Icon_Announce") << "the picture of Icon/Item/EventIcon/";
    EXPECT_FALSE(welcome.ItemIcon->CountObject->activeSelf()) << "a mail without items shows no count";
    EXPECT_FALSE(welcome.ItemIcon->ColorFrame->gameObject().activeSelf());
    EXPECT_TRUE(welcome.DelButton->gameObject().activeSelf()) << "a received mail can be deleted";
    EXPECT_TRUE(On(welcome.IconGeted));

    MailItem& event = *RowAt(*panel, 1);
    ASSERT_TRUE(Screen().Press(*event.gameObject().GetComponent<eng::ui::Button>()));
    // Compared by pointer, so the detail has to show the very mail the row holds and not a copy
    // with the same id.
    ASSERT_TRUE(StepUntilReal([&] { return Info() && Info()->Mail() == event.Mail(); }, 10)) << "a row opens its mail";
    EXPECT_EQ(Info()->Title->text, "Event reward");
    EXPECT_EQ(Info()->Info->text, "Your reward from " + Game::UiText::Get("T_ITEM_Source_59") + ".");

    // The detail panel still shows M-EVENT at this point, yet deleting the mail of another row
    // hides it too.
    ASSERT_TRUE(Screen().Press(*welcome.DelButton));
    ASSERT_TRUE(StepUntilReal([&] { return !Held("M-WELCOME"); }, 10));
    StepFor(0.2);
    EXPECT_EQ(RowIds(*panel), (std::vector<std::string>{"M-GIFT", "M-EVENT"}));
    EXPECT_EQ(panel->Count->text, "2/50");
    EXPECT_EQ(Info(), nullptr) << "a row's delete hides the detail panel";
}

TEST_F(MailScreensTest, ReopenedAfter10SecondsTheHeldMailboxShowsAndAfter41ItIsAskedAgain) {
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const float due = panel->RefreshTime;
    // RefreshTime is a point in engine time. The comparison uses 35 and not 40 to leave room for
    // the time already spent in Open().
    EXPECT_GT(due, eng::Time::time() + 35) << "40 s after the opening's query";
    Game::LobbyToolBar::Live()->OnBack(); // closed as the player does, by the top bar's back button
    StepFor(0.5);                         // the lobby's red-point query on closing
    PassEngineTime(10);
    // Sampled after the closing's own query has gone out, or that one would be counted as the
    // reopening's.
    std::size_t before = Queries();
    ASSERT_EQ(Open(false), panel);
    StepFor(0.3);
    EXPECT_EQ(Queries(), before) << "10 s later the held mailbox shows";
    Game::LobbyToolBar::Live()->OnBack();
    StepFor(0.5);
    // 10 and 31 seconds make 41, past the 40 s from the first query. It also shows that the
    // reopening in between, which asked nothing, did not start the time anew.
    PassEngineTime(31);
    before = Queries();
    ASSERT_EQ(Open(false), panel);
    EXPECT_TRUE(StepUntilReal([&] { return Queries() == before + 1; }, 10)) << "41 s later it asks again";
}

TEST_F(MailScreensTest, ReceiveAllDoesNothingWhenEveryMailIsReceivedAndOtherwiseWaitsUnderItsOverlay) {
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Marked on the client alone, while the server still has two mails to give. An empty journal
    // thus shows that the panel looks at its own list before it sends.
    for (const auto& mail : Mails().Mails)
        mail->Received = true;
    panel->OnGetAll();
    StepFor(0.3);
    EXPECT_TRUE(Received(MailManager::ReceiveAllMailRoute).empty()) << "nothing to receive sends nothing";
    EXPECT_FALSE(Game::ConnectionUI::IsShow());

    Held("M-GIFT")->Received = false;
    // Without the hold the reply could arrive before the checks, and the state under the overlay
    // would not be seen.
    HoldReplies(MailManager::ReceiveAllMailRoute);
    const int refreshes = Home()->MailRemindRefreshes;
    panel->OnGetAll();
    // No frame has been stepped since OnGetAll(), so the overlay, the hidden button and the
    // refresh belong to the call itself and not to the reply.
    EXPECT_TRUE(Game::ConnectionUI::IsShow());
    EXPECT_FALSE(On(panel->GetAllMail)) << "hidden at once";
    EXPECT_GT(Home()->MailRemindRefreshes, refreshes) << "the red point is refreshed at once";
    ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 1; }, 10));
    ReleaseHeld({0});
    // The overlay is gone as soon as the reply is delivered, while the reward popup is waited for.
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(StepUntilReal([] { return Game::ExtraRewardUIControl::IsShow(); }, 10));
}

TEST_F(MailScreensTest, AFailedReceiveKeepsGetAndAnAutoDeleteMailsDetailStaysOpenForASecondTry) {
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    MailInfoPanel* info = Info();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->Mail()->_id, "M-GIFT");
    FailedGet(*info);
    EXPECT_TRUE(info->Get->interactable) << "nothing was granted";
    EXPECT_NE(info->ButtonText->text, MailInfoPanel::ReceivedText);
    EXPECT_FALSE(Held("M-GIFT")->Received);
    EXPECT_FALSE(On(panel->GetOneGeted));
    EXPECT_FALSE(Game::ExtraRewardUIControl::IsShow());

    // The same detail panel is reused for the other mail, which is why info is still used below.
    MailPanel::ShowMailInfo(Held("M-EVENT"));
    ASSERT_TRUE(StepUntilReal([&] { return Info() && Info()->Mail()->_id == "M-EVENT"; }, 10));
    // An AutoDelete mail leaves the mailbox on success and takes its detail panel with it. After a
    // failure the panel has to stay, or the player could not press Get again from here.
    FailedGet(*info);
    ASSERT_NE(Info(), nullptr) << "the detail panel stays open after a failed receive";
    EXPECT_TRUE(info->Get->interactable);
    ASSERT_NE(Held("M-EVENT"), nullptr);

    // The real account id is back, so the same button now succeeds.
    ASSERT_TRUE(Screen().Press(*info->Get));
    ASSERT_TRUE(StepUntilReal([&] { return !Held("M-EVENT"); }, 10));
    StepFor(0.3);
    EXPECT_EQ(Info(), nullptr) << "a received AutoDelete mail closes the detail panel";
    EXPECT_EQ(RowIds(*panel), (std::vector<std::string>{"M-GIFT", "M-WELCOME"}));
    EXPECT_TRUE(Game::ExtraRewardUIControl::IsShow());
}

TEST_F(MailScreensTest, AReceivedRoleIsPresentedOnlyAfterTheRewardPopupCloses) {
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    MailInfoPanel* info = Info();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Screen().Press(*info->Get));
    ASSERT_TRUE(StepUntilReal([] { return Game::ExtraRewardUIControl::IsShow(); }, 10));
    // M-GIFT is not of an AutoDelete kind, so it stays in the list marked as received, and its
    // panel stays open with Get disabled.
    EXPECT_TRUE(Held("M-GIFT")->Received);
    EXPECT_FALSE(info->Get->interactable);
    EXPECT_EQ(info->ButtonText->text, MailInfoPanel::ReceivedText);
    EXPECT_TRUE(On(panel->GetOneGeted));
    // Gives a presentation that starts too early the time to show up; right after the popup
    // opened, the null check would prove little.
    StepFor(0.5);
    EXPECT_EQ(PanelOf<Game::GetNewRoleShowPanel>(), nullptr) << "not before the popup closes";
    // Closing the popup is what lets the presentation of role 1003 start.
    Game::ExtraRewardUIControl::HidePanel();
    EXPECT_TRUE(StepUntilReal(
        [&] {
            auto* show = PanelOf<Game::GetNewRoleShowPanel>();
            return show && show->gameObject().activeInHierarchy();
        },
        10));
}

TEST_F(MailScreensTest, TheDetailPanelsDeleteRemovesTheMailAndAFailedOneChangesNothing) {
    MailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    MailPanel::ShowMailInfo(Held("M-WELCOME"));
    ASSERT_TRUE(StepUntilReal([&] { return Info() && Info()->Mail()->_id == "M-WELCOME"; }, 10));
    MailInfoPanel& info = *Info();
    EXPECT_FALSE(info.Get->interactable) << "a received mail";
    EXPECT_EQ(info.ButtonText->text, Game::UiText::Get("UI_Mail_ReceiveOver"));
    // Kept here because the mail leaves Mails on success, and theDeleter is read after that.
    const auto welcome = Held("M-WELCOME");

    auto& id = Account().HttpManager->CommandParameter()["AID"];
    const auto real = id;
    id = "no-such-account";
    ASSERT_TRUE(Screen().Press(*info.Del));
    // A failed delete changes nothing that could be waited for, so the wait is for the request in
    // the journal, followed by 0.3 s for its answer. The real id is put back after that.
    ASSERT_TRUE(StepUntilReal([&] { return Received(MailManager::DelMailRoute).size() == 1; }, 10));
    StepFor(0.3);
    id = real;
    EXPECT_NE(Held("M-WELCOME"), nullptr) << "a failed delete leaves the mail";
    EXPECT_NE(Info(), nullptr);
    // Still None after the refusal and Player once the delete is accepted, so the mark follows the
    // server's answer and not the press.
    EXPECT_EQ(welcome->theDeleter, Game::MailDelete::None);

    ASSERT_TRUE(Screen().Press(*info.Del));
    ASSERT_TRUE(StepUntilReal([&] { return !Held("M-WELCOME"); }, 10));
    StepFor(0.2);
    EXPECT_EQ(welcome->theDeleter, Game::MailDelete::Player);
    EXPECT_EQ(Info(), nullptr) << "the detail panel hides itself";
    EXPECT_EQ(RowIds(*panel), (std::vector<std::string>{"M-GIFT", "M-EVENT"}));
    EXPECT_EQ(panel->Count->text, "2/50");
}

} // namespace mail_screens_test
