/*
 * Drives the whole login road, from the login scene to the first stage or the lobby, against the
 * in-process server of the fixture. Each test prepares stored settings and server replies, enters
 * the login scene and steps frames until the next scene has loaded or a panel holds the road up.
 * The tests also cover coming back to the login, the terms panel, the bulletin and a failed server
 * list. Settings and replies must be in place before EnterLoginScene, since the road reads them as
 * it runs.
 */
#include <gtest/gtest.h>

#include "LoginRoadFixture.h"
#include "account/ServerListSource.h"
#include "account/data/AccountData.h"
#include "account/data/DBInfo.h"
#include "account/data/DBInfoContainer.h"
#include "account/model/AccountManager.h"
#include "account/ui/LoginBulletinUIControl.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "devserver/DevStore.h"
#include "engine/input/Input.h"
#include "net/http/WWWError.h"
#include "stage/LoadLevelInfo.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeServerList.h"

namespace {

using Game::GameControl;
using Game::StageControl;
using login_road_test::LoginRoadTest;

// No account id is saved, so the login creates an account that has cleared nothing. Its target is
// the row with ID 1 of the fixture's scene table, whose LevelName is "S1_0".
TEST_F(LoginRoadTest, ANewAccountIsSentIntoTheFirstTutorialStage) {
    ASSERT_TRUE(started);
    // A stored 1 counts as accepted terms, which keeps the road from stopping at the terms panel.
    eng::StoredSettings::Instance().SetInt(Game::ContractUIControl::Key, 1);
    EnterLoginScene();
    ASSERT_TRUE(Run(&Entered));
    EXPECT_EQ(ActiveScene(), "S1_0");
    StageControl* stage = StageControl::Instance();
    EXPECT_EQ(stage->CurrentLevelInfo->SceneStaticID, "1");
    EXPECT_TRUE(stage->CurrentLevelInfo->IsTeachingStage());
    GameControl* control = GameControl::Existing();
    // The tutorial stage is a battle scene: its battle stage has taken the game state over from the login.
    EXPECT_EQ(control->CurrentGameState(), GameControl::GameState::BattleState);
    EXPECT_TRUE(control->IsLobbyEnter);
    EXPECT_TRUE(control->IsEnterLobbyByLogin);
    EXPECT_FLOAT_EQ(control->InitLoadProgress, 1.0f);
    // The scene loader ended the login road's timer.
    EXPECT_EQ(control->StartTimeMap.count(StageControl::LoginEnterGameTimer), 0u);
}

TEST_F(LoginRoadTest, AnAccountThatClearedTheFirstStageEntersTheLobby) {
    ASSERT_TRUE(started);
    eng::StoredSettings::Instance().SetInt(Game::ContractUIControl::Key, 1);
    // With server "1" and this id saved, the login asks for an account the server already knows
    // instead of creating one.
    SaveAccount(devserver::DevStore::KnownAccountID);
    EnterLoginScene();
    ASSERT_TRUE(Run(&Entered));
    EXPECT_EQ(ActiveScene(), StageControl::LobbySceneName);
    // The lobby is not a row of the scene table, so its level info has no static id.
    EXPECT_TRUE(StageControl::Instance()->CurrentLevelInfo->SceneStaticID.empty());
}

TEST_F(LoginRoadTest, ReEntryBuildsANewAccountModelAndRunsOnlyTheLogin) {
    ASSERT_TRUE(started);
    eng::StoredSettings::Instance().SetInt(Game::ContractUIControl::Key, 1);
    SaveAccount(devserver::DevStore::KnownAccountID);
    EnterLoginScene();
    ASSERT_TRUE(Run(&Entered));
    GameControl* control = GameControl::Existing();
    // Kept only to compare addresses after the re-entry; it is not dereferenced, as the model it
    // points to is replaced.
    const Game::AccountManager* first = control->AccountManager.get();
    ASSERT_EQ(bulletinRequests, 1);
    ASSERT_EQ(patchListChecks, 1);

    // Set before the scene change, so that the login screen finds it when it loads and takes the
    // shorter road.
    Game::LoginUIControl::IsReEnter = true;
    StageControl::Instance()->BackToLogin();
    // This wait has to come first. The old lobby is still loaded at this point, so the wait for
    // the lobby below would otherwise succeed at once without a second login.
    ASSERT_TRUE(Run([&] { return ActiveScene() == StageControl::LoginSceneName && !control->GameReady; }));
    ASSERT_TRUE(Run([&] { return ActiveScene() == StageControl::LobbySceneName && Entered(); }));
    EXPECT_NE(control->AccountManager.get(), first);
    EXPECT_EQ(control->AccountManager->AccountData->ID(), devserver::DevStore::KnownAccountID);
    // Both counts still stand at 1 from the first run, which shows that the re-entry repeated
    // neither the bulletin request nor the patch-list check.
    EXPECT_EQ(bulletinRequests, 1);
    EXPECT_EQ(patchListChecks, 1);
    EXPECT_EQ(GameControl::Existing(), control);
}

struct TermsCase {
    const char* name;
    Game::GameArea area;
    int stored; // "ContractConfirm" before the run; -1: absent
    bool expectPanel;
};

class TermsStepTest : public LoginRoadTest, public ::testing::WithParamInterface<TermsCase> {};

TEST_P(TermsStepTest, TheTermsPanelOpensOnlyOutsideKoreaBeforeAcceptance) {
    ASSERT_TRUE(started);
    const TermsCase& c = GetParam();
    Game::MiscSetting::Instance().GameArea = c.area;
    // For -1 the key is not written at all, so an absent value is tested apart from a stored 0.
    // Outside Korea both must open the panel.
    if (c.stored >= 0) eng::StoredSettings::Instance().SetInt(Game::ContractUIControl::Key, c.stored);
    EnterLoginScene();
    if (!c.expectPanel) {
        ASSERT_TRUE(Run(&Entered));
        EXPECT_EQ(engine->FindObjectOfType<Game::ContractUIControl>(true), nullptr);
        return;
    }
    Game::ContractUIControl* terms = nullptr;
    // The condition stores what it finds, so the pointer is set once the wait succeeds.
    ASSERT_TRUE(Run([&] { return (terms = engine->FindObjectOfType<Game::ContractUIControl>()) != nullptr; }));
    ASSERT_TRUE(terms->NoButton);
    EXPECT_TRUE(terms->NoButton->activeSelf());
    // The game is not entered while the terms wait for an answer.
    Step(120);
    // CurrentLevelInfo is filled when a scene load is under way, so a null value shows that the
    // road has not gone past the terms.
    EXPECT_FALSE(StageControl::Instance()->CurrentLevelInfo);
    terms->OnOK();
    ASSERT_TRUE(Run(&Entered));
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt(Game::ContractUIControl::Key, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TermsStepTest,
                         ::testing::Values(TermsCase{"GlobalNotAccepted", Game::GameArea::Global, -1, true},
                                           TermsCase{"GlobalZeroStored", Game::GameArea::Global, 0, true},
                                           TermsCase{"GlobalAccepted", Game::GameArea::Global, 1, false},
                                           TermsCase{"KoreaNotAccepted", Game::GameArea::Korea, 0, false}),
                         [](const ::testing::TestParamInfo<TermsCase>& p) { return std::string(p.param.name); });

TEST_F(LoginRoadTest, TheBackKeyClosesTheBulletinAndStartUpGoesOn) {
    ASSERT_TRUE(started);
    // The fixture answers the bulletin request with this, so it must be set before the scene sends
    // that request.
    bulletinReply = nlohmann::ordered_json{{"Title", "News"}, {"Content", "Maintenance on Friday"}};
    eng::StoredSettings::Instance().SetInt(Game::ContractUIControl::Key, 1);
    EnterLoginScene();
    ASSERT_TRUE(Run([] { return Game::LoginBulletinUIControl::IsShow(); }));
    Game::LoginBulletinUIControl* bulletin = engine->FindObjectOfType<Game::LoginBulletinUIControl>();
    ASSERT_NE(bulletin, nullptr);
    EXPECT_EQ(bulletin->TitleText->text, "News");
    EXPECT_EQ(bulletin->ContentText->text, "Maintenance on Friday");
    // Start-up waits for the bulletin.
    Step(120);
    // The patch-list check comes after the bulletin on the road. A count of 0 after 120 frames
    // proves the wait, and 1 at the end proves that closing the bulletin released it.
    EXPECT_EQ(patchListChecks, 0);
    eng::Input::Get().TapKey(eng::KeyCode::Escape);
    ASSERT_TRUE(Run(&Entered));
    EXPECT_FALSE(Game::LoginBulletinUIControl::IsShow());
    EXPECT_EQ(patchListChecks, 1);
}

// The server list answers with an error once.
class ServerListErrorTest : public LoginRoadTest {
protected:
    // WithErrors is static because it runs before this object's own members exist. The body runs
    // after the base constructor's installs and after servers has been built, so the source
    // registered here is a complete object.
    ServerListErrorTest() : LoginRoadTest(WithErrors()) {
        Game::ClientServices::Current().Set<Game::ServerListSource>(servers);
    }
    static devserver::DevServerOptions WithErrors() {
        devserver::DevServerOptions options;
        options.dbListErrors = 1;
        return options;
    }

    // The server list as the account model asks it, watched by the test.
    std::shared_ptr<gc_test::FakeServerList> servers = std::make_shared<gc_test::FakeServerList>();
};

// The server fails one list request only. The first request brings up the box, OK sends the
// second, and that one succeeds, hence the counts 1 and then 2.
TEST_F(ServerListErrorTest, AServerListErrorShowsTheNetErrorBoxWhoseOkAsksAgain) {
    ASSERT_TRUE(started);
    eng::StoredSettings::Instance().SetInt(Game::ContractUIControl::Key, 1);
    // Takes back the fixture's automatic yes. With it the box would be answered before the test
    // could look at its text.
    gc_test::Answer(Game::MessageBoxControl::PanelName, std::nullopt);
    int requests = 0;
    std::shared_ptr<Game::WWWError> firstError;
    // Passes the request on to the real account model while counting it and keeping the first
    // error. The reply is captured by value because the answer arrives after this function has
    // returned; the locals captured by reference outlive it, as the test waits in the same scope.
    servers->answer = [&](Game::ServerListSource::Reply reply) {
        ++requests;
        GameControl::Existing()->AccountManager->GetDBList(
            [&, reply](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Game::DBInfoContainer> list) {
                if (error && !firstError) firstError = error;
                reply(error, error ? nullptr : list);
            });
    };
    EnterLoginScene();
    Game::MessageBoxControl* box = nullptr;
    ASSERT_TRUE(Run([&] { return (box = engine->FindObjectOfType<Game::MessageBoxControl>()) != nullptr; }));
    ASSERT_NE(firstError, nullptr);
    EXPECT_EQ(firstError->ID, "DBListError");
    EXPECT_EQ(box->ContentText->text, Game::LocalizationText::Get("UI_MsgBox_NetError"));
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(Ready());
    box->OnOKButtonClick();
    ASSERT_TRUE(Run(&Entered));
    EXPECT_EQ(requests, 2);
}

} // namespace
