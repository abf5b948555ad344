/*
 * Checks the shared widgets against the real services of the items, progression and account
 * folders instead of fakes. The constructor loads small item and drop tables, installs those
 * services and fills the client object's account model, which the services then read. Tests build
 * locks, a reward row or a grid in code, step frames so the widgets and their recycling lists
 * update, and inspect covers, items and icons. Widgets that depend on references are assembled
 * while inactive and activated last.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WidgetTest.h"
#include "account/AccountModelView.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/model/GameControl.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "core/widgets/RewardUIItem.h"
#include "core/widgets/UILockControl.h"
#include "core/widgets/WidgetServices.h"
#include "engine/assets/Template.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "items/ItemIconControl.h"
#include "items/ItemsInstall.h"
#include "items/ItemsRowControl.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "progression/ProgressionInstall.h"
#include "progression/data/SceneData.h"

namespace widget_test {

// The shared widgets with the start-up wiring installed, over a client object that holds a real account model.
class WidgetWiringTest : public WidgetTest {
protected:
    WidgetWiringTest() {
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,ICON,Color,STACK_LIMIT\n"
                                             "1,0,Money,Icon/Item/Money,0,0\n"
                                             "2001,2,Sword,Icon/Item/Sword,4,1\n"
                                             "7001,16,Ore,Icon/Item/Ore,1,999\n",
                                             true);
        // D1 yields item 7001 twice, with ranges 5 to 9 and 2 to 2, and item 1 with exactly 300.
        // The repeated id checks that the preview merges its rows.
        Game::DropMainStaticData::InitStaticData("ID,DropType,DropRefrence,Rate,Count,Min,Max\n"
                                                 "D1,Item,7001,1,1,5,9\nD1,Item,7001,1,1,2,2\nD1,Item,1,1,1,300,300\n",
                                                 true);
        Game::DropManagerStaticData::InitStaticData("ID,ShowItemsByDropTag,ShowItemsByItemTag\n", true);
        // The folders that own the widgets' answers, as the composition root installs them.
        Game::InstallItems(Game::ClientServices::Current());
        Game::InstallProgression(Game::ClientServices::Current());
        // The account folder's view of the client object's account model, as the account install sets it.
        Game::ClientServices::Current().Set<Game::AccountView>(std::make_shared<Game::AccountModelView>());
        control = Game::GameControl::Instance();
        control->AccountManager = std::make_unique<Game::AccountManager>();
        auto data = std::make_shared<Game::AccountData>();
        data->Info = std::make_shared<Game::AccountInfo>();
        // Level 12 lies between the requirements of 10 and 13 used by the lock test, so one lock
        // opens and the other does not.
        data->Info->Level = 12;
        data->Info->HeadPic = "h3";
        auto scene = std::make_shared<Game::SceneData>();
        // The only scene on record. A lock that asks for 1-4 finds no entry and stays closed.
        scene->SceneID = "1-3";
        scene->StarString = "100";
        data->Scenes.push_back(scene);
        control->AccountManager->AccountData = data;
        // Locks apply their state only once the game is ready, so without this the covers would
        // not follow the account.
        control->GameReady = true;
    }

    // Builds a lock with just a cover, without a button or reminder, and activates it after its
    // requirements are set.
    Game::UILockControl* MakeLock(int level, const std::string& stage) {
        auto* object = eng::ui::CreateUIObject("Feature", canvasObject);
        object->SetActive(false);
        auto* lock = object->AddComponent<Game::UILockControl>();
        lock->LockObject.Reset(eng::ui::CreateUIObject("Cover", object));
        lock->Level = level;
        lock->UnlockStage = stage;
        object->SetActive(true);
        return lock;
    }

    // Uses the real icon template rather than a hand-built object, so the icon's own references
    // are filled in. Returns null if the template does not load or the copy has no
    // ItemIconControl.
    Game::ItemIconControl* MakeIcon(eng::GameObject* parent) {
        const auto source = Game::UiAssetLoader::LoadTemplate("UI/Item/ItemIconControl");
        eng::GameObject* copy = source ? Game::UiAssetLoader::InstantiateObject(*source, parent) : nullptr;
        return copy ? copy->GetComponent<Game::ItemIconControl>() : nullptr;
    }

    Game::GameControl* control = nullptr;
};

TEST_F(WidgetWiringTest, ALockSeesTheAccountLevelAndTheScenePassesOfTheAccountModel) {
    Game::UILockControl* open = MakeLock(10, "1-3");
    // Fails on the level alone, as 12 is below 13 and no stage is required; the next lock meets
    // its level and fails on the stage alone.
    Game::UILockControl* byLevel = MakeLock(13, "");
    Game::UILockControl* byStage = MakeLock(1, "1-4");
    Step(2);
    EXPECT_FALSE(open->LockObject->activeSelf());
    EXPECT_TRUE(byLevel->LockObject->activeSelf());
    EXPECT_TRUE(byStage->LockObject->activeSelf());
    EXPECT_EQ(Game::ClientServices::Current().Get<Game::AccountView>().HeadPic(), std::optional<std::string>("h3"));
    // No frame is stepped after this change, so IsOpen has to compare the live level of 13 with
    // the requirement and cannot return a state kept from the last update.
    control->AccountManager->AccountData->Info->Level = 13;
    EXPECT_TRUE(byLevel->IsOpen()); // read at call time
}

TEST_F(WidgetWiringTest, WithoutAnAccountTheServicesReportNone) {
    // Drops only the data and keeps the manager, the state of a client with no account loaded.
    // Level and picture then report no value, and a stage that had been passed counts as not
    // passed.
    control->AccountManager->AccountData.reset();
    auto& current = Game::ClientServices::Current();
    EXPECT_EQ(current.Get<Game::AccountView>().Level(), std::nullopt);
    EXPECT_EQ(current.Get<Game::AccountView>().HeadPic(), std::nullopt);
    EXPECT_FALSE(current.Get<Game::SceneLookup>().Passed("1-3"));
}

TEST_F(WidgetWiringTest, ARewardRowShowsTheDropPreviewInItsItemList) {
    auto* row = eng::ui::CreateUIObject("Reward", canvasObject)->AddComponent<Game::RewardUIItem>();
    auto* listObject = eng::ui::CreateUIObject("List", &row->gameObject());
    listObject->SetActive(false);
    // Tall enough for eight cells of 100, so both rewards can have a live cell at once and
    // CellFor(0) needs no scrolling.
    eng::ui::RectTransform::Of(*listObject).sizeDelta = {120, 800};
    auto* content = eng::ui::CreateUIObject("Content", listObject);
    listObject->AddComponent<eng::ui::ScrollRect>()->content.Reset(&eng::ui::RectTransform::Of(*content));
    auto* recycling = listObject->AddComponent<eng::ui::RecyclingList>();
    recycling->cellSize = {100, 100};
    // Creates cells under the parent the list passes in; the list asks for them when it needs
    // them, not here.
    recycling->cellFactory = [this](eng::GameObject& parent) { return &MakeIcon(&parent)->gameObject(); };
    auto* list = listObject->AddComponent<Game::ItemListUIControl>();
    list->LoopScrollRect.Reset(recycling);
    listObject->SetActive(true);
    // With a list assigned, the row hands its rewards to it; no main icon or side slots are set in
    // this test.
    row->RewardItemsControl.Reset(listObject);

    row->SetData("D1");
    // The lower bounds are added up: 5 from the first row and 2 from the second give 7 for item
    // 7001. DropItems is keyed by text, so "1" comes first here, although the list shows it last.
    EXPECT_EQ(row->DropItems, (std::map<std::string, int>{{"1", 300}, {"7001", 7}}));
    Step(2);
    ASSERT_EQ(list->Items().size(), 2u);
    EXPECT_EQ(list->Items()[0]->StaticID(), "7001"); // the item list's order: point currencies last
    auto* icon = recycling->CellFor(0)->GetComponent<Game::ItemIconControl>();
    EXPECT_EQ(icon->Count->text, "7");
}

TEST_F(WidgetWiringTest, AGridBindsItemIconsInTheRowOrderOfItsRowControl) {
    auto* gridObject = eng::ui::CreateUIObject("Grid", canvasObject);
    gridObject->SetActive(false);
    eng::ui::RectTransform::Of(*gridObject).sizeDelta = {450, 300};
    auto* content = eng::ui::CreateUIObject("Content", gridObject);
    gridObject->AddComponent<eng::ui::ScrollRect>()->content.Reset(&eng::ui::RectTransform::Of(*content));
    auto* recycling = gridObject->AddComponent<eng::ui::RecyclingList>();
    recycling->cellSize = {450, 110};
    recycling->cellFactory = [this](eng::GameObject& parent) {
        auto* rowObject = eng::ui::CreateUIObject("Row", &parent);
        // Nested one level down, so only the row control (not the plain child list) finds them.
        auto* holder = eng::ui::CreateUIObject("Holder", rowObject);
        // B is created before A on purpose. The checks below expect the first item in A, so the
        // row control's own order must decide and not the order of creation.
        for (const char* name : {"B", "A"})
            MakeIcon(holder)->gameObject().SetName(name);
        // Added after the icons exist, so the row control can find them below the holder as soon
        // as it starts.
        rowObject->AddComponent<Game::ItemsRowControl>();
        return rowObject;
    };
    auto* grid = gridObject->AddComponent<Game::ItemGridListUIControl>();
    grid->LoopScrollRect.Reset(recycling);
    // Two columns put both items into one row, which is why cell 0 is the only one examined.
    grid->ColumnCount = 2;
    auto sword = std::make_shared<Game::ItemData>();
    sword->_StaticID = "2001";
    auto ore = std::make_shared<Game::ItemData>();
    ore->_StaticID = "7001";
    // Set while the grid is still inactive, so the items must be kept and bound once it is
    // activated.
    grid->SetItems(std::vector<std::shared_ptr<Game::ItemData>>{sword, ore});
    gridObject->SetActive(true);
    Step(2);
    eng::GameObject* cell = recycling->CellFor(0);
    ASSERT_NE(cell, nullptr);
    auto* first = cell->Find("Holder/A")->GetComponent<Game::ItemIconControl>();
    auto* second = cell->Find("Holder/B")->GetComponent<Game::ItemIconControl>();
    // Stops here if nothing was bound, because the next line dereferences the item.
    ASSERT_TRUE(first->ItemData());
    EXPECT_EQ(first->ItemData()->StaticID(), "2001");
    EXPECT_EQ(second->ItemData()->StaticID(), "7001");
}

} // namespace widget_test
