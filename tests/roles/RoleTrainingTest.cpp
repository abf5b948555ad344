#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "character/RoleData.h"
#include "content/LocalizationText.h"
#include "core/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "items/ItemData.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemStaticData.h"
#include "items/ItemsInstall.h"
#include "lobby/LobbyToolBar.h"
#include "progression/SceneData.h"
#include "progression/SceneStaticData.h"
#include "quests/QuestManager.h"
#include "roles/RoleTrainingPanel.h"
#include "roles/RoleTrainingRules.h"
#include "roles/RoleTrainingUI_LevelUp.h"
#include "support/client/AccountServerTest.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/ScreenTest.h"

namespace role_training_test {

namespace rules = Game::role_training;
using Game::RoleTrainingPanel;
using Game::RoleTrainingUI_LevelUp;
using Mode = RoleTrainingPanel::NowMode;

constexpr int kRoleLevel = static_cast<int>(Game::QuestManager::QuestType::RoleLevel);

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        const float fraction = rules::ExpFraction(c.exp, c.base, c.top);
        EXPECT_FLOAT_EQ(fraction, c.fraction);
        EXPECT_EQ(rules::PercentText(fraction), c.text);
    }
    EXPECT_EQ(rules::PercentText(std::numeric_limits<float>::quiet_NaN()), "0%");
}

class RoleTrainingFill : public ::testing::Test {
protected:
    void SetUp() override { gc_test::LoadDemoTables(); }
    // A stack of the item (301 gives 100 experience, 302 gives 500, 303 2000) under its own unique id.
    static std::shared_ptr<Game::ItemData> Stack(const std::string& id, int count) {
        auto item = std::make_shared<Game::ItemData>(Game::ItemStaticData::GetStaticData(id), 0, 0);
        item->_id = "u" + id;
        item->Count = count;
        return item;
    }
};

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Game::ItemData>> items;
        for (const auto& [id, count] : c.held)
            items.push_back(Stack(id, count));
        EXPECT_EQ(rules::FillToNeed(items, c.need), c.picked);
    }
}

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
        if (HasFatalFailure()) return;
        Game::InstallItems(Game::ClientServices::Current());
        gc_test::UseSprites();
        Game::GameControl::Instance();
        Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(),
                                               "KEY@VALUE\nUI_Skill_ItemNotEnough@Need {0}\n"
                                               "UI_MsgBox_CostItem@Spent {0} x{1}\n",
                                               true);
        small = Give("301", 2);
        large = Give("302", 3);
        ASSERT_FALSE(small.empty());
        ASSERT_FALSE(large.empty());
        Game::GameControl::Instance()->AccountManager.swap(account);
        manager = Game::GameControl::Existing()->AccountManager.get();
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
    void TearDown() override {
        if (Game::GameControl* control = Game::GameControl::Existing(); control && !account)
            control->AccountManager.swap(account);
    }
    // The grid's icon holding the unique id; null when the grid shows none.
    Game::ItemIconControl* Icon(const std::string& uid) {
        for (auto* icon : tab->gameObject().GetComponentsInChildren<Game::ItemIconControl>(true))
            if (icon->ItemData() && icon->ItemData()->UID() == uid && icon->gameObject().activeInHierarchy())
                return icon;
        return nullptr;
    }
    // Sets the account's level (its row's role level limit caps the role: level 1 caps at 2, level 2 at 4).
    void AccountLevel(int level) {
        manager->AccountData->Info->Level = level;
        tab->SetData("1002");
    }
    std::vector<std::tuple<int, long long, long long>> Reports() const {
        std::vector<std::tuple<int, long long, long long>> out;
        for (const auto& report : manager->QuestManager->ProgressLog)
            if (report.type == kRoleLevel) out.emplace_back(report.type, report.value, report.value2);
        return out;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }

    std::string small, large;
    Game::AccountManager* manager = nullptr;
    RoleTrainingPanel* panel = nullptr;
    RoleTrainingUI_LevelUp* tab = nullptr;
};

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

TEST_F(RoleTraining, ThePreviewStopsAtTheCapAndCutBackLowersIt) {
    AccountLevel(1);
    auto* icon = Icon(large);
    ASSERT_NE(icon, nullptr);
    tab->OnMaterialClick(icon);
    // 500 experience reach the cap of 2: base 100, top 300, so the bar reads 200 %.
    EXPECT_EQ(tab->LevelText_Next->text, "2");
    EXPECT_EQ(tab->ExpText->text, "200%");
    EXPECT_FLOAT_EQ(tab->ExpBar->fillAmount(), 1.0f) << "the drawn bar saturates";
    tab->OnMaterialClick(icon);
    EXPECT_EQ(tab->_MaterialItemMap, (std::map<std::string, int>{{large, 1}})) << "a tap at the cap is ignored";
    EXPECT_EQ(icon->Count->text, "1/3");
    tab->OnMaterialCutBack(icon);
    EXPECT_TRUE(tab->_MaterialItemMap.empty());
    EXPECT_EQ(icon->Count->text, "0/3");
    EXPECT_EQ(tab->LevelText_Next->text, "1");
    EXPECT_EQ(tab->ExpText->text, "0%");
    tab->OnMaterialCutBack(icon);
    EXPECT_TRUE(tab->_MaterialItemMap.empty()) << "cutting back an unpicked item does nothing";
}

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
    tab->OneKeyMaterial();
    // The cap of 4 is reached at 600: two units of 500 (the second passes the need).
    EXPECT_EQ(tab->_MaterialItemMap, (std::map<std::string, int>{{large, 2}}));
    EXPECT_EQ(tab->LevelText_Next->text, "4");
    ASSERT_NE(Icon(large), nullptr);
    EXPECT_EQ(Icon(large)->Count->text, "2/3");
    // A role at its cap gets nothing.
    manager->AccountData->RoleMap["1002"]->Level = 4;
    tab->SetData("1002");
    tab->OneKeyMaterial();
    EXPECT_TRUE(tab->_MaterialItemMap.empty());
}

TEST_F(RoleTraining, AConfirmedFeedingReportsTheNewLevelAndReturnsToAbilities) {
    AccountLevel(2);
    tab->OnMaterialClick(Icon(large));
    const float before = manager->AccountData->RoleMap["1002"]->FightValue(nullptr, false);
    Game::FloatingUpMessage_Fast::StackMessageList.clear();
    tab->OK();
    EXPECT_TRUE(Game::ConnectionUI::IsShow());
    ASSERT_TRUE(WaitFor([&] { return !Reports().empty(); }));
    const auto fed = manager->AccountData->RoleMap["1002"];
    EXPECT_GT(fed->Level, 1);
    EXPECT_EQ(Reports(), (std::vector<std::tuple<int, long long, long long>>{{kRoleLevel, 1002, fed->Level}}));
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_EQ(panel->_NowMode, Mode::Ability);
    EXPECT_TRUE(panel->RoleTrainingUI_Ability->gameObject().activeSelf());
    if (static_cast<int>(fed->FightValue(nullptr, false)) != static_cast<int>(before)) {
        EXPECT_FALSE(Game::FloatingUpMessage_Fast::StackMessageList.empty()) << "the attribute gain is toasted";
    }
}

TEST_F(RoleTraining, ARefusedFeedingShowsAndReportsNothing) {
    AccountLevel(2);
    tab->_MaterialItemMap = {{"not-held", 1}};
    const auto before = manager->AccountData->RoleMap["1002"];
    Game::FloatingUpMessage_Fast::StackMessageList.clear();
    tab->OK();
    ASSERT_TRUE(WaitFor([&] { return panel->_NowMode == Mode::Ability; }));
    EXPECT_FALSE(Game::ConnectionUI::IsShow());
    EXPECT_TRUE(Reports().empty()) << "no level report for a feeding that did not happen";
    EXPECT_TRUE(Game::FloatingUpMessage_Fast::StackMessageList.empty());
    EXPECT_EQ(manager->AccountData->RoleMap["1002"], before);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(RoleTraining, TheMultipleBreakMultipliesNeedAndGain) {
    // 6102 breaks 3 into 2 × 301; the multiple break is 10 times that.
    account.swap(Game::GameControl::Existing()->AccountManager);
    const std::string fragments = Give("6102", 20);
    account.swap(Game::GameControl::Existing()->AccountManager);
    manager = Game::GameControl::Existing()->AccountManager.get();
    ASSERT_FALSE(fragments.empty());
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    panel->BreakFragment(true);
    Step(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Need 30"}) << "the shortage names the multiplied need";
    EXPECT_EQ(engine->FindObjectOfType<Game::MessageBoxControl>(), nullptr) << "a shortage asks nothing";

    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::Yes);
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars ? c.stars : "no record");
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

} // namespace role_training_test
