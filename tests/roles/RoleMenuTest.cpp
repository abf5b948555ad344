/*
 * Drives the role menu inside a running lobby scene and checks what it shows and what it sets off.
 * The fixture fills an account with four owned roles, opens the menu and waits for it; the tests
 * then switch roles or call the button handlers directly and look at the widgets, the message box,
 * the requests sent and the stage to be entered. Role 1009 is not in the account and stands for a
 * role not owned. The stage entry behind the teaching offer is swapped for a recording one in one
 * test, and its default is also checked alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/FileUtil.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "lobby/LobbySceneTest.h"
#include "lobby/ui/LobbyRoleControl.h"
#include "presentation/SoundControl.h"
#include "progression/StageControl.h"
#include "roles/ui/RoleSelectUIControl.h"
#include "social/ui/RoleRankingPanel.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "support/SourceDir.h"
#include "support/client/AccountServerTest.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeWidgetServices.h"

namespace role_menu_test {

using Game::RoleSelectUIControl;

// The lobby scene with an account owning 1001 (the leader), 1002, 1003 and 1004 (whose row names a skill to be
// taught), pictures that load at once, and the role menu open on the main canvas.
class RoleMenuTest : public lobby_test::LobbySceneTest {
protected:
    RoleMenuTest() {
        // The skill-test stage comes from the demo scene table; the way into it is the shipped stage entry.
        Game::StageControl::Install(services);
        gc_test::LoadDemoTables();
        gc_test::UseSprites();
        // The base scene may already have made a manager; that one is kept, since replacing it
        // would drop whatever the scene has attached to it.
        if (!client->AccountManager) client->AccountManager = std::make_unique<Game::AccountManager>();
        auto data = std::make_shared<Game::AccountData>();
        if (!data->Info) data->Info = std::make_shared<Game::AccountInfo>();
        // The id becomes the front part of the settings key under which the lobby role is stored.
        data->Info->_id = "ACC1";
        data->Info->Leader = "1001";
        for (const char* id : {"1001", "1002", "1003", "1004"}) {
            auto role = std::make_shared<Game::RoleData>();
            role->StaticID = id;
            role->Level = 7;
            data->RoleMap[id] = role;
        }
        // The manager and the fixture share this data, so records edited through `account` are the
        // ones the menu reads. It has to be in place before the menu opens, because opening
        // without a role looks up the leader.
        client->AccountManager->AccountData = data;
        account = data;
        RoleSelectUIControl::ShowPanel([this](RoleSelectUIControl* opened) { menu = opened; });
        // The menu arrives through a callback, and the wait for it is bounded. On a time-out
        // `menu` stays null; a constructor can't use ASSERT macros, so each test of this fixture
        // asserts on the pointer first.
        StepUntil([this] { return menu != nullptr; }, 60);
        Step(2);
    }
    // Puts a stack straight into the client's item manager. The id is built from the item id, as
    // in "6102-stack", so holding the same item again addresses the same stack; `count` is the new
    // total, not an addition.
    void Hold(const std::string& itemId, int count) {
        auto item = std::make_shared<Game::ItemData>(Game::ItemStaticData::GetStaticData(itemId), 0, 0);
        item->_id = itemId + "-stack";
        item->Count = count;
        client->AccountManager->ItemManager->UpdateClientItem(item);
    }
    Game::MessageBoxControl* Box() { return engine->FindObjectOfType<Game::MessageBoxControl>(); }

    std::shared_ptr<Game::AccountData> account;
    RoleSelectUIControl* menu = nullptr;
};

TEST_F(RoleMenuTest, OpeningWithoutARoleShowsTheLeaderWithItsMark) {
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->RoleID, "1001");
    EXPECT_TRUE(menu->LeaderButtonShowHide->activeSelf());
    EXPECT_EQ(menu->Level->text, "7");
    menu->SetData("1002");
    EXPECT_FALSE(menu->LeaderButtonShowHide->activeSelf());
    EXPECT_EQ(menu->RoleSimpleInfoPanel->RoleID, "1002");
}

TEST_F(RoleMenuTest, FragmentsCountTheOwnAndTheUniversalItems) {
    ASSERT_NE(menu, nullptr);
    struct Case {
        const char* role;
        std::vector<std::pair<std::string, int>> held;
        const char* count;
        // Fill amounts of the two bars. `own` is the role's own fragments over the need, 2 / 5 =
        // 0.4; `universal` is both kinds together, (2 + 2) / 5 = 0.8, and stays 0 while no
        // universal fragment is held. With a need of 0 both are 0, so nothing is divided by zero.
        float own, universal;
        bool chips;
    };
    // 1003 names one fragment (6103, 5 needed); 1002 its own and the universal one (6102-6201, 5 needed); 1001's
    // current class needs none.
    const Case cases[] = {
        {"1002", {{"6102", 2}}, "2/5", 0.4f, 0.0f, true},
        {"1002", {{"6201", 2}}, "4/5", 0.4f, 0.8f, true},
        {"1003", {{"6103", 3}}, "3/5", 0.6f, 0.0f, true},
        {"1001", {{"6101", 3}}, "0/0", 0.0f, 0.0f, true},
        {"1009", {}, "", 0.0f, 0.0f, false},
    };
    // Stacks stay from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        for (const auto& [id, count] : c.held)
            Hold(id, count);
        // Comes after the items are held, because the figures checked below are those the menu
        // shows after this call.
        menu->SetData(c.role);
        EXPECT_EQ(menu->FragmentCount_Simple->text, c.count);
        EXPECT_FLOAT_EQ(menu->FragmentCountBar_Simple->fillAmount(), c.own);
        EXPECT_FLOAT_EQ(menu->FragmentCountBar_Universal->fillAmount(), c.universal);
        EXPECT_EQ(menu->ChipPanel->activeSelf(), c.chips);
    }
    // The loop ends on 1009, so these checks see the menu as it is for a role not owned.
    EXPECT_EQ(menu->Level->text, "0");
    EXPECT_EQ(menu->FightValue->text, "0");
    EXPECT_FALSE(menu->RoleButton->gameObject().activeSelf()) << "a role not owned has no role-screen buttons";
}

TEST_F(RoleMenuTest, TheRarityFrameFollowsTheInitialClassAndOtherValuesKeepIt) {
    ASSERT_NE(menu, nullptr);
    const auto row = Game::CharacterStaticData::GetStaticData("1002");
    ASSERT_NE(row, nullptr);
    const int before = row->InitialClass;
    const std::pair<int, const char*> cases[] = {
        {3, "Icon/Item/UI00_Icon_Rare_0UR"}, {1, "Icon/Item/UI00_Icon_Rare_2SR"}, {4, "Icon/Item/UI00_Icon_Rare_2SR"}};
    for (const auto& [initialClass, sprite] : cases) {
        // This changes the static row that the whole client shares, so the old value is put back
        // after the loop. The loop uses EXPECT and not ASSERT, which would return early and leave
        // the changed row behind.
        row->InitialClass = initialClass;
        menu->SetData("1002");
        // The order of the cases counts: 4 has no frame of its own, so it keeps the SR frame that
        // the case with 1 has just set.
        EXPECT_EQ(menu->RoleQuality->sprite, sprite) << initialClass;
    }
    row->InitialClass = before;
}

TEST_F(RoleMenuTest, TheFiveStarHintShowsBelowOneStarShortOfTheLimit) {
    ASSERT_NE(menu, nullptr);
    // 1001's class rows have 1, 2 and 3 stars; its limit is set to 4, so 3 stars are one short.
    const auto row = Game::CharacterStaticData::GetStaticData("1001");
    ASSERT_NE(row, nullptr);
    const int before = row->StarLimit;
    row->StarLimit = 4;
    const std::pair<int, bool> cases[] = {{0, true}, {1, true}, {2, false}};
    // The hint shows while the stars are below limit - 1 = 3: class 0 has 1 star and class 1 has
    // 2, so both show it, and class 2 with 3 stars does not.
    for (const auto& [cls, shown] : cases) {
        account->RoleMap["1001"]->Class = cls;
        // Follows the change of Class, so that the role's static data is that of the new class
        // when the menu reads its stars.
        account->RoleMap["1001"]->ResetStaticData();
        menu->SetData("1001");
        EXPECT_EQ(menu->RoleFiveStarAbilityNotEnough->gameObject().activeSelf(), shown) << cls;
    }
    EXPECT_EQ(menu->RoleAbility->text, "UI_Passive_1001_0");
    // Both labels carry the same ability text; they differ in which one is visible.
    EXPECT_EQ(menu->RoleFiveStarAbility->text, menu->RoleFiveStarAbilityNotEnough->text);
    row->StarLimit = before;
}

TEST_F(RoleMenuTest, TeachingIsOfferedOnceAndMarkedOnTheServerWhateverTheAnswer) {
    ASSERT_NE(menu, nullptr);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Made anew in each pass, so the single request expected below belongs to this pass.
        gc_test::ClientSends sends;
        menu->OnChangeRole(account->GetRoleDataByID("1004"));
        Game::MessageBoxControl* box = Box();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(sends.To("RoleHandler.SetTeached").size(), 1u) << "sent at once, before the answer";
        Game::StageControl* stage = Game::StageControl::Instance();
        ASSERT_NE(stage, nullptr);
        // Emptied before the answer, so a level found afterwards can only come from this pass's
        // click.
        stage->CurrentLevelInfo.reset();
        if (yes) {
            box->OnOKButtonClick();
            ASSERT_NE(stage->CurrentLevelInfo, nullptr);
            EXPECT_EQ(stage->CurrentLevelInfo->SceneStaticID, "12") << "the skill-test stage";
            ASSERT_EQ(stage->CurrentLevelInfo->Roles.size(), 1u);
        } else {
            // Refusing must load nothing. Two frames pass before the check, so a load that starts
            // late would show up too.
            box->OnNOButtonClick();
            Step(2);
            EXPECT_EQ(stage->CurrentLevelInfo, nullptr);
        }
    }
}

// A stage entry that keeps what it is asked to enter and answers as told; the rest is its default's.
class RecordingStageEntry final : public Game::StageEntry {
public:
    struct Entered {
        std::shared_ptr<Game::LoadLevelInfo> level;
        LoadingType loading;
    };
    // Answers true at once without loading anything, so the caller goes on as if the stage had
    // started while the test inspects the recorded level. An empty answer is allowed and is not
    // called.
    void Enter(std::shared_ptr<Game::LoadLevelInfo> level, LoadingType loading, Answer answer) override {
        entered.push_back({std::move(level), loading});
        if (answer) answer(true);
    }
    void CheckLimit(const std::shared_ptr<Game::SceneStaticData>& scene, const std::string& uiFunction, int multiplier,
                    Answer answer) override {
        none_.CheckLimit(scene, uiFunction, multiplier, std::move(answer));
    }
    void OfferExtraPlays(const std::shared_ptr<Game::ActivityStaticData>& activity, const std::string& message,
                         const std::string& buttonText, Answer answer, bool swapped) override {
        none_.OfferExtraPlays(activity, message, buttonText, std::move(answer), swapped);
    }
    void EnterNewcomerScene(const std::string& sceneId) override { none_.EnterNewcomerScene(sceneId); }
    void AddFirstRole(Game::LoadLevelInfo& level) override { none_.AddFirstRole(level); }
    void TeamRolesFor(std::shared_ptr<Game::SceneStaticData> scene, RolesAnswer answer) override {
        none_.TeamRolesFor(std::move(scene), std::move(answer));
    }
    void EnterWithTeamScreen(std::shared_ptr<Game::SceneStaticData> scene) override {
        none_.EnterWithTeamScreen(std::move(scene));
    }
    void ChosenTeamRoleIds(RoleIdsAnswer answer) override { none_.ChosenTeamRoleIds(std::move(answer)); }
    void HideTeamScreen() override {}
    bool ContinuousFightChosen() const override { return false; }
    void Restart(const std::string& ui, Answer answer) override { none_.Restart(ui, std::move(answer)); }
    void EnterNextStage(const std::string& ui, Answer answer) override { none_.EnterNextStage(ui, std::move(answer)); }
    void BackToLobby(const std::string& ui, Answer answer) override { none_.BackToLobby(ui, std::move(answer)); }
    void LeaveBattle() override {}
    void AskBackToLobby(const std::string&) override {}
    void BackToLogin() override {}
    // From here on the queries describe a client with no stage: no level, no team, nothing loaded,
    // and no pausing.
    std::shared_ptr<Game::LoadLevelInfo> CurrentLevel() const override { return nullptr; }
    void SetCurrentLevel(std::shared_ptr<Game::LoadLevelInfo>) override {}
    std::optional<std::string> OpenUIFunction() const override { return std::nullopt; }
    void SetOpenUIFunction(const std::string&) override {}
    std::string LevelDesign() override { return {}; }
    std::vector<std::string> TeamRoleIds() const override { return {}; }
    bool CanPause() const override { return false; }
    bool IsNewcomerScene() const override { return false; }
    bool IsLoaded() const override { return false; }
    bool EnteredActivityToday(const std::string&) const override { return false; }

    std::vector<Entered> entered;

private:
    Game::StageEntry::Default none_;
};

// The offer's stage is entered through the client's stage entry, not through the scene-change driver: the entry
// carries the skill-test stage with the taught role as the team; without a stage keeper (the entry's default) the
// answer yes loads nothing and nothing breaks.
TEST_F(RoleMenuTest, TheTaughtRolesStageIsEnteredThroughTheStageEntry) {
    ASSERT_NE(menu, nullptr);
    Game::StageControl* driver = Game::StageControl::Instance();
    ASSERT_NE(driver, nullptr);
    driver->CurrentLevelInfo.reset();
    auto entry = std::make_shared<RecordingStageEntry>();
    // The menu is already open when the entry is replaced, so this also shows that the entry is
    // looked up when the offer is accepted and not kept from the opening.
    services.Set<Game::StageEntry>(entry);
    menu->OnChangeRole(account->GetRoleDataByID("1004"));
    ASSERT_NE(Box(), nullptr);
    Box()->OnOKButtonClick();
    ASSERT_EQ(entry->entered.size(), 1u);
    // Refers into the recorder's list, which stays valid because `entry` keeps the recorder alive
    // and nothing more is entered in it.
    const auto& level = entry->entered.front().level;
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->SceneStaticID, "12") << "the skill-test stage";
    ASSERT_EQ(level->Roles.size(), 1u);
    ASSERT_NE(level->Roles.front()->RoleData, nullptr);
    EXPECT_EQ(level->Roles.front()->RoleData->StaticID, "1004") << "the taught role fights it";
    EXPECT_EQ(entry->entered.front().loading, Game::StageEntry::LoadingType::Random);
    EXPECT_EQ(driver->CurrentLevelInfo, nullptr) << "the driver is reached only through the entry";
    Step(2);

    services.Set<Game::StageEntry>(std::make_shared<Game::StageEntry::Default>());
    // A role marked as taught gets no offer, so the mark is cleared to bring up the second one.
    account->RoleMap["1004"]->Teached = false;
    menu->OnChangeRole(account->GetRoleDataByID("1004"));
    ASSERT_NE(Box(), nullptr);
    Box()->OnOKButtonClick();
    Step(2);
    EXPECT_EQ(driver->CurrentLevelInfo, nullptr);
    EXPECT_FALSE(driver->IsLoadLevelAsync);
}

// Without a stage keeper every way in or out is refused, each answered once with false, and there is no running
// load to read.
TEST(StageEntryDefaultTest, EveryEntryIsRefusedOnceAndNothingRuns) {
    Game::StageEntry::Default none;
    using Call = std::function<void(Game::StageEntry&, Game::StageEntry::Answer)>;
    // Each lambda brings a differently shaped method down to one form, entry plus answer. The
    // other arguments are null, empty or default, so a refusal must come without reading the scene
    // or activity.
    const std::vector<std::pair<const char*, Call>> calls = {
        {"Enter", [](auto& e, auto a) { e.Enter(std::make_shared<Game::LoadLevelInfo>(), {}, a); }},
        {"CheckLimit", [](auto& e, auto a) { e.CheckLimit(nullptr, "", 1, a); }},
        {"OfferExtraPlays", [](auto& e, auto a) { e.OfferExtraPlays(nullptr, "", "", a, false); }},
        {"Restart", [](auto& e, auto a) { e.Restart("", a); }},
        {"EnterNextStage", [](auto& e, auto a) { e.EnterNextStage("", a); }},
        {"BackToLobby", [](auto& e, auto a) { e.BackToLobby("Rune", a); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        // Collects the answers instead of keeping the last one, so a missing answer gives an empty
        // list and a doubled one gives two entries; both fail the comparison. No frame is stepped,
        // so the refusal has to be immediate.
        std::vector<bool> answers;
        call(none, [&answers](bool started) { answers.push_back(started); });
        EXPECT_EQ(answers, std::vector<bool>{false});
        call(none, nullptr); // no answer wanted: nothing to call
    }
    // The default drops what it is given: after both setters the getters below still report
    // nothing.
    none.SetCurrentLevel(std::make_shared<Game::LoadLevelInfo>());
    none.SetOpenUIFunction("Rune");
    EXPECT_EQ(none.CurrentLevel(), nullptr);
    EXPECT_EQ(none.OpenUIFunction(), std::nullopt);
    EXPECT_FALSE(none.IsLoaded());
    EXPECT_TRUE(none.TeamRoleIds().empty());
}

TEST_F(RoleMenuTest, ARoleWithoutTeachingOrNotOwnedOffersNothing) {
    ASSERT_NE(menu, nullptr);
    gc_test::ClientSends sends;
    menu->OnChangeRole(account->GetRoleDataByID("1002"));
    account->RoleMap["1004"]->Teached = true;
    menu->OnChangeRole(account->GetRoleDataByID("1004"));
    // A complete record that the account does not hold: ownership is judged by the account, not by
    // getting a record passed in.
    auto stranger = std::make_shared<Game::RoleData>();
    stranger->StaticID = "1009";
    menu->OnChangeRole(stranger);
    // Checked once after all three calls, since none of them may leave a box open or send the
    // request.
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(sends.To("RoleHandler.SetTeached").empty());
}

TEST_F(RoleMenuTest, TheLobbyRoleIsStoredForTheAccountOnlyForAnOwnedRole) {
    ASSERT_NE(menu, nullptr);
    menu->SetData("1003");
    menu->OnSetLobby();
    EXPECT_EQ(Game::LobbyRoleControl::LobbyRoleID(), "1003");
    // The key is the account id followed by "LobbyRoleID " with its trailing blank. The blank is
    // part of the key, and without it a stored choice would not be found again.
    EXPECT_EQ(eng::StoredSettings::Instance().GetString("ACC1LobbyRoleID "), "1003");
    menu->SetData("1009");
    // For a role not owned the call leaves the earlier choice alone, so 1003 stays.
    menu->OnSetLobby();
    EXPECT_EQ(Game::LobbyRoleControl::LobbyRoleID(), "1003");
}

TEST_F(RoleMenuTest, TheRankingOpensOnTheRoleShown) {
    ASSERT_NE(menu, nullptr);
    menu->SetData("1002");
    menu->OnRoleRanking();
    auto* ranking = OpenedPanel<Game::RoleRankingPanel>();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->_NowRole, "1002");
}

TEST_F(RoleMenuTest, ASkillPreviewHidesTheButtonsAndCancellingRestoresThemByOwnership) {
    ASSERT_NE(menu, nullptr);
    menu->ReviewSkill("SK1001_A");
    Step(2);
    EXPECT_TRUE(menu->KeepShowSkill);
    EXPECT_TRUE(menu->CancelReviewSkillMask->activeSelf());
    EXPECT_FALSE(menu->RoleButton->gameObject().activeSelf());
    // Cancelling does not simply show every button again: 1001 is owned, so the role button
    // returns, while the date button stays hidden.
    menu->OnCancelReviewSkill();
    EXPECT_FALSE(menu->KeepShowSkill);
    EXPECT_FALSE(menu->CancelReviewSkillMask->activeSelf());
    EXPECT_TRUE(menu->RoleButton->gameObject().activeSelf());
    EXPECT_FALSE(menu->DateButton->gameObject().activeSelf()) << "the date button waits for its feature switch";
}

TEST_F(RoleMenuTest, AnOwnedRoleSpeaksItsIntroductionForAsLongAsItsVoice) {
    ASSERT_NE(menu, nullptr);
    Game::SoundControl::Instance();
    // The voice needs a sound control that has finished loading. Existing() can still be null
    // here, so it is tested before Ready is read.
    ASSERT_TRUE(Within([] { return Game::SoundControl::Existing() && Game::SoundControl::Existing()->Ready; }));
    menu->SetData("1009");
    menu->OnRoleDialogue();
    // Gives a bubble ten frames to appear, so that its absence means something.
    Step(10);
    EXPECT_FALSE(menu->Bubble().IsShown()) << "a role not owned does not speak";
    menu->SetData("1001");
    menu->OnRoleDialogue();
    ASSERT_TRUE(StepUntil([&] { return menu->Bubble().IsShown(); }, 30));
    EXPECT_EQ(menu->Dialog->text, "UI_Intro_1001");
    EXPECT_EQ(menu->DialogRoleName->text, "UI_Char_Name_1001");
    // The demo voice V1001_Intro lasts 14 seconds, longer than the introduction's 10.
    Step(137, 0.1f);
    // 137 steps of 0.1 seconds make 13.7 seconds: past the introduction's 10 and short of the
    // voice's 14. The bubble must still be up and not yet told to leave.
    EXPECT_FALSE(menu->DialogAnimator->IsTriggerSet("Out"));
    EXPECT_TRUE(menu->Bubble().IsShown());
    // Another 6 seconds bring the total to 19.7, past the end of the voice with time left for the
    // bubble to close.
    Step(60, 0.1f);
    EXPECT_FALSE(menu->Bubble().IsShown());
}

} // namespace role_menu_test
