/*
 * Drives the bind panel for an account signed in on an in-process devserver, then checks the
 * stored binding ids, the marks and the buttons. OpenPanel does the whole setup, so the panel
 * tests script the platform or social account, call it, and only then use the panel. The last test
 * covers the server region box and needs no bind panel.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/SignInFixture.h"
#include "account/ui/BindAccountPanel.h"
#include "account/ui/IosChinaLoginPanel.h"
#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "engine/storage/StoredSettings.h"
#include "net/http/NetworkSetting.h"
#include "net/http/WWWManager.h"
#include "support/ScreenDriver.h"

namespace {

using devserver::DevStore;
using Game::BindAccountPanel;

// The settings screen's bind panel for an account of the in-process devserver.
class AccountBindingTest : public account_test::SignInTest {
protected:
    // The server has to be running before its address is read. EXPECT is used because a fatal
    // assertion cannot stand in a constructor.
    AccountBindingTest() {
        EXPECT_TRUE(server.Start());
        Game::NetworkSetting::Instance().IP = server.Address();
    }
    ~AccountBindingTest() override {
        // The engine goes first, so the client side is gone before its server stops.
        engine.reset();
        server.Stop();
    }
    void OpenPanel(std::shared_ptr<Game::SocialInfo> socialInfo) {
        // The login comes first, then the account gets the bindings under test, and the panel
        // opens last so that it shows them.
        ASSERT_TRUE(LogInOnServer(DevStore::KnownAccountID));
        HoldAccount(DevStore::KnownAccountID, std::move(socialInfo));
        BindAccountPanel::ShowPanel();
        // The condition both stores the found panel and ends the wait.
        ASSERT_TRUE(RunFor([&] { return (panel = Active<BindAccountPanel>()) != nullptr; }));
    }
    // A missing mark counts as not shown.
    bool Shown(const eng::Ref<eng::GameObject>& mark) const { return mark && mark->activeSelf(); }
    // Follows the pointers at each call, so a record replaced by a bind is read as well.
    Game::SocialInfo& Bindings() { return *Control().AccountManager->AccountData->Info->SocialInfo; }

    devserver::DevServer server;
    // The base class is built before the members, so engine already exists here.
    gc_test::ScreenDriver screen{*engine};
    BindAccountPanel* panel = nullptr;
};

// One canBind serves both buttons, since a binding of either kind must lock both.
struct MarkCase {
    const char* name;
    std::string fbid;
    std::string googleId;
    bool facebookMark;
    bool googleMark;
    bool canBind;
};

class BindMarksTest : public AccountBindingTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(BindMarksTest, TheMarksShowTheBoundIdAndAnyBindingLocksBothButtons) {
    const MarkCase& c = GetParam();
    OpenPanel(Bound(c.fbid, c.googleId));
    EXPECT_EQ(Shown(panel->FacebookBinded), c.facebookMark);
    EXPECT_EQ(Shown(panel->GoogleBinded), c.googleMark);
    EXPECT_EQ(screen.Press(*panel->GoogleBindButton), c.canBind);
    EXPECT_EQ(screen.Press(*panel->FacebookBindButton), c.canBind);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Bindings, BindMarksTest,
                         ::testing::Values(MarkCase{"Unbound", "", "", false, false, true},
                                           MarkCase{"SocialNetwork", "fb-1", "", true, false, false},
                                           MarkCase{"PlatformSignIn", "", "g-1", false, true, false}),
                         [](const ::testing::TestParamInfo<MarkCase>& p) { return std::string(p.param.name); });

TEST_F(AccountBindingTest, APlatformBindStoresTheSignedInIdAndLocksThePanel) {
    games->account.playerId = "g-user-9";
    OpenPanel(Bound(""));
    panel->OnGoogle();
    // The bind has ended once its box is up, so the id and the mark are checked only after this
    // wait.
    ASSERT_TRUE(RunReal([&] { return BoxWith("UI_Account_BindOK") != nullptr; }));
    EXPECT_EQ(Bindings().GoogleID, "g-user-9");
    EXPECT_TRUE(Shown(panel->GoogleBinded));
    EXPECT_FALSE(panel->GoogleBindButton->interactable);
}

TEST_F(AccountBindingTest, ASocialLoginThatYieldsNoIdEndsTheBindWithOnlyItsFailureBox) {
    social->script.loginError = "refused";
    OpenPanel(Bound(""));
    panel->OnFacebook();
    ASSERT_TRUE(RunFor([&] { return !Boxes().empty(); }));
    // The condition is never true, so the full 0.5 runs and a late second box would still be
    // caught by the next check.
    RunFor([] { return false; }, 0.5);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"UI_Friend_FBFail"});
    EXPECT_TRUE(Bindings().FBID.empty());
}

TEST_F(AccountBindingTest, ASocialBindLeavesTheStoredSocialLoginUntouched) {
    social->script.login.userId = "fb-new";
    social->script.profile.name = "New";
    OpenPanel(Bound(""));
    panel->OnFacebook();
    ASSERT_TRUE(RunReal([&] { return BoxWith("UI_Account_BindOK") != nullptr; }));
    // These checks ask for absence, so they rely on neither key being stored when the test starts.
    EXPECT_FALSE(eng::StoredSettings::Instance().HasKey("FBID"));
    EXPECT_FALSE(eng::StoredSettings::Instance().HasKey("FBName"));
}

using ServerRegionBoxTest = account_test::SignInTest;

TEST_F(ServerRegionBoxTest, StartsOnChinaAndAnswersTheChosenRegionOnceThenDestroysItself) {
    std::vector<bool> answers;
    Game::IosChinaLoginPanel* box =
        Game::IosChinaLoginPanel::ShowIosChinaLoginPanel([&](bool isChina) { answers.push_back(isChina); });
    ASSERT_NE(box, nullptr);
    // The handle turns false once the box is destroyed, which the raw pointer cannot show.
    eng::Ref<Game::IosChinaLoginPanel> held(box);
    EXPECT_TRUE(box->IsChina);
    EXPECT_TRUE(box->ChinaSelect->activeSelf());
    EXPECT_FALSE(box->GlobalSelect->activeSelf());
    EXPECT_EQ(box->gameObject().SiblingIndex(), static_cast<int>(box->gameObject().parent()->ChildCount()) - 1);

    box->OnGlobalServer();
    EXPECT_FALSE(box->ChinaSelect->activeSelf());
    EXPECT_TRUE(box->GlobalSelect->activeSelf());
    // The region was switched just before, so exactly one answer, false, is expected.
    box->OnOKButtonClick();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The destruction takes effect by the end of this step; box must not be used after it.
    Step();
    EXPECT_FALSE(held);
}

} // namespace
