/*
 * Drives the portal step of the login through its panel, and checks the requests the stub
 * receives, the messages shown and the values left in the login body and the stores. StartStep
 * runs the step as a coroutine and waits for the panel; a press on the login button then leads to
 * a token request, a user query and the end of the step. A failure in either request shows a
 * message and leaves the panel open for another try. Further suites cover the automatic login, the
 * registration form, the step with the portal switched off, the addresses per channel and the
 * built-in keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/NalvexControl.h"
#include "account/NalvexLogin.h"
#include "account/NalvexUser.h"
#include "account/PortalFixture.h"
#include "account/data/LoginInfo.h"
#include "account/ui/NalvexLoginPanel.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"
#include "support/ScreenDriver.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeSettings.h"

namespace {

using devserver::PortalStub;
using Game::NalvexControl;
using Game::NalvexLoginPanel;

// Keeps the order and any duplicates of the submitted form, so one comparison covers missing,
// extra and reordered fields.
std::vector<std::string> NamesOf(const PortalStub::FormFields& fields) {
    std::vector<std::string> names;
    for (const auto& [name, value] : fields)
        names.push_back(name);
    return names;
}

// Returns the first match. The marker for an absent field keeps it apart from a field that was
// sent empty.
std::string ValueOf(const PortalStub::FormFields& fields, const std::string& name) {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return "<missing>";
}

// The login road's portal step running on the client object, with its panel open.
class PortalLoginTest : public account_test::PortalTest {
protected:
    void SetUp() override { ASSERT_TRUE(started); }

    void StartStep() {
        nalvex = Control().NalvexControl();
        ASSERT_TRUE(nalvex);
        info = std::make_shared<Game::LoginInfo>();
        Control().StartCoroutine(Run(*nalvex, info, ended));
        // The condition also stores the panel it finds, so panel is set once the wait succeeds.
        ASSERT_TRUE(RunFor([&] { return (panel = Active<NalvexLoginPanel>()) != nullptr; }));
    }
    // Wraps the step so that its end can be seen: done is set only after the awaited step has
    // returned. The arguments are parameters, not lambda captures, because a coroutine keeps its
    // parameters in its own frame; control and done are references and must outlive it.
    static eng::Routine Run(NalvexControl& control, std::shared_ptr<Game::LoginInfo> body, bool& done) {
        co_yield control.ProcessSDKLoginInfo(std::move(body));
        done = true;
    }
    void Login(const std::string& user, const std::string& password) {
        panel->LoginInputFieldUserName->SetText(user);
        panel->LoginInputFieldPassWord->SetText(password);
        ASSERT_TRUE(screen.Press(*panel->LoginButton));
    }
    // False also before StartStep has found a panel.
    bool PanelOpen() const { return panel && panel->gameObject().activeInHierarchy(); }

    // Needs the engine the base fixture has already built, and is destroyed before the base
    // destructor resets it.
    gc_test::ScreenDriver screen{*engine};
    NalvexControl* nalvex = nullptr;
    NalvexLoginPanel* panel = nullptr;
    std::shared_ptr<Game::LoginInfo> info;
    // Tells that the coroutine has run past the step, whereas isFinish is the control's own
    // account of the login.
    bool ended = false;
};

TEST_F(PortalLoginTest, ALoginSendsTheTokenFormInOrderThenTheUserQueryAndFinishesTheStep) {
    StartStep();
    Login(PortalStub::DemoUser, PortalStub::DemoPassword);
    ASSERT_TRUE(RunReal([&] { return ended; }));

    auto tokens = portal.RequestsTo(NalvexControl::TokenPath);
    // The whole login takes one token request and one user query; a repeated request would be
    // caught by these counts.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(NamesOf(tokens[0].form),
              (std::vector<std::string>{"client_id", "client_secret", "grant_type", "username", "password"}));
    EXPECT_EQ(ValueOf(tokens[0].form, "client_id"), ClientId);
    EXPECT_EQ(ValueOf(tokens[0].form, "grant_type"), "password");
    EXPECT_EQ(ValueOf(tokens[0].form, "password"), PortalStub::DemoPassword);
    ASSERT_EQ(portal.RequestsTo("/api/users/self").size(), 1u);

    ASSERT_EQ(portal.IssuedTokens().size(), 1u);
    EXPECT_TRUE(nalvex->isFinish);
    EXPECT_EQ(info->DrelvoID, std::optional<std::string>(std::to_string(PortalStub::DemoUserId)));
    EXPECT_EQ(info->Token, std::optional<std::string>(portal.IssuedTokens()[0]));
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(eng::StoredSettings::Instance().GetString(NalvexControl::UserNameKey), PortalStub::DemoUser);
    EXPECT_EQ(credentials->Get(NalvexControl::PasswordCredentialKey), std::optional<std::string>("demo-pass"));

    // A second, empty body shows that the control keeps the id and token after the step and can
    // fill later login bodies from them.
    Game::LoginInfo body;
    NalvexControl::OnSetLoginInfo(body);
    EXPECT_EQ(body.DrelvoID, info->DrelvoID);
    EXPECT_EQ(body.Token, info->Token);
}

TEST_F(PortalLoginTest, ATokenFailureShowsTheLoginErrorAndKeepsThePanelForAnotherTry) {
    // Only the next token request fails. Without a token no user query may go out, and the second
    // press succeeds in the same running step, with no new StartStep.
    portal.FailNextTokens(1);
    StartStep();
    Login(PortalStub::DemoUser, PortalStub::DemoPassword);
    ASSERT_TRUE(RunReal([&] { return BoxWith("UI_Login_error") != nullptr; }));
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(nalvex->isFinish);
    EXPECT_TRUE(portal.RequestsTo("/api/users/self").empty());

    Login(PortalStub::DemoUser, PortalStub::DemoPassword);
    EXPECT_TRUE(RunReal([&] { return ended; }));
}

TEST_F(PortalLoginTest, WrongCredentialsAreRefusedWithTheLoginError) {
    StartStep();
    Login(PortalStub::DemoUser, "not-the-password");
    ASSERT_TRUE(RunReal([&] { return BoxWith("UI_Login_error") != nullptr; }));
    EXPECT_TRUE(PanelOpen());
    // A refused password leaves no login result behind in the control.
    EXPECT_FALSE(nalvex->nalvexLogin);
}

TEST_F(PortalLoginTest, AFailedUserQueryLeavesTheLoginUnfinishedAndTheNextPressRepeatsBothRequests) {
    portal.FailNextUsers(1);
    StartStep();
    Login(PortalStub::DemoUser, PortalStub::DemoPassword);
    ASSERT_TRUE(RunReal([&] { return BoxWith("UI_Login_error") != nullptr; }));
    // Gives a step that would wrongly finish after the message the time to do so before the
    // checks.
    RunFor([] { return false; }, 0.2);
    EXPECT_FALSE(nalvex->isFinish);
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(ended);

    Login(PortalStub::DemoUser, PortalStub::DemoPassword);
    ASSERT_TRUE(RunReal([&] { return ended; }));
    // Two of each: the token from the first press is not reused, although that request had
    // succeeded.
    EXPECT_EQ(portal.RequestsTo(NalvexControl::TokenPath).size(), 2u);
    EXPECT_EQ(portal.RequestsTo("/api/users/self").size(), 2u);
}

TEST_F(PortalLoginTest, TheLogHoldsNoTokenSecretOrPasswordThroughFailuresAndASuccess) {
    eng::log::Capture capture;
    portal.FailNextUsers(1);
    StartStep();
    Login(PortalStub::DemoUser, PortalStub::DemoPassword);
    ASSERT_TRUE(RunReal([&] { return BoxWith("UI_Login_error") != nullptr; }));
    Login(PortalStub::DemoUser, PortalStub::DemoPassword);
    ASSERT_TRUE(RunReal([&] { return ended; }));
    Game::LoginInfo body;
    NalvexControl::OnSetLoginInfo(body);

    std::vector<std::string> secrets = portal.IssuedTokens();
    // The first press was also given a token before its user query failed, so both tokens have to
    // be kept out of the log.
    ASSERT_EQ(secrets.size(), 2u);
    secrets.push_back(ClientSecret);
    secrets.push_back(PortalStub::DemoPassword);
    // These two catch a logged query or a logged login body even where the token in it is encoded
    // and its plain text would not be found.
    secrets.push_back("access_token=");
    secrets.push_back("\"Token\"");
    for (const auto& entry : capture.Entries())
        for (const auto& secret : secrets)
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << "logged: " << entry.message;
    // Shows that the capture did receive the login's messages; an empty log would pass the loop
    // above.
    EXPECT_TRUE(capture.Contains(eng::log::Level::Info, "取得Nalvex ID:7001"));
}

TEST_F(PortalLoginTest, TheUserQueryCarriesTheTokenPercentEncodedInItsQuery) {
    keys->PortalDevHost = "https://portal.test";
    // Left raw, & would end the parameter and + could be read as a space, so both are encoded
    // along with the space and the slash.
    EXPECT_EQ(NalvexControl::GET_User_Url("a b/c+d&e"),
              "https://portal.test/api/users/self?access_token=a%20b%2Fc%2Bd%26e");
}

// Stored user name and stored password: both start the login by themselves; either alone only fills the form.
struct AutoLoginCase {
    const char* name;
    // An empty name or password means that nothing is put into that store.
    const char* userName;
    const char* password;
    bool logsIn;
};

// Adds the parameter to an existing fixture; TestWithParam would bring in a second test base
// class.
class PortalAutoLoginTest : public PortalLoginTest, public ::testing::WithParamInterface<AutoLoginCase> {};

TEST_P(PortalAutoLoginTest, ThePanelFillsTheLoginFormFromTheStoresAndLogsInOnlyWithBoth) {
    const AutoLoginCase& c = GetParam();
    // The stores must be filled before StartStep, because the panel takes over their contents and
    // may log in as soon as it opens.
    if (*c.userName) eng::StoredSettings::Instance().SetString(NalvexControl::UserNameKey, c.userName);
    if (*c.password) credentials->Set(NalvexControl::PasswordCredentialKey, c.password);
    StartStep();
    EXPECT_EQ(panel->LoginInputFieldUserName->text(), c.userName);
    EXPECT_EQ(panel->LoginInputFieldPassWord->text(), c.password);
    if (c.logsIn) {
        EXPECT_TRUE(RunReal([&] { return ended; }));
    } else {
        RunFor([] { return false; }, 0.3);
        // No request of any kind is allowed here, so the wait before it has to be long enough for
        // an unwanted login to start.
        EXPECT_TRUE(portal.Requests().empty());
        EXPECT_TRUE(PanelOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, PortalAutoLoginTest,
                         ::testing::Values(AutoLoginCase{"Both", "demo", "demo-pass", true},
                                           AutoLoginCase{"NameOnly", "demo", "", false},
                                           AutoLoginCase{"PasswordOnly", "", "demo-pass", false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Registration form checks: the e-mail first, then the password length (in characters).
struct RegistrationCase {
    const char* name;
    const char* email;
    const char* password;
    // Decides which branch of the test runs: a key expects that message and no request, an empty
    // text expects a request.
    const char* refusal; // the message key, or "" when the request goes out
};

class PortalRegistrationCheckTest : public PortalLoginTest, public ::testing::WithParamInterface<RegistrationCase> {};

TEST_P(PortalRegistrationCheckTest, TheFormIsCheckedBeforeAnythingIsSent) {
    const RegistrationCase& c = GetParam();
    StartStep();
    ASSERT_TRUE(screen.Press(*panel->RegisterTabButton));
    panel->InputFieldUserName->SetText("newcomer");
    panel->InputFieldEmail->SetText(c.email);
    panel->InputFieldPassWord->SetText(c.password);
    ASSERT_TRUE(screen.Press(*panel->RegisterButton));
    if (*c.refusal) {
        EXPECT_NE(BoxWith(c.refusal), nullptr);
        // The message alone does not prove that the form was held back, so a late request gets
        // time to appear.
        RunFor([] { return false; }, 0.2);
        EXPECT_TRUE(portal.RequestsTo(NalvexControl::RegisterPath).empty());
    } else {
        EXPECT_TRUE(RunReal([&] { return !portal.RequestsTo(NalvexControl::RegisterPath).empty(); }));
    }
}

// Six characters is the least accepted: "12345" is refused and "123456" goes out. "éééèè" is five
// characters but ten bytes in UTF-8, so a check that counted bytes would let it through. In
// MailCheckedFirst both fields are wrong and only the mail message is expected.
INSTANTIATE_TEST_SUITE_P(
    Forms, PortalRegistrationCheckTest,
    ::testing::Values(RegistrationCase{"MailWithoutAt", "player.example.com", "123456", "UI_Mail_Title_Info"},
                      RegistrationCase{"MailCheckedFirst", "player.example.com", "1", "UI_Mail_Title_Info"},
                      RegistrationCase{"FiveCharacters", "p@example.com", "12345", "UI_Login_PassWordInfo"},
                      RegistrationCase{"FiveAccentedCharacters", "p@example.com", "éééèè", "UI_Login_PassWordInfo"},
                      RegistrationCase{"SixCharacters", "p@example.com", "123456", ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PortalLoginTest, ARegistrationSendsItsFormInOrderAndFillsTheLoginFormWithoutLoggingIn) {
    StartStep();
    ASSERT_TRUE(screen.Press(*panel->RegisterTabButton));
    EXPECT_TRUE(panel->RegisterPanel->activeSelf());
    EXPECT_FALSE(panel->LoginPanel->activeSelf());
    panel->InputFieldUserName->SetText("newcomer");
    panel->InputFieldEmail->SetText("new@example.com");
    panel->InputFieldPassWord->SetText("s3cret-pass");
    ASSERT_TRUE(screen.Press(*panel->RegisterButton));
    ASSERT_TRUE(RunReal([&] { return BoxWith("UI_New_AccountSuccess") != nullptr; }));

    auto sent = portal.RequestsTo(NalvexControl::RegisterPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(NamesOf(sent[0].form), (std::vector<std::string>{"username", "password", "passwordConfirmation", "email",
                                                               "checkTermsOfUse", "newsletters"}));
    // The form has one password field, and its text is sent a second time as the confirmation.
    EXPECT_EQ(ValueOf(sent[0].form, "passwordConfirmation"), "s3cret-pass");
    // The switches travel as the words True and False, with a capital letter.
    EXPECT_EQ(ValueOf(sent[0].form, "checkTermsOfUse"), "True");
    EXPECT_EQ(ValueOf(sent[0].form, "newsletters"), "False");
    EXPECT_TRUE(panel->LoginPanel->activeSelf());
    EXPECT_FALSE(panel->RegisterPanel->activeSelf());
    EXPECT_EQ(panel->LoginInputFieldUserName->text(), "newcomer");
    EXPECT_EQ(panel->LoginInputFieldPassWord->text(), "s3cret-pass");
    // Filling in the new name and password must not start a login, unlike a stored pair when the
    // panel opens; the player still has to press the button.
    EXPECT_TRUE(portal.RequestsTo(NalvexControl::TokenPath).empty());
    EXPECT_FALSE(nalvex->isFinish);
}

TEST_F(PortalLoginTest, ARefusedRegistrationShowsTheFailureAndKeepsTheForm) {
    StartStep();
    ASSERT_TRUE(screen.Press(*panel->RegisterTabButton));
    panel->InputFieldUserName->SetText(PortalStub::DemoUser); // taken
    // Mail and password pass the local checks, so the refusal has to come from the portal's reply
    // about the taken name.
    panel->InputFieldEmail->SetText("other@example.com");
    panel->InputFieldPassWord->SetText("123456");
    ASSERT_TRUE(screen.Press(*panel->RegisterButton));
    ASSERT_TRUE(RunReal([&] { return BoxWith("UI_New_AccountFailed") != nullptr; }));
    EXPECT_TRUE(panel->RegisterPanel->activeSelf());
}

TEST_F(PortalLoginTest, TheTermsAndPasswordButtonsOpenTheProductionPages) {
    // The two hosts differ so that a page opened on the development host would show up in the
    // addresses. Here the channel does not matter: both pages belong to the production host.
    keys->PortalDevHost = "https://dev.portal.test";
    keys->PortalOfficialHost = "https://portal.test";
    StartStep();
    ASSERT_TRUE(screen.Press(*panel->RegisterTabButton));
    ASSERT_TRUE(screen.Press(*panel->TermsOfUseButton));
    ASSERT_TRUE(screen.Press(*panel->LoginTabButton));
    ASSERT_TRUE(screen.Press(*panel->ForgetPasswordButton));
    EXPECT_EQ(application->openedUrls(),
              (std::vector<std::string>{"https://portal.test/en/terms-of-use", "https://portal.test/en/password/new"}));
}

// With the switch off the step ends at once and no portal field is written.
class PortalSwitchOffTest : public account_test::SignInTest {};

// Built on the sign-in fixture directly, because PortalTest turns the switch on.
TEST_F(PortalSwitchOffTest, TheStepEndsAtOnceAndTheLoginBodyKeepsItsPortalFieldsEmpty) {
    NalvexControl* control = Control().NalvexControl();
    ASSERT_TRUE(control);
    auto body = std::make_shared<Game::LoginInfo>();
    bool done = false;
    // The lambda captures nothing and takes everything as parameters, so the coroutine does not
    // depend on the closure. The references point to locals that live until the test ends.
    auto run = [](NalvexControl& c, std::shared_ptr<Game::LoginInfo> b, bool& d) -> eng::Routine {
        co_yield c.ProcessSDKLoginInfo(std::move(b));
        d = true;
    };
    Control().StartCoroutine(run(*control, body, done));
    RunFor([] { return false; }, 0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(Active<NalvexLoginPanel>(), nullptr);
    Game::LoginInfo info;
    NalvexControl::OnSetLoginInfo(info);
    EXPECT_FALSE(info.DrelvoID);
    EXPECT_FALSE(info.Token);
}

// The addresses per deployment: any channel value but Stage and Official counts as Dev, and registration always
// goes to the production host.
struct ChannelCase {
    const char* name;
    // A plain int, so that a value such as 7, which names no known channel, can be passed as well.
    int channel;
    const char* tokenUrl;
    const char* newAccountUrl;
    const char* clientId;
};

// Only the settings are needed to build addresses, so neither the stub nor the engine fixture is
// set up.
class PortalChannelTest : public ::testing::TestWithParam<ChannelCase> {
protected:
    void SetUp() override {
        auto keys = std::make_shared<Game::EditionKeySetting>();
        // Every host and client id is different, so a value taken from the wrong channel cannot
        // pass by chance.
        keys->PortalDevHost = "https://dev.test";
        keys->PortalStageHost = "https://stage.test";
        keys->PortalOfficialHost = "https://www.test";
        keys->PortalDevClientID = "dev-id";
        keys->PortalStageClientID = "stage-id";
        keys->PortalOfficialClientID = "official-id";
        gc_test::UseSetting<Game::EditionKeySetting>(keys);
        auto misc = std::make_shared<Game::MiscSetting>();
        misc->NalvexChannel = static_cast<Game::NalvexChannel>(GetParam().channel);
        gc_test::UseSetting<Game::MiscSetting>(misc);
    }
};

TEST_P(PortalChannelTest, TheChannelPicksTheHostAndClientWhileRegistrationStaysOnProduction) {
    EXPECT_EQ(NalvexControl::Token_Url(), GetParam().tokenUrl);
    EXPECT_EQ(NalvexControl::New_Account_Url(), GetParam().newAccountUrl);
    EXPECT_EQ(NalvexControl::CLIENT_ID(), GetParam().clientId);
    // The same expected address for each channel, including Dev and Stage.
    EXPECT_EQ(NalvexControl::RegisterUrl(), "https://www.test/api/v1/register");
}

// The official account page differs in its path as well as its host. Channel 7 must give exactly
// the values of channel 0.
INSTANTIATE_TEST_SUITE_P(
    Channels, PortalChannelTest,
    ::testing::Values(ChannelCase{"Dev", 0, "https://dev.test/oauth/v2/token",
                                  "https://dev.test/en/?disclaimer=none#login-register", "dev-id"},
                      ChannelCase{"Stage", 1, "https://stage.test/oauth/v2/token",
                                  "https://stage.test/en/?disclaimer=none#login-register", "stage-id"},
                      ChannelCase{"Official", 2, "https://www.test/oauth/v2/token",
                                  "https://www.test/en/sign_up?disclaimer=none", "official-id"},
                      ChannelCase{"UnknownCountsAsDev", 7, "https://dev.test/oauth/v2/token",
                                  "https://dev.test/en/?disclaimer=none#login-register", "dev-id"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace

namespace {

TEST(EditionKeySettingTest, TheBuiltInEditionKeysLoadWithEveryValueEmpty) {
    gc_test::FreshClientServices run;
    // Opened before the settings are first asked for, so that a warning given while loading them
    // is caught.
    eng::log::Capture capture;
    const auto& keys = Game::EditionKeySetting::Instance();
    // Needed beside the checks below: a record made by default would also have empty values, so
    // they cannot tell whether the built-in asset was found.
    EXPECT_FALSE(capture.Contains(eng::log::Level::Warning, "no built-in settings asset"));
    // The fields are listed by hand through pointers, so a key added to the settings is checked
    // only once it is added here too.
    for (const std::string* value :
         {&keys.PortalDevHost, &keys.PortalStageHost, &keys.PortalOfficialHost, &keys.PortalDevClientID,
          &keys.PortalStageClientID, &keys.PortalOfficialClientID, &keys.PortalDevClientSecret,
          &keys.PortalStageClientSecret, &keys.PortalOfficialClientSecret, &keys.PortalGameSlug, &keys.ChannelAppID,
          &keys.AnalyticsKey.Global_AppID, &keys.AdMobKey.Global_Android_AppID, &keys.AttributionKey.GlobalAppToken})
        EXPECT_TRUE(value->empty());
}

} // namespace
