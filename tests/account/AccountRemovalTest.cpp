/*
 * Runs the withdrawal of an account, and the logins that may follow it, through the real panels
 * and requests against a devserver inside the test process. The fixture starts the server, points
 * the network settings at it and answers the server choice in advance. Tests then call a panel's
 * handlers as a player would and run the engine until the next box or reply turns up. Those that
 * go through the start-up login must set the saved ids and call InstallDriver before Control().
 * SavedLogin is static and is where the tests read whether the player is still logged in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountLoginServices.h"
#include "account/PendrixControl.h"
#include "account/SignInFixture.h"
#include "account/ui/AccountInfoListPanel.h"
#include "account/ui/PendrixLoginPanel.h"
#include "account/ui/RemoveAccountLoginBox.h"
#include "account/ui/ServerSelectPanel.h"
#include "content/Languages.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/client/GameControlLogin.h"
#include "core/ui/InputCheckBox.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "engine/ui/InputField.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeLoginServices.h"

namespace {

using devserver::DevStore;
using Game::GameControlLogin;
using Game::SavedLogin;

// The sign-in road against the in-process devserver, with the login driver installed (the server list takes the
// devserver's one server at once).
class AccountRemovalTest : public account_test::SignInTest {
protected:
    AccountRemovalTest() {
        gc_test::Answer(Game::ServerSelectPanel::PanelName, "yes");
        // EXPECT is used since gtest's fatal ASSERT macros return from the function and cannot be
        // used in a constructor. The address on the next line is read once the server is running.
        EXPECT_TRUE(server.Start());
        Game::NetworkSetting::Instance().IP = server.Address();
    }
    // The login driver as start-up runs it; before the client object is made.
    void InstallDriver() {
        GameControlLogin::Install(Game::ClientServices::Current());
        Game::InstallLoginServices(Game::ClientServices::Current());
        // Kept for its `logins` list, which records the ids each login was made with.
        account = gc_test::FakeLoginAccount::Install();
    }
    ~AccountRemovalTest() override {
        // The engine goes first, so the client is torn down while the server it talks to is still
        // running.
        engine.reset();
        server.Stop();
    }
    // Asks for the existing control object and counts none as not ready, so it can be polled from
    // the start.
    bool Ready() {
        auto* control = Game::GameControl::Existing();
        return control && control->GameReady;
    }
    // Withdraws the known account as its owner would, through the typed confirmation.
    void Withdraw(const std::string& typed) {
        // Opens the confirmation, waits for its input box, then types and confirms. The box is
        // left in `check` so that the caller can look at it afterwards. A failed ASSERT ends only
        // this helper, not the test that called it.
        Game::PendrixControl::ProcessRemoveAccount();
        ASSERT_TRUE(RunFor([&] { return (check = Active<Game::InputCheckBox>()) != nullptr; }));
        check->InputField->SetText(typed);
        check->OnOK();
    }

    devserver::DevServer server;
    std::shared_ptr<gc_test::FakeLoginAccount> account;
    // Borrowed from the scene; the engine's objects own the box.
    Game::InputCheckBox* check = nullptr;
};

TEST_F(AccountRemovalTest, TheWithdrawalAcceptsOnlyTheExactCheckWordThenLocksTheAccountAndLogsOut) {
    // The withdrawal runs only in this area; the next test leaves the setting alone and gets no
    // box.
    Game::MiscSetting::Instance().GameArea = Game::GameArea::Korea;
    ASSERT_TRUE(LogInOnServer(DevStore::KnownAccountID));
    HoldAccount(DevStore::KnownAccountID, Bound(""));
    SavedLogin::SetSavedDBID("1");
    SavedLogin::SetSavedID(DevStore::KnownAccountID);

    // One trailing blank is enough to be refused: the error box appears, the input stays open for
    // another try and the warning is not reached.
    Withdraw(std::string(Game::PendrixControl::RemoveCheckWord) + " ");
    EXPECT_EQ(check->Message->text, Game::PendrixControl::RemoveMessage());
    EXPECT_NE(BoxWith("UI_Account_RemoveConfirnWordError"), nullptr);
    EXPECT_TRUE(check->gameObject().activeInHierarchy());
    EXPECT_EQ(BoxWith("UI_Account_Remove_Warn"), nullptr);

    Withdraw(Game::PendrixControl::RemoveCheckWord);
    ASSERT_NE(BoxWith("UI_Account_Remove_Warn"), nullptr);
    // Accepting the warning sends the lock to the devserver, so the wait that follows is for a
    // real reply.
    BoxWith("UI_Account_Remove_Warn")->OnOKButtonClick();
    ASSERT_TRUE(RunReal([&] { return BoxWith("UI_Account_LogoutMessage") != nullptr; }));
    EXPECT_FALSE(SavedLogin::SavedID().empty()); // logged out only once the box is answered
    BoxWith("UI_Account_LogoutMessage")->OnOKButtonClick();
    EXPECT_TRUE(SavedLogin::SavedID().empty());
    EXPECT_EQ(backToLogin, 1);
}

TEST_F(AccountRemovalTest, OutsideKoreaTheWithdrawalDoesNothing) {
    HoldAccount(DevStore::KnownAccountID, Bound(""));
    Game::PendrixControl::ProcessRemoveAccount();
    // The condition is never true, so this runs for the whole 0.5 and gives a box time to appear
    // before its absence is checked.
    RunFor([] { return false; }, 0.5);
    EXPECT_EQ(Active<Game::InputCheckBox>(), nullptr);
}

TEST_F(AccountRemovalTest, ALoginOfATakenBackAccountOpensTheBoxWhoseCloseRunsTheLoginAgainFromTheChoice) {
    // Start-up picks the language itself; the text is there whichever it picks.
    for (const Game::Languages language : Game::LanguageInfo::All()) {
        // The table separates key and value with @, and {0} takes the account id, as the message
        // check below shows.
        Game::LocalizationText::InitStaticData(
            language, "KEY@VALUE\nUI_Account_TakeBack_Message@Account {0} was taken back.\n", true);
    }
    Game::AccountManager::CustomerServiceURL = "https://help.example.com/ticket";
    // The owner withdrew the account earlier, in a session of their own.
    ASSERT_TRUE(LogInOnServer(DevStore::KnownAccountID));
    {
        // A second root plays the owner's session. Its block ends before Control() is called, so
        // it is gone by the time the client under test logs in.
        Game::AccountManager owner;
        owner.AccountData = std::make_shared<Game::AccountData>();
        owner.AccountData->Info = std::make_shared<Game::AccountInfo>();
        owner.AccountData->Info->_id = DevStore::KnownAccountID;
        bool locked = false;
        owner.LockSelfAccount([&](bool success, std::string) { locked = success; });
        // Waits until the lock is confirmed; a login sent earlier could still find the account
        // open.
        ASSERT_TRUE(RunReal([&] { return locked; }));
    }
    // With both ids saved, start-up logs in without asking, which is how the player meets the
    // refusal.
    SavedLogin::SetSavedDBID("1");
    SavedLogin::SetSavedID(DevStore::KnownAccountID);
    InstallDriver();
    Control();

    Game::RemoveAccountLoginBox* box = nullptr;
    ASSERT_TRUE(RunReal([&] { return (box = Active<Game::RemoveAccountLoginBox>()) != nullptr; }));
    EXPECT_EQ(box->Message->text, std::string("Account ") + DevStore::KnownAccountID + " was taken back.");
    box->OnGotoCustomService();
    EXPECT_EQ(application->openedUrls(), std::vector<std::string>{"https://help.example.com/ticket"});

    box->OnClose();
    EXPECT_FALSE(box->gameObject().activeInHierarchy());
    // Closing forgets the saved id. If it stayed, the repeated login would use the withdrawn
    // account again instead of showing the choice.
    EXPECT_TRUE(SavedLogin::SavedID().empty());
    ASSERT_TRUE(RunFor([&] { return Active<Game::PendrixLoginPanel>() != nullptr; }, 2));
    EXPECT_FALSE(Ready());
}

TEST_F(AccountRemovalTest, AnAccountPickedFromTheListIsSentWithItsIdBesideTheChosenSocialId) {
    gc_test::Answer(Game::PendrixLoginPanel::PanelName, "facebook");
    // No prepared answer for this panel, so it stays open and the test can pick an entry by hand.
    gc_test::Answer(Game::AccountInfoListPanel::PanelName, std::nullopt);
    social->script.login.userId = DevStore::TwinSocialID;
    // Only the server is saved, not an account id, which is why the first login below goes out
    // with an empty AID.
    SavedLogin::SetSavedDBID("1");
    InstallDriver();
    Control();
    Game::AccountInfoListPanel* picker = nullptr;
    ASSERT_TRUE(RunReal([&] { return (picker = Active<Game::AccountInfoListPanel>()) != nullptr; }));
    // The panel can be active before its entries are there, so the list is awaited separately;
    // selecting index 1 needs both.
    ASSERT_TRUE(RunReal([&] { return picker->AccountList.size() == 2; }));
    picker->OnSelect(1);
    picker->OnConfirm();
    ASSERT_TRUE(RunReal([&] { return Ready(); }));
    // The first login carries no account id and leads to the list; the second repeats the social
    // id and adds the picked account.
    ASSERT_EQ(account->logins.size(), 2u);
    EXPECT_EQ(account->logins[0].AID, "");
    EXPECT_EQ(account->logins[1].AID, DevStore::TwinAccountIDs[1]);
    EXPECT_EQ(account->logins[1].DBID, "1");
    EXPECT_EQ(account->logins[1].FBID, std::optional<std::string>(DevStore::TwinSocialID));
    EXPECT_EQ(SavedLogin::SavedID(), DevStore::TwinAccountIDs[1]);
}

} // namespace
