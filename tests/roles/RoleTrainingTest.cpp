/*
 * Tests how a role is trained: first the pure arithmetic of experience, material picks and
 * fragment costs, then the training panel with its level-up, class-up, ability and fate tabs. The
 * panel tests share a fixture that logs an account in, gives it experience items and moves its
 * account manager into the game control, so the tabs and the tests read the same model. A test
 * usually changes that model, drives a tab as a player would, and waits for the server's answer
 * before it looks at texts, sent requests, progress reports and toasts. Because the model is
 * changed directly, a tab has to be set or refreshed again before it shows the change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/CustomColor.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemsInstall.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/ItemSourcePanel.h"
#include "lobby/ui/LobbyToolBar.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "quests/QuestManager.h"
#include "roles/RoleTrainingRules.h"
#include "roles/ui/RoleFateItem.h"
#include "roles/ui/RoleTrainingPanel.h"
#include "roles/ui/RoleTrainingUI_Ability.h"
#include "roles/ui/RoleTrainingUI_ClassUp.h"
#include "roles/ui/RoleTrainingUI_Fate.h"
#include "roles/ui/RoleTrainingUI_LevelUp.h"
#include "support/client/AccountServerTest.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/ScreenTest.h"

namespace role_training_test {

namespace rules = Game::role_training;
using Game::RoleTrainingPanel;
using Game::RoleTrainingUI_LevelUp;
using Mode = RoleTrainingPanel::NowMode;

// The quest types as plain integers, the form in which the report helpers below compare them and
// put them into their tuples.
constexpr int kRoleLevel = static_cast<int>(Game::QuestManager::QuestType::RoleLevel);
constexpr int kRoleStar = static_cast<int>(Game::QuestManager::QuestType::RoleStar);

// The fraction is (exp - base) / (top - base): 150 between 100 and 200 gives 50 / 100 = 0.5, and
// 500 between 100 and 300 gives 400 / 200 = 2. A span that is zero, negative or infinite gives 0,
// as does a NaN experience or one below the base.
TEST(RoleTrainingRules, ExpFractionDividesTheSpanAndNeverMeetsAZeroOrBrokenOne) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double exp, base, top;
        float fraction;
        const char* text;
    } cases[] = {
        {150, 100, 200, 0.5f, "50%"}, {500, 100, 300, 2.0f, "200%"}, // past the cap: no upper clamp
        {300, 300, 300, 0.0f, "0%"},  {50, 100, 200, 0.0f, "0%"},    // equal rows; below the base
        {100, 200, 100, 0.0f, "0%"},  {100, 0, inf, 0.0f, "0%"},     // top below base; infinite top
        {nan, 0, 100, 0.0f, "0%"},    {1e12, 0, 1, 1e12f, "2147483647%"},
    };
    // The text is made from the computed fraction, so each row checks both functions in a chain.
    // In the last row 1e12 times 100 does not fit an int, and the text stops at the largest int,
    // 2147483647.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        const float fraction = rules::ExpFraction(c.exp, c.base, c.top);
        EXPECT_FLOAT_EQ(fraction, c.fraction);
        EXPECT_EQ(rules::PercentText(fraction), c.text);
    }
    // ExpFraction turns a NaN input into 0, so the rows above never hand PercentText a NaN; this
    // line does so directly.
    EXPECT_EQ(rules::PercentText(std::numeric_limits<float>::quiet_NaN()), "0%");
}

class RoleTrainingFill : public ::testing::Test {
protected:
    // The tables are loaded before each test because Stack looks its item up in the static item
    // data.
    void SetUp() override { gc_test::LoadDemoTables(); }
    // A stack of the item (301 gives 100 experience, 302 gives 500, 303 2000) under its own unique id.
    static std::shared_ptr<Game::ItemData> Stack(const std::string& id, int count) {
        // The unique id differs from the item id ("u302" for item 302), so an expected map keyed
        // by "u302" shows that picks are counted per stack id and not per item id.
        auto item = std::make_shared<Game::ItemData>(Game::ItemStaticData::GetStaticData(id), 0, 0);
        item->_id = "u" + id;
        item->Count = count;
        return item;
    }
};

// Filling goes on until the sum is strictly above the need. For 1000, two units of 500 only meet
// it, so a third is taken. For 700, one 500 leaves 200; two units of 100 meet that exactly, so a
// third 100 follows. A need of 0 therefore still costs one unit, while -1 is already passed and
// costs none. A stack with a count of 0 gets no entry in the result.
TEST_F(RoleTrainingFill, TakesTheLargestFirstAndPassesTheNeed) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, int>> held;
        long long need;
        std::map<std::string, int> picked;
    } cases[] = {
        {"an exact hit takes one more", {{"301", 20}, {"302", 5}}, 1000, {{"u302", 3}}},
        {"largest first, then the rest", {{"301", 20}, {"302", 1}, {"303", 0}}, 700, {{"u302", 1}, {"u301", 3}}},
        {"a need of 0 still takes a unit", {{"301", 2}, {"302", 2}}, 0, {{"u302", 1}}},
        {"every unit when short", {{"301", 2}, {"302", 1}}, 5000, {{"u302", 1}, {"u301", 2}}},
        {"no items", {}, 600, {}},
        {"already past the need", {{"301", 4}}, -1, {}},
    };
    // The rows list the smaller items first, so the expected picks also show that the fill does
    // not simply follow the order in which the stacks are handed in.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Game::ItemData>> items;
        for (const auto& [id, count] : c.held)
            items.push_back(Stack(id, count));
        EXPECT_EQ(rules::FillToNeed(items, c.need), c.picked);
    }
}

// The own cost is the smaller of own fragments and need, and the universal cost is the rest. With
// 3 own, 9 universal and a need of 5 that is 3 + 2, and 7 universal ones stay.
TEST(RoleTrainingRules, AClassStepTakesOwnFragmentsFirstAndUniversalOnesForTheRest) {
    const struct {
        int own, universal, need;
        bool enough;
        int ownCost, universalCost;
    } cases[] = {
        {5, 0, 5, true, 5, 0},  {8, 3, 5, true, 5, 0}, // own fragments beyond the need are kept
        {3, 2, 5, true, 3, 2},  {3, 9, 5, true, 3, 2}, // the universal item pays only what is missing
        {3, 1, 5, false, 3, 2}, {0, 0, 0, true, 0, 0}, // short even with it; a step that needs none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << "+" << c.universal << "/" << c.need);
        const auto split = rules::SplitClassUp(c.own, c.universal, c.need);
        EXPECT_EQ(split.enough, c.enough);
        // When the fragments do not suffice only the flag is compared; the two costs written in
        // such a row are not read.
        if (!c.enough) continue;
        EXPECT_EQ(split.ownCost, c.ownCost);
        EXPECT_EQ(split.universalCost, c.universalCost);
    }
}

// The next count is picked + 1 with the owned count as its ceiling: 1 of 3 becomes 2, and 3 of 3
// stays 3.
TEST(RoleTrainingRules, APickStopsAtTheOwnedCount) {
    const struct { int picked, owned, next; } cases[] = {{0, 3, 1}, {1, 3, 2}, {3, 3, 3}, {2, 2, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(rules::PickOneMore(c.picked, c.owned), c.next) << c.picked << "/" << c.owned;
}

// The known account (level 1, role 1002 at level 1 with no experience) logged in on the development server, its
// account model handed to the client, holding 2 × 301 and 3 × 302; the training panel open on 1002.
class RoleTraining : public gc_test::ScreenTestOn<gc_test::RequestsServerTest> {
protected:
    void SetUp() override {
        RequestsServerTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // code below would go on with a login that failed.
        if (HasFatalFailure()) return;
        Game::InstallItems(Game::ClientServices::Current());
        gc_test::UseSprites();
        Game::GameControl::Instance();
        Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(),
                                               "KEY@VALUE\nUI_Skill_ItemNotEnough@Need {0}\n"
                                               "UI_MsgBox_CostItem@Spent {0} x{1}\n"
                                               "UI_Skill_ErrMsg_MaterialError@Short\n"
                                               "UI_MsgBox_MoneyNotEnoughConfirmBuy@Buy money?\n"
                                               "UI_Role_Star_AddClass_UseHeroChip@Use {0}\n"
                                               "UI_RoleUI_UpgradeInfo@New: {0}\n"
                                               "UI_Passive_Title_1002_1@High Tide\n"
                                               "UI_Passive_1002_1@Water rises\n",
                                               true);
        // The items are given while the fixture's own account pointer still holds the account
        // manager, that is, before the swap below. Tests that give more items later swap the
        // manager back first for the same reason.
        small = Give("301", 2);
        large = Give("302", 3);
        ASSERT_FALSE(small.empty());
        ASSERT_FALSE(large.empty());
        // After the swap the game control owns the account manager, and the fixture's pointer
        // holds what the control had before. TearDown reads an empty pointer as the sign that this
        // swap took place, and the raw manager pointer is taken from the new owner.
        Game::GameControl::Instance()->AccountManager.swap(account);
        manager = Game::GameControl::Existing()->AccountManager.get();
        // Whatever the login and the gifts have logged is dropped, so the report helpers see only
        // what happens from here on.
        manager->QuestManager->ProgressLog.clear();
        const auto source = Game::UiAssetLoader::LoadTemplate(RoleTrainingPanel::Name);
        ASSERT_NE(source, nullptr);
        panel = Game::UiAssetLoader::InstantiateObject(*source, canvasObject)->GetComponent<RoleTrainingPanel>();
        ASSERT_NE(panel, nullptr);
        Step(1);
        panel->SetData("1002");
        panel->OnLevelUp();
        tab = panel->RoleTrainingUI_LevelUp.Get();
        ASSERT_NE(tab, nullptr);
        Step(3);
    }
    // Hands the account manager back to the fixture. It also runs when SetUp stopped early: if the
    // swap had not happened yet, the fixture's pointer is still set, and swapping then would move
    // the manager into the control instead of out of it. Existing is used so that no control is
    // needed here.
    void TearDown() override {
        if (Game::GameControl* control = Game::GameControl::Existing(); control && !account)
            control->AccountManager.swap(account);
    }
    // The grid's icon holding the unique id; null when the grid shows none.
    Game::ItemIconControl* Icon(const std::string& uid) {
        // The search includes inactive icons, so the check for being active in the hierarchy
        // decides what counts as shown. An icon without item data is passed over before its id is
        // read.
        for (auto* icon : tab->gameObject().GetComponentsInChildren<Game::ItemIconControl>(true))
            if (icon->ItemData() && icon->ItemData()->UID() == uid && icon->gameObject().activeInHierarchy())
                return icon;
        return nullptr;
    }
    // Sets the account's level (its row's role level limit caps the role: level 1 caps at 2, level 2 at 4).
    void AccountLevel(int level) {
        // The level is written straight into the model, so the tab is given its role again to work
        // with the new cap.
        manager->AccountData->Info->Level = level;
        tab->SetData("1002");
    }
    // Level reports as (type, role id, new level). Entries of other quest types are left out, so a
    // test can compare the whole list: one feeding of role 1002 that ends at level 3 would read as
    // the single tuple (kRoleLevel, 1002, 3).
    std::vector<std::tuple<int, long long, long long>> Reports() const {
        std::vector<std::tuple<int, long long, long long>> out;
        for (const auto& report : manager->QuestManager->ProgressLog)
            if (report.type == kRoleLevel) out.emplace_back(report.type, report.value, report.value2);
        return out;
    }
    // Sets the client's own stack of an item to `count` (a stack the server does not hold).
    void Hold(const std::string& itemId, int count) {
        // The unique id is built from the item id alone, so holding 6102 twice, first with 5 and
        // then with 7, names the same stack and means 7, not 12. The class-up and ability tables
        // rely on this when they set new counts row by row.
        auto item = std::make_shared<Game::ItemData>(Game::ItemStaticData::GetStaticData(itemId), 0, 0);
        item->_id = itemId + "-local";
        item->Count = count;
        manager->ItemManager->UpdateClientItem(item);
    }
    // A role record of the account (made for the test when the server gave none).
    std::shared_ptr<Game::RoleData> Own(const std::string& roleId, int cls, int level = 1) {
        // The reference into the map matters: operator[] adds an empty entry for an unknown role,
        // and the assignment below fills that same entry. A role that is already there is changed
        // in place, so anything that holds the record sees the new class and level. The static
        // data is reset last, after both values are set.
        auto& role = manager->AccountData->RoleMap[roleId];
        if (!role) {
            role = std::make_shared<Game::RoleData>(Game::CharacterStaticData::GetStaticData(roleId));
            role->_id = "r-" + roleId;
        }
        role->Class = cls;
        role->Level = level;
        role->ResetStaticData();
        return role;
    }
    // Null when no message box exists, which the tests use as the sign that nothing was asked.
    Game::MessageBoxControl* Box() const { return engine->FindObjectOfType<Game::MessageBoxControl>(); }
    // The same for class steps, as (type, role id, new class): the first step of 1002 reads
    // (kRoleStar, 1002, 1).
    std::vector<std::tuple<int, long long, long long>> StarReports() const {
        std::vector<std::tuple<int, long long, long long>> out;
        for (const auto& report : manager->QuestManager->ProgressLog)
            if (report.type == kRoleStar) out.emplace_back(report.type, report.value, report.value2);
        return out;
    }
    // Texts of the floating messages that exist at this moment; one without a text object is
    // skipped. The fast messages are a different kind and are checked through their own static
    // list.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }

    // The unique ids of the stacks of 301 and 302. The manager below is a plain pointer to the
    // object the game control owns, so a test that swaps the account out and in reads it anew
    // afterwards.
    std::string small, large;
    Game::AccountManager* manager = nullptr;
    RoleTrainingPanel* panel = nullptr;
    RoleTrainingUI_LevelUp* tab = nullptr;
};

// The fragment button opens the item screen of another folder by its key with the role's fragment as its value:
// the sources of that fragment.
TEST_F(RoleTraining, TheFragmentButtonListsTheSourcesOfTheRolesFragment) {
    const auto role = Game::CharacterStaticData::GetStaticData("1002");
    ASSERT_NE(role, nullptr);
    const auto fragment = Game::ItemStaticData::GetStaticData(role->FragmentID);
    ASSERT_NE(fragment, nullptr) << "the demo role has no fragment row";
    panel->OnGetFragment();
    Game::ItemSourcePanel* sources = OpenedPanel<Game::ItemSourcePanel>();
    ASSERT_NE(sources, nullptr) << "the source list did not open";
    ASSERT_NE(sources->ItemName.Get(), nullptr);
    EXPECT_EQ(sources->ItemName->text, fragment->ItemName());
}

// Item 301 comes before 302. Nothing is picked yet, and the money cost is hidden in that state.
TEST_F(RoleTraining, TheGridListsTheExpItemsByColourInTriggerMode) {
    ASSERT_EQ(tab->_AllExpItems.size(), 2u);
    EXPECT_EQ(tab->_AllExpItems[0]->UID(), small);
    EXPECT_EQ(tab->_AllExpItems[1]->UID(), large);
    auto* icon = Icon(large);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->_NowMode, Game::ItemIconControl::Mode::Mode_Trigger);
    EXPECT_FALSE(tab->CostMoneyText->gameObject().activeSelf());
    EXPECT_EQ(panel->_NowMode, Mode::LevelUp);
    EXPECT_FALSE(panel->RoleTrainingUI_Ability->gameObject().activeSelf());
}

// The account's level 1 caps the role at level 2, which a single unit of 302 already passes.
TEST_F(RoleTraining, ThePreviewStopsAtTheCapAndCutBackLowersIt) {
    AccountLevel(1);
    auto* icon = Icon(large);
    ASSERT_NE(icon, nullptr);
    tab->OnMaterialClick(icon);
    // 500 experience reach the cap of 2: base 100, top 300, so the bar reads 200 %.
    EXPECT_EQ(tab->LevelText_Next->text, "2");
    EXPECT_EQ(tab->ExpText->text, "200%");
    EXPECT_FLOAT_EQ(tab->ExpBar->fillAmount(), 1.0f) << "the drawn bar saturates";
    // Two of the three units are still unpicked, so it is the cap and not the owned count that
    // stops this second tap.
    tab->OnMaterialClick(icon);
    EXPECT_EQ(tab->_MaterialItemMap, (std::map<std::string, int>{{large, 1}})) << "a tap at the cap is ignored";
    EXPECT_EQ(icon->Count->text, "1/3");
    // Taking the last unit back removes the entry; it does not stay in the map with a count of 0.
    tab->OnMaterialCutBack(icon);
    EXPECT_TRUE(tab->_MaterialItemMap.empty());
    EXPECT_EQ(icon->Count->text, "0/3");
    EXPECT_EQ(tab->LevelText_Next->text, "1");
    EXPECT_EQ(tab->ExpText->text, "0%");
    tab->OnMaterialCutBack(icon);
    EXPECT_TRUE(tab->_MaterialItemMap.empty()) << "cutting back an unpicked item does nothing";
}

// The cap is raised to 4 so that it cannot be what stops the third tap; only the stack of 2 can.
// The two units give 200 experience. Level 2 runs from 100 to 300, so the preview stands at (200 -
// 100) / 200 = 50%.
TEST_F(RoleTraining, ATapAtTheOwnedCountKeepsTheCount) {
    AccountLevel(2);
    auto* icon = Icon(small);
    ASSERT_NE(icon, nullptr);
    for (int i = 0; i < 3; ++i)
        tab->OnMaterialClick(icon);
    EXPECT_EQ(tab->_MaterialItemMap, (std::map<std::string, int>{{small, 2}}));
    EXPECT_EQ(icon->Count->text, "2/2");
    EXPECT_EQ(tab->LevelText_Next->text, "2");
    EXPECT_EQ(tab->ExpText->text, "50%");
}

TEST_F(RoleTraining, TheAutomaticFillReachesTheCapAndMarksTheIcons) {
    AccountLevel(2);
    // The first 500 leaves 100 to go, yet the fill takes a second 500 and leaves the two units of
    // 301 alone, because the larger item is used up first.
    tab->OneKeyMaterial();
    // The cap of 4 is reached at 600: two units of 500 (the second passes the need).
    EXPECT_EQ(tab->_MaterialItemMap, (std::map<std::string, int>{{large, 2}}));
    EXPECT_EQ(tab->LevelText_Next->text, "4");
    ASSERT_NE(Icon(large), nullptr);
    EXPECT_EQ(Icon(large)->Count->text, "2/3");
    // A role at its cap gets nothing.
    manager->AccountData->RoleMap["1002"]->Level = 4;
    // The role's level was changed directly in the account, so the tab has to take the role in
    // again before the fill is tried.
    tab->SetData("1002");
    tab->OneKeyMaterial();
    EXPECT_TRUE(tab->_MaterialItemMap.empty());
}

// One unit of 302 is fed. The exact level is left to the server's answer: the test asks for more
// than 1 and then compares the report with the level in the account.
TEST_F(RoleTraining, AConfirmedFeedingReportsTheNewLevelAndReturnsToAbilities) {
    AccountLevel(2);
    tab->OnMaterialClick(Icon(large));
    // The fight value is kept as a number, and the role is looked up again after the answer, so
    // the comparison does not depend on the old record staying in the map.
    const float before = manager->AccountData->RoleMap["1002"]->FightValue(nullptr, false);
    Game::FloatingUpMessage_Fast::StackMessageList.clear();
    tab->OK();
    EXPECT_TRUE(Game::ConnectionUI::IsShow());
    // The level report is the sign that the answer has been handled; the connection display, the
    // tab change and the toasts are looked at only after it.
    ASSERT_TRUE(WaitFor([&] { return !Reports().empty(); }));
    const auto fed = manager->AccountData->RoleMap["1002"];
    EXPECT_GT(fed->Level, 1);
    EXPECT_EQ(Reports(), (std::vector<std::tuple<int, long long, long long>>{{kRoleLevel, 1002, fed->Level}}));
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_EQ(panel->_NowMode, Mode::Ability);
    EXPECT_TRUE(panel->RoleTrainingUI_Ability->gameObject().activeSelf());
    // Compared as whole numbers: a gain that changes only the fraction does not demand a toast.
    if (static_cast<int>(fed->FightValue(nullptr, false)) != static_cast<int>(before)) {
        EXPECT_FALSE(Game::FloatingUpMessage_Fast::StackMessageList.empty()) << "the attribute gain is toasted";
    }
}

TEST_F(RoleTraining, ARefusedFeedingShowsAndReportsNothing) {
    AccountLevel(2);
    // The pick is written into the map directly, since an id the account does not hold has no icon
    // that could be tapped.
    tab->_MaterialItemMap = {{"not-held", 1}};
    const auto before = manager->AccountData->RoleMap["1002"];
    Game::FloatingUpMessage_Fast::StackMessageList.clear();
    tab->OK();
    // No report will come to wait for, so the return to the ability tab marks the end of the
    // attempt.
    ASSERT_TRUE(WaitFor([&] { return panel->_NowMode == Mode::Ability; }));
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(Reports().empty()) << "no level report for a feeding that did not happen";
    EXPECT_TRUE(Game::FloatingUpMessage_Fast::StackMessageList.empty());
    // This compares pointers: the role record in the account is still the same object and has not
    // been exchanged for another.
    EXPECT_EQ(manager->AccountData->RoleMap["1002"], before);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(RoleTraining, TheMultipleBreakMultipliesNeedAndGain) {
    // 6102 breaks 3 into 2 × 301; the multiple break is 10 times that.
    account.swap(Game::GameControl::Existing()->AccountManager);
    // Give works on the fixture's account pointer, so the manager is swapped back for the gift and
    // returned afterwards. 20 fragments are enough for one break of 3 but short of the 30 that ten
    // breaks need.
    const std::string fragments = Give("6102", 20);
    account.swap(Game::GameControl::Existing()->AccountManager);
    manager = Game::GameControl::Existing()->AccountManager.get();
    ASSERT_FALSE(fragments.empty());
    // With no automatic answer, a box that was opened by mistake would stay open and be found
    // below.
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    panel->BreakFragment(true);
    Step(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Need 30"}) << "the shortage names the multiplied need";
    EXPECT_EQ(engine->FindObjectOfType<Game::MessageBoxControl>(), nullptr) << "a shortage asks nothing";

    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    // Earlier requests are forgotten, so the count of one below stands for this break alone. The
    // single break takes 3 of the 20 fragments and leaves 17.
    ForgetSent();
    panel->BreakFragment(false);
    ASSERT_TRUE(WaitFor([&] { return manager->ItemManager->GetItemByUID(fragments)->Count == 17; }));
    const auto sent = SentTo("ItemExchangeHandler.BreakItem");
    ASSERT_EQ(sent.size(), 1u);
}

// The store (and so the money purchase) opens once the first scene has a star; before that the lock box shows.
TEST_F(RoleTraining, TheStoreOpensOnceTheFirstSceneHasAStar) {
    Game::SceneStaticData::InitStaticData("ID,Name\n1,UI_Scene_Name_1\n", true);
    const struct {
        const char* stars;
        bool open;
    } cases[] = {{nullptr, false}, {"000", false}, {"100", true}, {"011", true}};
    // A missing record and a record without stars both keep the store shut. One star is enough
    // wherever it stands: "011" opens the store although its first position is 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars ? c.stars : "no record");
        // The rows do not close the boxes they cause, so each row compares with the number found
        // before its own call.
        const auto boxes = [this] { return engine->FindObjectsOfType<Game::MessageBoxControl>().size(); };
        const std::size_t before = boxes();
        manager->AccountData->Scenes.clear();
        if (c.stars) {
            auto record = std::make_shared<Game::SceneData>();
            record->SceneID = "1";
            record->StarString = c.stars;
            manager->AccountData->Scenes.push_back(record);
        }
        EXPECT_EQ(Game::LobbyToolBar::OnCheckStoreOpen(), c.open);
        Step(2);
        EXPECT_EQ(boxes(), before + (c.open ? 0 : 1)) << "the lock box shows only while the store is shut";
    }
}

// Each confirm on 1002 (class 0: 5 fragments of 6102, or of the universal 6201 for the missing ones, and 500 money)
// with client-side stacks: what box it asks, and what it sends. The server holds none of these stacks, so every
// request sent is refused and the tab falls back to the ability tab.
TEST_F(RoleTraining, TheClassUpConfirmChecksFragmentsThenMoneyThenAsksForUniversalOnes) {
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    const struct {
        const char* name;
        int own, universal, money;
        const char* box;                        // nullptr: no box
        int sentCount = -1, sentUniversal = -1; // -1: nothing sent
    } cases[] = {
        {"own fragments cover the need, money exactly the cost", 5, 0, 500, nullptr, 5, 0},
        {"own fragments beyond the need are kept", 7, 2, 5000, nullptr, 5, 0},
        {"the universal box names what the own ones lack", 3, 4, 5000, "Use 2"},
        {"short even with the universal ones", 3, 1, 5000, "Short"},
        {"short of money: the buy box", 5, 0, 499, "Buy money?"},
    };
    // Fragments are checked before money, and the universal box appears only when both kinds
    // together suffice: 3 + 4 covers 5 and asks for the missing 2, while 3 + 1 is refused
    // outright. The money has to reach the cost and need not exceed it: 500 passes and 499 does
    // not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Hold("6102", c.own);
        Hold("6201", c.universal);
        manager->AccountData->Info->Money = c.money;
        ForgetSent();
        panel->OnClassUp();
        panel->RoleTrainingUI_ClassUp->OK();
        Step(2);
        Game::MessageBoxControl* box = Box();
        EXPECT_EQ(box ? box->ContentText->text : std::string("no box"), c.box ? c.box : "no box");
        // The box is answered with no and given time to go; otherwise the next row would find it
        // and take it for its own.
        if (box) {
            box->OnNOButtonClick();
            Step(2);
        }
        // For a row that must send nothing, a few more steps pass first, so a request that goes
        // out late would still be noticed.
        if (c.sentCount < 0) {
            Step(5);
            EXPECT_TRUE(SentTo("RoleHandler.AddClass").empty());
            continue;
        }
        // Waiting for both the ability tab and the end of the connection display means that the
        // refused request is finished before the next row changes the stacks.
        ASSERT_TRUE(WaitFor([&] { return panel->_NowMode == Mode::Ability && !Game::ConnectionUI::IsShow(); }));
        const auto sent = SentTo("RoleHandler.AddClass");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["Count"], c.sentCount);
        EXPECT_EQ(sent[0]["UniversalCost"], c.sentUniversal);
    }
    EXPECT_TRUE(StarReports().empty()) << "no request went through";
}

// 3 own and 4 universal fragments held on the server: the universal box is answered yes, the step is paid 3 + 2.
TEST_F(RoleTraining, AClassUpTellsTheGainThePassiveAndTheNewClass) {
    // These fragments have to exist on the server, unlike the stacks made by Hold, because here
    // the step must really go through.
    account.swap(Game::GameControl::Existing()->AccountManager);
    const std::string own = Give("6102", 3);
    const std::string universal = Give("6201", 4);
    account.swap(Game::GameControl::Existing()->AccountManager);
    manager = Game::GameControl::Existing()->AccountManager.get();
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(universal.empty());
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
    const int money = manager->AccountData->Info->Money;
    Game::FloatingUpMessage_Fast::StackMessageList.clear();
    panel->OnClassUp();
    panel->RoleTrainingUI_ClassUp->OK();
    ASSERT_TRUE(WaitFor([&] { return !StarReports().empty(); }));
    EXPECT_EQ(StarReports(), (std::vector<std::tuple<int, long long, long long>>{{kRoleStar, 1002, 1}}));
    EXPECT_EQ(manager->AccountData->RoleMap["1002"]->Class, 1);
    EXPECT_EQ(manager->AccountData->Info->Money, money - 500);
    // A stack that is used up is gone from the item list and does not remain with a count of 0. Of
    // the universal stack, 4 - 2 = 2 are left.
    EXPECT_EQ(manager->ItemManager->GetItemByUID(own), nullptr) << "every own fragment was spent";
    ASSERT_NE(manager->ItemManager->GetItemByUID(universal), nullptr);
    EXPECT_EQ(manager->ItemManager->GetItemByUID(universal)->Count, 2);
    // The class step's attribute row (hit points, attack, defence) in display order, then the new passive.
    EXPECT_EQ(Game::FloatingUpMessage_Fast::StackMessageList,
              (std::vector<std::string>{"UI_Attribute_MAX_HP+50", "UI_Attribute_ATTACK+5", "UI_Attribute_DEFENSE+2",
                                        "New: High Tide Water rises"}));
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_EQ(panel->_NowMode, Mode::Ability);
    // The fight value message is waited for, as it need not exist yet when the star report
    // arrives.
    EXPECT_TRUE(WaitFor([] { return eng::Engine::Current().FindObjectOfType<Game::FightValueUpMessageUI>(); }));
}

TEST_F(RoleTraining, ARefusedClassUpShowsAndReportsNothing) {
    Hold("6102", 5); // held by the client only: the server refuses the step
    Game::FloatingUpMessage_Fast::StackMessageList.clear();
    panel->OnClassUp();
    panel->RoleTrainingUI_ClassUp->OK();
    // Both conditions are needed: before the request goes out the connection display is hidden as
    // well, so waiting for that alone could end at once.
    ASSERT_TRUE(WaitFor([&] { return !SentTo("RoleHandler.AddClass").empty() && !Game::ConnectionUI::IsShow(); }));
    Step(5);
    EXPECT_EQ(panel->_NowMode, Mode::Ability);
    EXPECT_TRUE(StarReports().empty());
    EXPECT_TRUE(Game::FloatingUpMessage_Fast::StackMessageList.empty());
    EXPECT_EQ(engine->FindObjectOfType<Game::FightValueUpMessageUI>(), nullptr);
    EXPECT_EQ(manager->AccountData->RoleMap["1002"]->Class, 0);
    EXPECT_EQ(manager->ItemManager->GetItemByID("6102")->Count, 5);
}

// 1001 at class 2 of its six steps (step 4 has no passive): steps 0 to 2 reached, step 3 next and highlighted,
// step 5 beyond.
TEST_F(RoleTraining, TheClassUpPreviewShowsTheNextStepAndColoursThePassives) {
    // The step from class 2 asks for 20 fragments and 3000 money. With 12 fragments the bar stands
    // at 12 / 20 = 0.6, and 5999 covers the cost.
    Own("1001", 2);
    Hold("6101", 12);
    manager->AccountData->Info->Money = 5999;
    panel->SetData("1001");
    panel->OnClassUp();
    auto& shown = *panel->RoleTrainingUI_ClassUp;
    EXPECT_EQ(shown.FragmentCount->text, "12/20");
    EXPECT_FLOAT_EQ(shown.FragmentBar->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(shown.UniversalFragmentBar->fillAmount(), 0.0f) << "no universal item is listed";
    EXPECT_EQ(shown.CostMoneyText->text, "3000");
    EXPECT_EQ(shown.CostMoneyText->color, eng::Color::white);
    EXPECT_TRUE(shown.Percent_Now->text.empty());
    EXPECT_NE(shown.AttackValue_Now->text, shown.AttackValue_Next->text) << "the next class adds its passive rows";
    const auto* colors = shown.gameObject().GetComponent<Game::CustomColor>();
    ASSERT_NE(colors, nullptr);
    // Index into the tab's colour list for each step: 2 for a step reached, 1 for the next one, 0
    // for those beyond it. Step 4 has no passive, so its row is hidden, yet it keeps its place and
    // the last entry still belongs to step 5.
    const int entries[] = {2, 2, 2, 1, -1, 0}; // -1: hidden
    ASSERT_EQ(shown.PassiveInfoList.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto& row = *shown.PassiveInfoList[i];
        EXPECT_EQ(row.gameObject().activeSelf(), entries[i] >= 0);
        if (entries[i] >= 0) {
            EXPECT_EQ(row.AttrValue_1->color, colors->At(entries[i]));
        }
    }
    EXPECT_TRUE(shown.FlashObject->activeSelf());
    EXPECT_EQ(shown.FlashObject->parent(), &shown.PassiveInfoList[3]->gameObject());
    EXPECT_EQ(shown.FlashObject->SiblingIndex(), 0) << "drawn behind the row";

    // Money below the cost reads red; at the top class the tab keeps what it showed.
    manager->AccountData->Info->Money = 2999;
    panel->RefreshUI();
    EXPECT_EQ(shown.CostMoneyText->color, eng::Color::red);
    // Class 5 is the last of the steps 0 to 5, so no next step can be shown and the old count
    // stays.
    Own("1001", 5);
    panel->RefreshUI();
    EXPECT_EQ(shown.FragmentCount->text, "12/20");
}

// The ability tab's marks for 1002 (5 of 6102 needed, or of the universal 6201; class 1 is its top) with the
// account at level 1 (role level cap 2). Stacks build up from one case to the next.
TEST_F(RoleTraining, TheAbilityMarksFollowFragmentsClassAndLevelCap) {
    AccountLevel(1);
    auto& shown = *panel->RoleTrainingUI_Ability;
    const struct {
        const char* name;
        int cls, level, own, universal;
        bool dropExpItems;
        const char* count;
        float ownFill, universalFill;
        bool summon, maxStar, maxLevel, remind;
    } cases[] = {
        {"own fragments alone are short", 0, 1, 2, 0, false, "2/5", 0.4f, 0.0f, false, false, false, true},
        {"universal ones make up the need", 0, 1, 2, 3, false, "5/5", 0.4f, 1.0f, true, false, false, true},
        {"the top class needs nothing more", 1, 1, 2, 3, false, "0/0", 0.0f, 0.0f, false, true, false, true},
        {"at the level cap nothing waits", 0, 2, 2, 3, false, "5/5", 0.4f, 1.0f, true, false, true, false},
        {"below the cap without experience items", 0, 1, 2, 3, true, "5/5", 0.4f, 1.0f, true, false, false, false},
    };
    // The count shown joins both kinds, 2 + 3 = 5 of 5, while the own bar stays at 2 / 5 = 0.4.
    // The reminder needs a level below the cap and an experience item in the account; the class
    // plays no part, as the row at the top class shows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Own("1002", c.cls, c.level);
        Hold("6102", c.own);
        Hold("6201", c.universal);
        // The items are removed from the account for good, which is why the row that asks for this
        // has to come last.
        if (c.dropExpItems)
            std::erase_if(manager->AccountData->Items, [](const auto& item) {
                return item && item->ItemStaticData() && item->ItemStaticData()->IsRoleExpItem();
            });
        panel->OnToogle_Ability(true);
        EXPECT_EQ(shown.FragmentCountText->text, c.count);
        EXPECT_FLOAT_EQ(shown.FragmentBar->fillAmount(), c.ownFill);
        EXPECT_FLOAT_EQ(shown.UniversalFragmentBar->fillAmount(), c.universalFill);
        EXPECT_EQ(shown.SummonButton->activeSelf(), c.summon);
        EXPECT_EQ(shown.MaxStarButton->activeSelf(), c.maxStar);
        EXPECT_EQ(shown.MaxLevelMask->activeSelf(), c.maxLevel);
        EXPECT_EQ(shown.AddExpRemind->activeSelf(), c.remind);
    }
}

// Class 3 has reached steps 0 to 3. This tab knows only reached and not reached, without a colour
// of its own for the next step. An empty colour in the table means that the row is hidden.
TEST_F(RoleTraining, TheAbilityTabGreysPassivesNotReachedAndIgnoresRolesNotOwned) {
    Own("1001", 3);
    panel->SetData("1001");
    panel->OnToogle_Ability(true);
    auto& shown = *panel->RoleTrainingUI_Ability;
    EXPECT_EQ(shown.NameText->text, "UI_Char_Name_1001");
    const eng::Color gold = Game::EngineHelper::ColorFormat("FFD44E");
    const std::optional<eng::Color> colours[] = {
        gold, gold, gold, gold, std::nullopt, Game::RoleTrainingUI_Ability::UnreachedPassiveColor};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto& row = *shown.PassiveInfoList[i];
        EXPECT_EQ(row.gameObject().activeSelf(), colours[i].has_value());
        if (colours[i]) {
            EXPECT_EQ(row.AttrValue_1->color, *colours[i]);
        }
    }
    EXPECT_EQ(shown.AttackList[0]->AttrName->text, "UI_Attribute_ATTACK");
    EXPECT_FALSE(shown.AttackValueText->text.empty());
    // Neither an unowned role nor an empty id clears the tab; the name of the last valid role
    // stays.
    shown.SetData("1003"); // not owned
    EXPECT_EQ(shown.NameText->text, "UI_Char_Name_1001");
    shown.SetData("");
    EXPECT_EQ(shown.NameText->text, "UI_Char_Name_1001");
}

// 1002's fates: with 1001 (no class needed), with the switched-off 1006, and with 1003 (class 2 and level 10
// needed). The switched-off partner's fate comes last and shows only its cover; the lock reads the class alone.
TEST_F(RoleTraining, TheFateListPutsSwitchedOffPartnersLastAndLocksByPartnerClass) {
    const struct {
        const char* name;
        int class1001, class1003; // -1: not owned
        bool locked1001, locked1003;
    } cases[] = {
        {"no partner owned", -1, -1, true, true},
        {"partners below the class", 0, 1, false, true},
        {"partner at the class, below the level", 0, 2, false, false},
    };
    // Own leaves the level at 1, so the last row has 1003 at the needed class 2 but far below
    // level 10, and its fate is still unlocked. Fate 3 needs no class, so owning 1001 at class 0
    // is enough.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [id, cls] : {std::pair{"1001", c.class1001}, std::pair{"1003", c.class1003}}) {
            if (cls < 0)
                manager->AccountData->RoleMap.erase(id);
            else
                Own(id, cls);
        }
        panel->_NowMode = Mode::Fate;
        panel->RefreshUI();
        Step(2);
        auto& shown = *panel->RoleTrainingUI_Fate;
        std::vector<int> order;
        for (const auto& fate : shown._CharacterFateStaticDataList)
            order.push_back(fate->ID);
        // Fate 4, the one with the switched-off partner, moves behind fate 5; the other two keep
        // their order by id.
        EXPECT_EQ(order, (std::vector<int>{3, 5, 4}));
        std::map<std::string, Game::RoleFateItem*> cells;
        int covered = 0;
        for (auto* cell : shown.gameObject().GetComponentsInChildren<Game::RoleFateItem>()) {
            if (cell->InvisibleObject->activeSelf())
                ++covered;
            else
                cells[cell->Title->text] = cell;
        }
        EXPECT_EQ(covered, 1);
        // Checked before the lookups below, because operator[] would add a null cell for a missing
        // title and the next access would go through it.
        ASSERT_TRUE(cells.contains("UI_Fate_Name_3") && cells.contains("UI_Fate_Name_5"));
        EXPECT_EQ(cells["UI_Fate_Name_3"]->LockObject->activeSelf(), c.locked1001);
        EXPECT_EQ(cells["UI_Fate_Name_5"]->LockObject->activeSelf(), c.locked1003);
        // A star counts when it is active and carries the lit sprite, so an active but unlit star
        // adds nothing. Class numbers start at 0, hence one star more than the class.
        int lit = 0;
        for (const auto& star : cells["UI_Fate_Name_5"]->IconStarControl->DisableStarList)
            lit += star->gameObject().activeSelf() &&
                   star->overrideSprite == Game::MiscSetting::Instance().GetStarIcon(true);
        EXPECT_EQ(lit, 3) << "class 2 reads as 3 stars";
    }
}

} // namespace role_training_test
