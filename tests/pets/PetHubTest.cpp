/*
 * Drives the pet hub screen, its story entries and the affection level-up popup through real
 * templates, stepping frames by hand. The hub tests switch between info, dispatch and forging
 * modes and look at which hosted panel is active. Panels arrive through callbacks, the info panel
 * on a later frame, so tests step until it is registered before they judge it. The story tests
 * build on the hub fixture and its pet, while the popup tests have a fixture of their own with the
 * stage control installed. Many checks first put a widget into the opposite or a marked state, so
 * that an update that never happens is noticed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PetsServerTest.h"
#include "account/data/AccountData.h"
#include "core/model/GameControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/core/GameObject.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "lobby/ui/LobbyToolBar.h"
#include "pets/data/PetData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "pets/ui/PetFeelLevelUp.h"
#include "pets/ui/PetInfoUIControl.h"
#include "pets/ui/PetQuestUIControl.h"
#include "pets/ui/PetStoryObject.h"
#include "pets/ui/PetUIControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "stage/LoadLevelInfo.h"
#include "support/client/FakePetViewer.h"
#include "support/client/ScreenScene.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::PetInfoUIControl;
using Game::PetQuestUIControl;
using Game::PetUIControl;
using Mode = PetUIControl::eMainMode;

// The known account with its own pets P2001 (affection level 4) and P2002, the hub from its template (shown) and a
// dispatch screen already in the registry. The pet info panel is not loaded yet: its template arrives on a later
// frame after the first request.
class PetHubTest : public gc_test::PetsServerTest {
protected:
    PetHubTest() : scene(account.get()) {}
    void SetUp() override {
        PetsServerTest::SetUp();
        // This is static and outlives a test, so a pet chosen by an earlier test would otherwise
        // carry over.
        PetInfoUIControl::_sNowPetID.clear();
        viewer = gc_test::InstallFakePetViewer();
        // Drops the pets the account came with, so that the two added below are the only ones;
        // null entries stay in the list.
        std::erase_if(Owned(), [](const ItemPtr& item) { return item && item->PetData; });
        cat = Pet("2001", "P2001", 4);
        Pet("2102", "P2002", 1);

        eng::GameObject* questObject = eng::GameObject::Create("PetQuestPanel");
        questObject->SetParent(scene.canvasObject, false);
        quest = questObject->AddComponent<PetQuestUIControl>();
        // Registered by hand, so the hub finds the dispatch screen at once, without loading a
        // template.
        scene.main->AddPanel(PetQuestUIControl::Name, quest);

        // A separate flag tells "answered with null" from "not answered yet"; waiting on hub alone
        // would blur the two.
        bool got = false;
        PetUIControl::GetPanel([&](PetUIControl* p) {
            hub = p;
            got = true;
        });
        ASSERT_TRUE(StepUntil([&] { return got; }));
        ASSERT_NE(hub, nullptr);
        hub->gameObject().SetActive(true);
        hub->onChangePet = [this](const std::string& id) { changed.push_back(id); };
        Step();
    }

    ItemPtr Pet(const std::string& itemId, const std::string& petId, int feelLevel) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u-" + itemId;
        item->_StaticID = itemId;
        item->PetData = std::make_shared<Game::PetData>();
        item->PetData->PetID = petId;
        item->PetData->FeelLevel = feelLevel;
        Owned().push_back(item);
        // The item was pushed straight into the list, so the map is set up again afterwards to
        // include it.
        Items().InitItemsMap();
        return item;
    }
    // Only looks in the registry and never requests a load, so tests can use it to show that the
    // panel has not arrived. The cast also gives null for a panel of another type.
    PetInfoUIControl* Info() const {
        auto* found = scene.main->FindPanel(PetInfoUIControl::Name);
        return dynamic_cast<PetInfoUIControl*>(found);
    }
    // Steps until the info panel has arrived in the registry.
    PetInfoUIControl* AwaitInfo() {
        // The result of the wait is not used: on a timeout Info() is still null, which callers
        // assert on.
        StepUntil([&] { return Info() != nullptr; });
        return Info();
    }
    // Requires the hub to be the direct parent; a null panel counts as not hosted.
    bool Hosted(const eng::Component* panel) const {
        return panel && panel->gameObject().parent() == &hub->gameObject();
    }
    // Reads the panel's own flag, not that of its parents. Null gives false, so a test expecting
    // false has to know that the panel exists.
    static bool Active(const eng::Component* panel) { return panel && panel->gameObject().activeSelf(); }

    // The hub with the pet P2001 shown in its info panel.
    PetInfoUIControl* ShowCat() {
        // Asking for the pet's data is what requests the panel. One more frame runs after its
        // arrival so that the hub can finish placing it.
        hub->SetPetInfoData("P2001");
        PetInfoUIControl* info = AwaitInfo();
        Step();
        return info;
    }

    gc_test::ScreenScene scene;
    std::shared_ptr<gc_test::FakePetViewer> viewer;
    PetUIControl* hub = nullptr;
    PetQuestUIControl* quest = nullptr;
    ItemPtr cat;
    std::vector<std::string> changed;
};

// --- Modes ----------------------------------------------------------------------------------------------------

TEST_F(PetHubTest, ShowPanelPushesTheHubOnTheLobbyHistoryHidingThePreviousPanel) {
    auto* bar = eng::GameObject::Create("LobbyToolBar")->AddComponent<Game::LobbyToolBar>();
    eng::GameObject* previous = eng::GameObject::Create("Previous");
    bar->ShowPanel(previous, true);
    // SetUp leaves the hub shown, so it is hidden first; otherwise the check that ShowPanel
    // activates it would prove nothing.
    hub->gameObject().SetActive(false);
    PetUIControl* shown = nullptr;
    PetUIControl::ShowPanel([&](PetUIControl* p) { shown = p; });
    ASSERT_TRUE(StepUntil([&] { return shown != nullptr; }));
    EXPECT_EQ(shown, hub);
    EXPECT_TRUE(hub->gameObject().activeSelf());
    EXPECT_FALSE(previous->activeSelf());
    ASSERT_FALSE(bar->HistoryPanels().empty());
    EXPECT_EQ(bar->HistoryPanels().back().Get(), &hub->gameObject());
    EXPECT_EQ(hub->_MainMode, Mode::Info) << "nothing runs when the hub is shown";
    // Showing the hub must not request the info panel either.
    EXPECT_EQ(Info(), nullptr);
}

TEST_F(PetHubTest, ThePetInfoDataShowsThePetInsideTheHubInInfoModeAndReportsPetChanges) {
    // Starting in dispatch mode makes the return to info mode visible.
    hub->OnDispatch(true);
    ASSERT_TRUE(Active(quest));
    PetInfoUIControl* info = ShowCat();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(hub->_MainMode, Mode::Info);
    EXPECT_FALSE(Active(quest)) << "the dispatch screen was shown, so it is hidden";
    EXPECT_TRUE(Hosted(info));
    EXPECT_TRUE(Active(info));
    ASSERT_NE(info->_NowPetItem, nullptr);
    EXPECT_EQ(info->_NowPetItem->PetID(), "P2001");
    EXPECT_EQ(info->_NowMode, PetInfoUIControl::eSubMode::Info);

    ASSERT_TRUE(info->onPetChange);
    // Calls the callback the hub placed on the panel; the ID must travel on to the hub's own
    // onChangePet, which the fixture records.
    info->onPetChange("P2002");
    EXPECT_EQ(changed, std::vector<std::string>{"P2002"});
}

TEST_F(PetHubTest, DispatchSwapsTheInfoPanelForTheDispatchScreenAndInfoSwapsBack) {
    PetInfoUIControl* info = ShowCat();
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(Active(quest));

    // A toggle handler is called with false when its toggle goes off, and that must not change the
    // mode.
    hub->OnDispatch(false);
    EXPECT_EQ(hub->_MainMode, Mode::Info) << "turning a toggle off does nothing";
    EXPECT_TRUE(Active(info));

    hub->OnDispatch(true);
    EXPECT_EQ(hub->_MainMode, Mode::Dispatch);
    EXPECT_FALSE(Active(info));
    EXPECT_TRUE(Hosted(quest));
    EXPECT_TRUE(Active(quest));

    hub->OnPetInfo(true);
    EXPECT_EQ(hub->_MainMode, Mode::Info);
    EXPECT_TRUE(Active(info));
    EXPECT_FALSE(Active(quest));
}

// PetHubTest is already a gtest fixture, so only the parameter interface is added here.
class PetHubForgingTest : public PetHubTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(PetHubForgingTest, ForgingChangesNothingThatIsShown) {
    PetInfoUIControl* info = ShowCat();
    ASSERT_NE(info, nullptr);
    if (GetParam() == Mode::Dispatch) hub->OnDispatch(true);
    const bool infoShown = Active(info);
    const bool questShown = Active(quest);
    // Exactly one of the two panels must be shown beforehand, so that the comparison below covers
    // both a visible and a hidden one.
    ASSERT_NE(infoShown, questShown);

    hub->OnForging(true);
    // Two frames give a delayed change the chance to show itself.
    Step(2);
    EXPECT_EQ(hub->_MainMode, Mode::Forging);
    EXPECT_EQ(Active(info), infoShown);
    EXPECT_EQ(Active(quest), questShown);
    EXPECT_TRUE(Hosted(info));
}

INSTANTIATE_TEST_SUITE_P(From, PetHubForgingTest, ::testing::Values(Mode::Info, Mode::Dispatch),
                         [](const auto& p) { return p.param == Mode::Info ? "Info" : "Dispatch"; });

TEST_F(PetHubTest, AnInfoPanelArrivingAfterTheModeChangedFollowsTheCurrentMode) {
    hub->OnPetInfo(true);
    ASSERT_EQ(Info(), nullptr) << "the info panel's template loads on a later frame";
    // The mode changes while the request from OnPetInfo is still pending.
    hub->OnDispatch(true);
    EXPECT_TRUE(Active(quest));

    PetInfoUIControl* info = AwaitInfo();
    ASSERT_NE(info, nullptr);
    Step();
    EXPECT_TRUE(Hosted(info));
    // On arrival the current mode decides, not the one in force when the panel was requested.
    // Otherwise both panels would be visible together.
    EXPECT_FALSE(Active(info)) << "it arrived in dispatch mode";
    EXPECT_TRUE(Active(quest));
    EXPECT_EQ(hub->_MainMode, Mode::Dispatch);
}

// --- Story entries --------------------------------------------------------------------------------------------

class PetStoryTest : public PetHubTest {
protected:
    // Adds one story scene, PS5, that belongs to P2001 and asks for affection level 5, one above
    // the level the base fixture gives the pet. Scene records are cleared, so a story has stars
    // only when a test calls Record.
    void SetUp() override {
        PetHubTest::SetUp();
        gc_test::ScreenScene::UseTexts("UI_Pet_FeelLvLookStory@Lv.{0}\nUI_Scene_Name_PS5@Tale\n");
        Game::SceneStaticData::InitStaticData("ID,Name,SceneType,LevelName,PetID,PetLevel\n"
                                              "PS5,UI_Scene_Name_PS5,7,S1_0,P2001,5\n",
                                              true);
        storyScene = Game::SceneStaticData::GetStaticData("PS5");
        eng::GameObject* made =
            Game::UiAssetLoader::InstantiateUnder(Game::PetStoryObject::TemplatePath, scene.canvasObject);
        entry = made ? made->GetComponent<Game::PetStoryObject>() : nullptr;
        ASSERT_NE(entry, nullptr);
        entry->onClick = [this](const std::shared_ptr<Game::SceneStaticData>& row) {
            // A click with a null row is recorded as "none", which keeps it apart from no click at
            // all.
            clicked.push_back(row ? row->ID : "none");
        };
        account->AccountData->Scenes.clear();
    }
    void Record(const std::string& stars) {
        auto record = std::make_shared<Game::SceneData>();
        record->SceneID = "PS5";
        record->StarString = stars;
        account->AccountData->Scenes.push_back(record);
    }

    std::shared_ptr<Game::SceneStaticData> storyScene;
    Game::PetStoryObject* entry = nullptr;
    std::vector<std::string> clicked;
};

struct LockCase {
    const char* name;
    int feelLevel;
    bool disabled;
    bool locked;
};

class PetStoryLockTest : public PetStoryTest, public ::testing::WithParamInterface<LockCase> {};

// An entry is locked when it is disabled or the pet's level is below 5: level 4 locks, 5 does not,
// and 9 locks only because of the disabled flag.
TEST_P(PetStoryLockTest, AnEntryAboveThePetsAffectionIsLockedAndDeaf) {
    ASSERT_NE(storyScene, nullptr);
    cat->PetData->FeelLevel = GetParam().feelLevel;
    // A marker text: a disabled entry must leave it alone, while an entry locked only by level
    // still gets its name, "Tale".
    entry->Name->text = "before";
    entry->SetData(cat, storyScene, GetParam().disabled);
    // The number is the scene's required level, so it stays 5 whatever the pet's own level is.
    EXPECT_EQ(entry->LimitLevel->text, "Lv.5");
    EXPECT_EQ(entry->Hide->activeSelf(), GetParam().locked);
    EXPECT_EQ(entry->Look->activeSelf(), !GetParam().locked);
    EXPECT_EQ(entry->Name->text, GetParam().disabled ? "before" : "Tale");

    // The click is always made; a locked entry must swallow it instead of calling onClick.
    entry->OnClick();
    EXPECT_EQ(clicked, GetParam().locked ? std::vector<std::string>{} : std::vector<std::string>{"PS5"});
}

INSTANTIATE_TEST_SUITE_P(Levels, PetStoryLockTest,
                         ::testing::Values(LockCase{"BelowTheLevel", 4, false, true},
                                           LockCase{"AtTheLevel", 5, false, false},
                                           LockCase{"AboveTheLevel", 6, false, false},
                                           LockCase{"DisabledAboveTheLevel", 9, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

struct ClearCase {
    const char* name;
    const char* stars; // null: no record of the scene
    bool cleared;
};

class PetStoryClearTest : public PetStoryTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(PetStoryClearTest, OnlyAllThreeStarsMarkTheStoryCleared) {
    ASSERT_NE(storyScene, nullptr);
    // Meets the required level, so the lock plays no part in this test.
    cat->PetData->FeelLevel = 5;
    // Starts from the opposite of the expected state, so SetData has to write the flag in both
    // directions.
    entry->IsClear->SetActive(!GetParam().cleared);
    if (GetParam().stars) Record(GetParam().stars);
    entry->SetData(cat, storyScene, false);
    EXPECT_EQ(entry->IsClear->activeSelf(), GetParam().cleared);
}

// "110" shows that two stars are not enough, and the null case that a missing record is handled as
// not cleared.
INSTANTIATE_TEST_SUITE_P(Stars, PetStoryClearTest,
                         ::testing::Values(ClearCase{"ThreeStars", "111", true}, ClearCase{"TwoStars", "110", false},
                                           ClearCase{"NoRecord", nullptr, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- The affection level-up popup -----------------------------------------------------------------------------

// The popup from its template on the main canvas, with the client object's stage control; P2001 shows the shipped
// big picture "PetCat", P2009 one that is missing; P2007 has a show row but no pet row.
class PetFeelLevelUpTest : public gc_test::ScreenTest {
protected:
    // A constructor cannot use gtest's fatal assertions, so a template that fails to load leaves
    // popup null and each test asserts on it first.
    PetFeelLevelUpTest() {
        // The story is left as the running load through the shipped stage entry.
        Game::StageControl::Install(services);
        Game::PetStaticData::InitStaticData("ID\nP2001\nP2009\n", true);
        Game::PetShowStaticData::InitStaticData("ID,TwoDImageNames\nP2001,PetCat\nP2009,NoSuchPicture\n"
                                                "P2007,PetCat\n",
                                                true);
        game = Game::GameControl::Instance();
        eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(Game::PetFeelLevelUp::Name, canvasObject);
        popup = made ? made->GetComponent<Game::PetFeelLevelUp>() : nullptr;
    }
    Game::StageControl* Stage() const { return game ? game->StageControl() : nullptr; }

    Game::GameControl* game = nullptr;
    Game::PetFeelLevelUp* popup = nullptr;
};

struct PictureCase {
    const char* name;
    const char* petId;
    bool shown;
};

class PetFeelPictureTest : public PetFeelLevelUpTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PetFeelPictureTest, ThePetsBigPictureShowsOnceLoaded) {
    ASSERT_NE(popup, nullptr);
    popup->PetStaticID = GetParam().petId;
    // Shown beforehand, so that the hiding by Refresh can be observed.
    popup->PetImage->gameObject().SetActive(true);
    popup->Refresh(true);
    EXPECT_TRUE(popup->IsLobby);
    EXPECT_FALSE(popup->PetImage->gameObject().activeSelf()) << "hidden while the picture loads";
    // Gives the load ten frames to finish. For P2009 the image must still be hidden after them.
    Step(10);
    EXPECT_EQ(popup->PetImage->gameObject().activeSelf(), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(popup->PetImage->sprite, "PetCat") << "the picture loaded from Icon/PetBig/";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PetFeelPictureTest,
                         ::testing::Values(PictureCase{"Shipped", "P2001", true},
                                           PictureCase{"Missing", "P2009", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// P9999 has no show row, so there is no picture to wait for and Refresh must not hide the image,
// unlike in the picture tests above. The steps would reveal a late change.
TEST_F(PetFeelLevelUpTest, APetWithoutAShowRowLeavesTheImageAlone) {
    ASSERT_NE(popup, nullptr);
    popup->PetStaticID = "P9999";
    popup->PetImage->gameObject().SetActive(true);
    popup->Refresh(false);
    Step(3);
    EXPECT_TRUE(popup->PetImage->gameObject().activeSelf());
}

struct StoryCase {
    const char* name;
    const char* petId;
    bool recorded;
};

class PetFeelStoryTest : public PetFeelLevelUpTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(PetFeelStoryTest, TheButtonMakesTheStoryTheNextLevelRecordOfAKnownPetAndCloses) {
    ASSERT_NE(popup, nullptr);
    Game::StageControl* stage = Stage();
    ASSERT_NE(stage, nullptr);
    // A known starting record; the comparisons below are by pointer, so they tell whether it was
    // replaced or kept.
    const auto before = std::make_shared<Game::LoadLevelInfo>("lobby", true);
    stage->CurrentLevelInfo = before;
    popup->PetStaticID = GetParam().petId;
    popup->PetStorySceneID = "PS5";

    // Goes through the button's event, so the popup's hookup to the button is tested as well.
    popup->OKButton->onClick.Invoke();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    ASSERT_NE(stage->CurrentLevelInfo, nullptr);
    if (GetParam().recorded) {
        EXPECT_NE(stage->CurrentLevelInfo, before);
        EXPECT_EQ(stage->CurrentLevelInfo->LevelName, "PS5");
        // The function string is "PetStory-" followed by the scene ID, here PS5.
        EXPECT_EQ(stage->OpenUIFunction(), "PetStory-PS5");
    } else {
        // Without a pet row the popup still closes, but the earlier record stays and no function
        // is set.
        EXPECT_EQ(stage->CurrentLevelInfo, before);
        EXPECT_EQ(stage->OpenUIFunction(), "");
    }
}

// P2007 has a show row but no pet row, so it is the pet table that decides whether a pet is known.
INSTANTIATE_TEST_SUITE_P(Pets, PetFeelStoryTest,
                         ::testing::Values(StoryCase{"KnownPet", "P2001", true}, StoryCase{"NoPetRow", "P2007", false}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
