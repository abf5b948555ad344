/*
 * Checks the pet screen of a signed-in test account: the head-touch counter, ownership display,
 * summoning, the upgrade mark, the switch between 2D and 3D, and the pet list with its sort ranks.
 * The shared fixture clears the demo pets and fragments, and each test then gives what it needs
 * before it calls SetData or Init, because those calls read the inventory. Most display checks
 * read the panel's widgets directly, while model loading and server replies are waited for by
 * stepping the engine. Parameterised cases hold the expected texts and numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PetsServerTest.h"
#include "account/data/AccountInfo.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/TimeHelper.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "lobby/ui/LobbyControl.h"
#include "pets/data/PetData.h"
#include "pets/ui/PetSelectUIControl.h"
#include "pets/ui/widgets/PetSelectListControl.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "roles/ui/widgets/RoleSettingItem.h"
#include "support/client/FakeItemScreens.h"
#include "support/client/FakePetViewer.h"
#include "support/client/ScreenScene.h"

namespace pet_screen_test {

using Game::PetSelectUIControl;
using ItemPtr = std::shared_ptr<Game::ItemData>;
using Ids = std::vector<std::string>;

// The known account with the pet screen from its template, shown, over a stand-in pet viewer; the pets and the
// demo pets' fragments (2501 of P2001, 2512 of P2002, 2513 of P2003) taken out of the client's inventory, so that
// each test owns what it gives. P2003 (item 2103, the rarest) starts at class 1 and needs 40 fragments.
class PetScreenTest : public gc_test::PetsServerTest {
protected:
    PetScreenTest() : scene(account.get()) {}
    void SetUp() override {
        PetsServerTest::SetUp();
        viewer = gc_test::InstallFakePetViewer();
        // Null entries are kept, since the test for an item comes first and guards the reads
        // behind it.
        std::erase_if(Owned(), [](const ItemPtr& item) {
            return item && (item->PetData || item->StaticID() == "2501" || item->StaticID() == "2512" ||
                            item->StaticID() == "2513");
        });
        // The list was edited directly above, so the manager's map has to be built again to match
        // what is left.
        Items().InitItemsMap();
        panel = GetPanelShown<PetSelectUIControl>();
        ASSERT_NE(panel, nullptr);
        // Tests compare whole strings against these texts: the counter's MAX, the box text
        // Msg|short, and Bird joined, where {0} is filled with the pet's name.
        gc_test::ScreenScene::UseTexts("UI_MAX@MAX\nUI_MsgBox_Msg@Msg\nUI_MsgBox_ItemNotEnough@short\n"
                                       "UI_Role_SummonOK@{0} joined\nUI_Pet_Name_P2003@Bird\n");
    }

    void OwnPet(const std::string& itemId, const std::string& petId, int petClass) {
        OwnOnClient(itemId, 1, petId, petClass);
    }
    void OwnStack(const std::string& itemId, int count) { OwnOnClient(itemId, count); }
    // The lit stars of the star row.
    int LitStars() const {
        // A star counts when its object is active and its override sprite is the lit icon. An
        // active star with another sprite is an empty place in the row and adds nothing.
        int lit = 0;
        for (const auto& star : panel->IconStarControl->DisableStarList)
            lit += star->gameObject().activeSelf() &&
                   star->overrideSprite == Game::MiscSetting::Instance().GetStarIcon(true);
        return lit;
    }
    // The list's live cells in row order, by pet id, with the marks asked for.
    Ids Rows() const {
        Ids out;
        for (auto* cell : panel->PetSelectListControl->LoopScrollRect->ActiveCells())
            out.push_back(cell->name());
        return out;
    }
    // Reads the Remove mark when asked for it, otherwise the Select mark. A cell that lacks the
    // mark object is treated like one whose mark is hidden, and names come out in the same order
    // as in Rows.
    Ids Marked(bool remove) const {
        Ids out;
        for (auto* cell : panel->PetSelectListControl->LoopScrollRect->ActiveCells()) {
            auto* item = cell->GetComponent<Game::RoleSettingItem>();
            eng::GameObject* mark = remove ? item->Remove.Get() : item->Select.Get();
            if (mark && mark->activeSelf()) out.push_back(cell->name());
        }
        return out;
    }
    // Both parts are needed: the flag that allows touches and a handler to receive a successful
    // one.
    bool Touchable() const { return panel->PetPuppet->IsCanTouch && panel->PetPuppet->OnTouchHeadSuccess != nullptr; }

    // Declared ahead of the scene, so it is built before it and destroyed after it. The stored
    // settings scope therefore spans the scene's whole life.
    eng::StoredSettings::Scope stored;
    gc_test::ScreenScene scene;
    std::shared_ptr<gc_test::FakePetViewer> viewer;
    PetSelectUIControl* panel = nullptr;
};

// --- The head-touch counter -------------------------------------------------------------------------------------

struct CounterCase {
    const char* name;
    int touches;
    double secondsToNext; // the regeneration period is 600 s
    int sprites;          // 0: the template's six
    const char* time;
    const char* sprite;
    bool remind;
};

class PetTouchCounterTest : public PetScreenTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(PetTouchCounterTest, TheCounterShowsTheCountsPictureAndTheTimeToTheNextTouch) {
    const CounterCase& c = GetParam();
    // Cutting the list to 3 leaves indexes 0 to 2, so a count of 5 has no picture of its own and
    // the last one, TouchCount2, is expected.
    if (c.sprites > 0) panel->CountImage.resize(static_cast<std::size_t>(c.sprites));
    Info().TouchHead = c.touches;
    // Places the last touch so that the 600 s period ends secondsToNext from now. For 299.5 it
    // lies 300.5 s in the past, and the remaining time reads 04:59 because the fraction is
    // dropped.
    Info().LastTouchHeadTime = Game::TimeHelper::NowTime().AddSeconds(c.secondsToNext - 600);
    eng::log::Capture log;
    // Several frames, so that a message logged on each refresh would be counted more than once
    // below.
    Step(3);
    EXPECT_EQ(panel->TouchHeadTime->text, c.time);
    EXPECT_EQ(panel->TouchHeadCount->sprite, c.sprite);
    EXPECT_EQ(panel->TouchHeadRemind->activeSelf(), c.remind);
    std::size_t shortLogs = 0;
    for (const auto& entry : log.Entries())
        shortLogs += entry.message.find("CountImage") != std::string::npos;
    EXPECT_EQ(shortLogs, c.sprites > 0 ? 1u : 0u) << "a short sprite list is logged once";
}

// At 5 touches the text is MAX and the reminder shows; at 4 the countdown runs and the reminder is
// off. The 61 s case leaves room for the frames stepped, since anything from 60 up to 61 reads
// 01:00.
INSTANTIATE_TEST_SUITE_P(
    Counts, PetTouchCounterTest,
    ::testing::Values(CounterCase{"AtTheCheckShowsMax", 5, 600, 0, "MAX", "UI/Pet/TouchCount5", true},
                      CounterCase{"OneLessCountsDown", 4, 299.5, 0, "04:59", "UI/Pet/TouchCount4", false},
                      CounterCase{"NoneLeft", 0, 61, 0, "01:00", "UI/Pet/TouchCount0", false},
                      CounterCase{"AShortSpriteListShowsItsLast", 5, 600, 3, "MAX", "UI/Pet/TouchCount2", true}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Showing a pet ----------------------------------------------------------------------------------------------

struct ShownCase {
    const char* name;
    const char* petId;
    const char* ownItem; // empty: not owned
    int petClass;
    const char* fragmentItem;
    int fragments;
    const char* fragmentText;
    float fill;
    int stars;
    bool summon;
};

class PetShownTest : public PetScreenTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(PetShownTest, FragmentsStarsAndTheSummonButtonFollowOwnership) {
    const ShownCase& c = GetParam();
    // An empty item id stands for a pet that is not owned, and then no pet item is added.
    const bool owned = *c.ownItem != '\0';
    if (owned) OwnPet(c.ownItem, c.petId, c.petClass);
    if (c.fragments > 0) OwnStack(c.fragmentItem, c.fragments);
    // The texts, bar, stars and buttons are checked with no frame stepped after this call, so
    // SetData has to fill them at once. The model alone may come later.
    panel->SetData(c.petId);
    EXPECT_EQ(panel->FragmentCountText->text, c.fragmentText);
    EXPECT_NEAR(panel->FragmentBar->fillAmount(), c.fill, 1e-4f);
    EXPECT_EQ(LitStars(), c.stars);
    EXPECT_EQ(panel->SummonButton->activeSelf(), c.summon);
    EXPECT_EQ(panel->UnSummonObject->activeSelf(), !owned);
    for (const auto& button : panel->HideButtons)
        EXPECT_EQ(button->activeSelf(), owned) << button->name();
    // The model arrives over later frames. One further frame is stepped before the touch state is
    // read, so that the screen can react to the model.
    ASSERT_TRUE(StepUntil([&] { return viewer->HasModel(); }));
    Step();
    EXPECT_EQ(Touchable(), owned) << "only an owned pet takes head touches";
}

// The bar is owned over needed: 30/40 gives 0.75 and 5/20 gives 0.25. At the last class nothing
// more is needed, so 0/0 has no ratio and a full bar is expected instead. For an unowned pet the
// need is the summoning cost, for an owned one that of its class row.
INSTANTIATE_TEST_SUITE_P(
    Pets, PetShownTest,
    ::testing::Values(
        ShownCase{"UnownedWithEnoughFragmentsCanBeSummoned", "P2003", "", 0, "2513", 40, "40/40", 1.0f, 2, true},
        ShownCase{"UnownedShortOfFragments", "P2003", "", 0, "2513", 30, "30/40", 0.75f, 2, false},
        ShownCase{"OwnedCountsTheClassRowsFragments", "P2001", "2001", 1, "2501", 5, "5/20", 0.25f, 2, false},
        ShownCase{"OwnedAtTheLastClassHasAFullBar", "P2001", "2001", 4, "2501", 0, "0/0", 1.0f, 5, false}),
    [](const auto& p) { return std::string(p.param.name); });

// --- Summoning --------------------------------------------------------------------------------------------------

TEST_F(PetScreenTest, SummoningFromEnoughFragmentsShowsTheNewPetWithAToastAndTheEffect) {
    // The summon is answered by the server, so the fragments come from Give and not from OwnStack,
    // which goes through OwnOnClient.
    Give("2513", 40);
    panel->SetData("P2003");
    ASSERT_TRUE(panel->SummonButton->activeSelf());
    panel->OnSummon();
    // This object shows for pets that are not owned, so its going inactive is the sign that the
    // reply has been applied. The checks after it rely on that.
    ASSERT_TRUE(WaitFor([&] { return !panel->UnSummonObject->activeSelf(); })) << "the reply shows the pet as owned";
    EXPECT_EQ(panel->_PetID, "P2003");
    EXPECT_FALSE(panel->SummonButton->activeSelf());
    EXPECT_EQ(LitStars(), 2) << "the class row's stars";
    Step();
    EXPECT_EQ(ToastTexts(), Ids{"Bird joined"});
    EXPECT_FALSE(Game::ConnectionUI::IsShow()) << "the overlay is down again";
    bool effect = false;
    // Matched by the start of the name, so a suffix such as (Clone) on the instance does not
    // matter.
    for (eng::GameObject* child : panel->PetPuppet->gameObject().Children())
        effect |= child->name().rfind("FX_UI_Pet_Summon", 0) == 0;
    EXPECT_TRUE(effect) << "the summon effect plays under the 2D pet";
    // Waits again because touches start once the new pet's model is there, which can be later than
    // the reply.
    ASSERT_TRUE(WaitFor([&] { return Touchable(); })) << "the new pet takes head touches";
}

TEST_F(PetScreenTest, SummoningShortOfFragmentsSaysSoAndSendsNothing) {
    // One fragment below the 40 that P2003 needs.
    Give("2513", 39);
    panel->SetData("P2003");
    // Called directly, although the button is hidden when fragments are short, so the handler's
    // own check is what gets tested.
    panel->OnSummon();
    Step();
    EXPECT_EQ(scene.BoxTexts(), Ids{"Msg|short"});
    EXPECT_TRUE(SentTo("PetHandler.SummonPet").empty());
}

// --- The upgrade mark -------------------------------------------------------------------------------------------

TEST_F(PetScreenTest, TheUpgradeMarkShowsTheEquipmentServicesAnswerForPetsEachTimeTheScreenShows) {
    // Replaces the equipment service for this test. The fake returns toEquip as its answer and
    // records the arguments of the calls it gets.
    auto equipment = std::make_shared<gc_test::FakeEquipmentScreens>();
    Game::ClientServices::Current().Set<Game::EquipmentScreens>(equipment);
    // Going true, false, true shows that the mark can come on, go off and come on again, which an
    // answer kept from the first showing could not do.
    for (const bool toEquip : {true, false, true}) {
        equipment->toEquip = toEquip;
        // Hiding and showing the object again is what makes the screen ask anew.
        panel->gameObject().SetActive(false);
        panel->gameObject().SetActive(true);
        EXPECT_EQ(panel->Remind_Upgrade->activeSelf(), toEquip);
    }
    // Three equal entries, one for each round of the loop: the fake went in after the panel was
    // first shown, so that showing is not counted.
    const std::vector<std::pair<std::string, bool>> pets(3, {"Pet", false});
    EXPECT_EQ(equipment->remindersAsked, pets) << "the pets' kind, without the summon check";
}

// --- 2D and 3D --------------------------------------------------------------------------------------------------

TEST_F(PetScreenTest, TheThreeDViewLeavesTheLobbyModelAloneWhileTheScreenIsHidden) {
    eng::GameObject* lobbyObject = eng::GameObject::Create("Lobby");
    auto* lobby = lobbyObject->AddComponent<Game::LobbyControl>();
    // The screen reaches the lobby through this instance, so the test stops here if another lobby
    // holds the place.
    ASSERT_EQ(Game::LobbyControl::Instance(), lobby);
    lobby->Init();
    Game::LobbyPet3DModelControl* pets = lobby->LobbyPet3DModelControl.Get();
    eng::GameObject* model = eng::GameObject::Create("PetCat_Awake");
    model->SetParent(pets->ModelParent.Get(), false);
    // Filling the map by hand gives the lobby its model for P2001 at once, so no load has to
    // finish before the target is checked.
    pets->_Pet3DModelMap["P2001"].Reset(model);
    OwnPet("2001", "P2001", 1);
    panel->SetData("P2001");
    panel->gameObject().SetActive(false);
    ASSERT_FALSE(pets->ModelParent->activeSelf()) << "hiding the screen hides the lobby's 3D pet";

    // Called while the screen is hidden. The screen's own widgets switch to the 3D layout, but the
    // lobby's model must stay hidden and have no target until the screen is shown.
    panel->On3DView();
    EXPECT_FALSE(panel->PetPuppet->gameObject().activeSelf());
    EXPECT_FALSE(panel->Pet3DButton->activeSelf());
    EXPECT_TRUE(panel->DragRotationControl->gameObject().activeSelf());
    EXPECT_FALSE(pets->ModelParent->activeSelf()) << "the 3D viewer is not touched";
    EXPECT_EQ(pets->TargetPetModel.Get(), nullptr);

    // Showing the screen applies the view chosen while it was hidden, which is when the lobby's
    // model becomes active and P2001 its target.
    panel->gameObject().SetActive(true);
    EXPECT_TRUE(pets->ModelParent->activeSelf()) << "shown again, the screen shows the pet in 3D";
    EXPECT_EQ(pets->TargetPetModel.Get(), model);
    panel->On2DView();
    EXPECT_FALSE(pets->ModelParent->activeSelf());
    EXPECT_TRUE(panel->PetPuppet->gameObject().activeSelf());
    EXPECT_TRUE(panel->Pet3DButton->activeSelf());
    EXPECT_FALSE(panel->DragRotationControl->gameObject().activeSelf());
}

// --- The pet list -----------------------------------------------------------------------------------------------

struct ListCase {
    const char* name;
    bool ownOnly;
    bool alwaysHideSelect;
    Ids rows;
    Ids selected;
    Ids removable;
};

class PetListRowsTest : public PetScreenTest, public ::testing::WithParamInterface<ListCase> {};

// P2001 (element 3) and P2002 (element 1) owned, P2003 summonable.
TEST_P(PetListRowsTest, RowsFollowThePetOrderAndMarkTheSelectedPet) {
    const ListCase& c = GetParam();
    OwnPet("2001", "P2001", 1);
    OwnPet("2102", "P2002", 1);
    OwnStack("2513", 40);
    Game::PetSelectListControl& list = *panel->PetSelectListControl;
    // The flags and the selection are set before Init, so the rows and their marks are built with
    // them.
    list.IsOnlyOwnPet = c.ownOnly;
    list.AlwaysHideSelect = c.alwaysHideSelect;
    list.SetSelect("P2001");
    list.Init();
    Step();
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(Marked(false), c.selected);
    EXPECT_EQ(Marked(true), c.removable);
    // Holds in the own-pets modes as well, where P2003 is not owned and has no row, so the default
    // does not come from the rows on show.
    EXPECT_EQ(list.DefaultPetID(), "P2003") << "the rarest pet row";
}

// P2003 leads the full list because its 40 fragments make it summonable. The remove mark appears
// in own-pets mode alone, on the selected pet, and stays when select marks are hidden.
INSTANTIATE_TEST_SUITE_P(
    Modes, PetListRowsTest,
    ::testing::Values(ListCase{"EveryPet", false, false, {"Pet_P2003", "Pet_P2001", "Pet_P2002"}, {"Pet_P2001"}, {}},
                      ListCase{"OwnPets", true, false, {"Pet_P2001", "Pet_P2002"}, {"Pet_P2001"}, {"Pet_P2001"}},
                      ListCase{"OwnPetsWithoutSelectMarks", true, true, {"Pet_P2001", "Pet_P2002"}, {}, {"Pet_P2001"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(PetScreenTest, TappingAnOwnPetsRowSelectsItAndShowsIt) {
    OwnPet("2001", "P2001", 1);
    OwnPet("2102", "P2002", 1);
    Game::PetSelectListControl& list = *panel->PetSelectListControl;
    list.IsOnlyOwnPet = true;
    panel->SetData("P2001");
    list.Init();
    Step();
    // Has to hold before the second cell is taken by index.
    ASSERT_EQ(Rows(), (Ids{"Pet_P2001", "Pet_P2002"}));
    auto* second = list.LoopScrollRect->ActiveCells()[1]->GetComponent<Game::RoleSettingItem>();
    second->OnClick();
    EXPECT_EQ(list.PetID(), "P2002");
    EXPECT_EQ(Marked(false), Ids{"Pet_P2002"});
    // The tap must reach the screen as well as the list, so the pet id is checked on both.
    EXPECT_EQ(panel->_PetID, "P2002") << "the screen shows the tapped pet";
}

struct RankCase {
    const char* name;
    const char* petId;
    bool owned;
    int fragments;
    int rank;
};

class PetSortRankTest : public PetScreenTest, public ::testing::WithParamInterface<RankCase> {};

// P2001 needs 30 fragments to summon and 20 at class 1.
TEST_P(PetSortRankTest, SummonableFirstThenOwnedReadyOwnedAndShort) {
    const RankCase& c = GetParam();
    if (c.owned) OwnPet("2001", "P2001", 1);
    if (c.fragments > 0) OwnStack("2501", c.fragments);
    // The rank is computed from the inventory and the tables alone, so no list needs to be built
    // first.
    EXPECT_EQ(Game::PetSelectListControl::GetPetSortRank(c.petId), c.rank);
}

// The pairs sit on either side of a limit: 30 fragments against 29 for an unowned pet, 20 against
// 19 for an owned one. Lower ranks come first, so the 999 of an id without a row puts it behind
// the rest.
INSTANTIATE_TEST_SUITE_P(Ranks, PetSortRankTest,
                         ::testing::Values(RankCase{"Summonable", "P2001", false, 30, 1},
                                           RankCase{"OwnedWithItsClassFragments", "P2001", true, 20, 2},
                                           RankCase{"OwnedShort", "P2001", true, 19, 3},
                                           RankCase{"UnownedShort", "P2001", false, 29, 4},
                                           RankCase{"NoPetRow", "P9999", false, 0, 999}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace pet_screen_test
