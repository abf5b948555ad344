/*
 * Runs the whole forging screen against a test server, from picking materials in the list to the
 * reward shown at the end. The screen keeps the picked gems and the cost, while the gem panel it
 * hosts shows them in slots and hands a tapped one back. OK leads through checks, a number panel
 * or confirmation box where needed, one request, and then the popup or messages. The chosen tab,
 * formula and pet or role are static, so they outlive a single showing of the screen. Opening
 * panels and getting answers takes frames, so the tests step until a result appears.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RunesServerTest.h"
#include "core/ClientServices.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/core/Engine.h"
#include "equipment/ui/EquipmentInfo.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/ui/PetRewardUIControl.h"
#include "runes/ui/GemUpgradePanel.h"
#include "runes/ui/PetForgingPanel.h"
#include "runes/ui/PetGemInputNumberPanel.h"
#include "social/ui/HeadPicPanel.h"
#include "support/client/FolderScreens.h"
#include "support/client/ScreenScene.h"

namespace {

using Game::PetForgingPanel;
using Tab = PetForgingPanel::eForgingType;

// The known account logged in (gems 3601 x6, 3602 x2, 3604 x1; 5000 money) and the forging screen opened through
// the registry on its gem tab.
class PetForgingPanelTest : public gc_test::RunesServerTest {
protected:
    PetForgingPanelTest() : scene(account.get()) {}
    // The order matters: the base logs the account in, then the links, screens and texts are
    // registered, and only then is the screen opened, since it may use them at once. Showing it is
    // asynchronous, so screen is null until the callback has run.
    void SetUp() override {
        RunesServerTest::SetUp();
        // The equipment view the screen hosts, as equipment's install sets it.
        Game::EquipmentInfo::InstallItemLinks(Game::ClientServices::Current());
        // The screens other folders open by key (the head picture's hand-off into this screen), as the installs
        // register them.
        gc_test::RegisterFolderScreens(Game::ClientServices::Current());
        gc_test::ScreenScene::UseTexts("UI_MakeMutipleEquip_Confirm@{0} of {1} and {2} money?\n"
                                       "UI_Skill_ErrMsg_MaterialError@no materials\nUI_MsgBox_Confirm@Confirm\n"
                                       "UI_Item_Name_7001@Ore\nUI_Item_Name_1901@Stone\n"
                                       "UI_MsgBox_GetReward@got {0} x{1}\nUI_MsgBox_CostItem@used {0} x{1}\n");
        PetForgingPanel::ShowPanel([this](PetForgingPanel* shown) { screen = shown; });
        ASSERT_TRUE(StepUntil([&] { return screen != nullptr; }));
        Step();
        gems = screen->GemUpgradePanel.Get();
        ASSERT_NE(gems, nullptr);
    }
    // The list's icon showing the stack of that unique id; null when it is not listed.
    Game::ItemIconControl* Cell(const std::string& uid) {
        // A frame passes first, so that a list changed by the last tap has been laid out again
        // before its cells are read.
        Step();
        for (eng::GameObject* cell : screen->LoopScrollRect->ActiveCells()) {
            auto* icon = cell->GetComponent<Game::ItemIconControl>();
            if (icon && icon->ItemData() && icon->ItemData()->UID() == uid) return icon;
        }
        return nullptr;
    }
    // Reads the screen's own list and not the cells, so rows scrolled out of view are counted too.
    std::vector<std::string> ListedIds() const {
        std::vector<std::string> out;
        for (const auto& item : screen->_ShowItems)
            out.push_back(item->StaticID());
        return out;
    }
    // A multiset, because the order in which the engine finds the messages is not part of what is
    // tested, while a repeated message is.
    static std::multiset<std::string> Toasts() {
        std::multiset<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.insert(toast->Message->text);
        return out;
    }
    int FilledSlots() const {
        int filled = 0;
        for (const auto& icon : gems->MaterialIconList)
            filled += icon->gameObject().activeSelf() ? 1 : 0;
        return filled;
    }
    // The cell is looked up again before each tap, so no icon pointer is kept across a frame. A
    // failed check leaves only this helper; the caller carries on and notices through its own
    // checks.
    void Pick(const std::string& uid, int times) {
        for (int i = 0; i < times; ++i) {
            Game::ItemIconControl* icon = Cell(uid);
            ASSERT_NE(icon, nullptr) << uid;
            screen->OnMaterialClick(icon);
        }
    }

    gc_test::ScreenScene scene;
    PetForgingPanel* screen = nullptr;
    Game::GemUpgradePanel* gems = nullptr;
};

// Each tap moves one gem from the stack's count to a slot, giving 2, 1, 0; the stack stays listed
// at 0, and a fourth tap has nothing to give. The cost is that of one upgrade and does not grow
// with the number of gems: three cost 200, not 600.
TEST_F(PetForgingPanelTest, AStackOfThreeGivesThreeMaterialsAndASlotTapGivesOneBack) {
    const std::string stack = Give("3501", 3);
    screen->OnBlue();
    ASSERT_NE(Cell(stack), nullptr) << "blue gems are listed on the blue tab";
    std::vector<std::string> counts;
    for (int i = 0; i < 4; ++i) {
        screen->OnMaterialClick(Cell(stack));
        counts.push_back(Cell(stack)->Count->text);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "0", "0"}));
    EXPECT_EQ(screen->_GemMaterialItems.size(), 3u) << "a fourth tap adds nothing";
    EXPECT_EQ(FilledSlots(), 3);
    EXPECT_EQ(screen->RefreshCost(), 200) << "3501 upgrades for its row's 200";
    EXPECT_EQ(screen->CostText->text, "200");

    gems->OnMaterialClick(gems->MaterialIconList[0].Get());
    EXPECT_EQ(screen->_GemMaterialItems.size(), 2u);
    EXPECT_EQ(Cell(stack)->Count->text, "1");
    EXPECT_EQ(FilledSlots(), 2);
}

TEST_F(PetForgingPanelTest, FiveGemsWithoutANextKindCostNothingAndFewerThanFiveAreRefused) {
    Give("3602", 3); // with the two held: five
    screen->OnBlue();
    // The gems given may or may not have joined the held stack, so every stack of 3602 is emptied,
    // whatever its size.
    for (const auto& item : Owned())
        if (item->StaticID() == "3602") Pick(item->UID(), item->Count);
    ASSERT_EQ(screen->_GemMaterialItems.size(), 5u);
    EXPECT_EQ(screen->RefreshCost(), 0);
    EXPECT_EQ(screen->CostText->text, "0");

    // Giving one back leaves four, one short of an upgrade. The sent requests are then forgotten,
    // so a request found later can only come from OnOK.
    gems->OnMaterialClick(gems->MaterialIconList[4].Get());
    ForgetSent();
    screen->OnOK();
    Step();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"Confirm|no materials"}));
    EXPECT_TRUE(SentTo("GemHandler.Upgrade").empty());
}

// The same blue button gives 3 on the gem tab and 2 on the equip tab, so blue is quality 2 and
// only the gem tab adds one. The colour is set when a quality is chosen, hence the second OnBlue
// after the change of tab.
TEST_F(PetForgingPanelTest, TheMainFrameColourFollowsTheQualityOnEachTab) {
    screen->OnBlue();
    EXPECT_EQ(gems->Color, 3) << "gem tab: the quality + 1";
    EXPECT_TRUE(screen->Select_Tab_Blue->activeSelf());
    EXPECT_FALSE(screen->Select_Tab_White->activeSelf());
    screen->OnEquip(true);
    EXPECT_EQ(PetForgingPanel::_NowType, Tab::Equip);
    EXPECT_TRUE(screen->_ShowItems.empty());
    EXPECT_TRUE(screen->ItemListEmptyObject->activeSelf()) << "the equip tab lists nothing";
    EXPECT_TRUE(screen->Tab_Gold->activeSelf());
    EXPECT_FALSE(screen->Tab_White->activeSelf());
    screen->OnBlue();
    EXPECT_EQ(gems->Color, 2) << "equip tab: the quality itself";
}

TEST_F(PetForgingPanelTest, FiveGemsUpgradeThroughTheRouletteAndTheRewardPopup) {
    const std::string red = [&] {
        for (const auto& item : Owned())
            if (item->StaticID() == "3601") return item->UID();
        return std::string();
    }();
    screen->OnBlue();
    Pick(red, 5);
    const int money = Info().Money;
    // The block goes up within this call, before any answer, so that no second tap can start
    // another upgrade. It stays until the reward popup is closed.
    screen->OnOK();
    EXPECT_TRUE(screen->_IsPlaying);
    EXPECT_TRUE(screen->AllButtonBlock->activeSelf());
    ASSERT_TRUE(WaitFor([&] { return !SentTo("GemHandler.Upgrade").empty(); }));
    // One string and number pair in double braces makes a JSON object, so this expects the stack's
    // unique id as the key and 5 as its value.
    EXPECT_EQ(SentTo("GemHandler.Upgrade").front()["GemUIDs"], (Json{{red, 5}}));
    // Also ends when play stops without a popup, so a refused upgrade fails at the checks below
    // instead of using up the whole wait.
    ASSERT_TRUE(WaitFor([&] { return Game::PetRewardUIControl::IsShow() || !screen->_IsPlaying; }));
    EXPECT_FALSE(gems->IsPlaying()) << "the popup comes once the roulette has ended";
    EXPECT_NE(Items().GetItemByID("3611"), nullptr) << "the new gem is held";
    // Only a lower balance is checked, as the amount an event returns differs from run to run.
    EXPECT_LT(Info().Money, money) << "the upgrade's money, less what an event gives back";
    for (auto* popup : eng::Engine::Current().FindObjectsOfType<Game::PetRewardUIControl>())
        popup->OnClose();
    EXPECT_FALSE(screen->_IsPlaying);
    EXPECT_FALSE(screen->AllButtonBlock->activeSelf());
    EXPECT_TRUE(screen->_GemMaterialItems.empty()) << "the screen is cleared";
}

// Covers both ends of the holdings check with three makes, which need 3 x 10 = 30 ore and 3 x 500
// = 1500 money. With 29 ore the confirmation still appears, and the refusal comes only after it is
// accepted; with 30 the request goes out and the ore drops to 0.
TEST_F(PetForgingPanelTest, AMakeCountAsksForItsMultiplesAndSendsOnlyWhenTheyAreHeld) {
    screen->Toggle_EquipMaterial->SetIsOn(true);
    ASSERT_EQ(PetForgingPanel::_NowType, Tab::EquipMaterial);
    screen->OnItemExchangeFormulaClick("EX_MAT_01"); // 10 of 7001 and 500 money a make
    EXPECT_EQ(screen->CostText->text, "500") << "the cost of one make";
    Give("7001", 29);

    Game::PetGemInputNumberPanel* number = nullptr;
    screen->OnOK();
    // The panel can be found before its opener has given it a callback, and confirming then would
    // reach nobody, so both are awaited.
    ASSERT_TRUE(StepUntil([&] {
        auto found = eng::Engine::Current().FindObjectsOfType<Game::PetGemInputNumberPanel>();
        number = found.empty() ? nullptr : found.front();
        return number != nullptr && number->Callback != nullptr;
    }));
    number->CalculatorControl->OnNumber("3");
    number->OnConfirm();
    EXPECT_EQ(screen->MakeNumber, 3);
    Step();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"Confirm|30 of Ore and 1500 money?"}));
    scene.FirstBox()->OnOKButtonClick();
    Step();
    EXPECT_EQ(scene.BoxTexts(), (std::vector<std::string>{"Confirm|no materials"})) << "29 held";
    EXPECT_TRUE(SentTo("ItemExchangeHandler.ExchangeItem").empty());
    // Closes the refusal, so that the first box found later is the new confirmation.
    scene.FirstBox()->OnOKButtonClick();

    // One more onto the same stack, on the server as on the client.
    const auto more = GiveOnServer(Json::array({{{"_StaticID", "7001"}, {"Count", 1}, {"Stack", "1"}}}));
    ASSERT_NE(more, nullptr);
    Items().ProcessCreateItemResult(*more);
    ASSERT_EQ(Items().GetItemCount("7001"), 30);
    // Goes straight to the step after the number panel, which has already been covered above.
    screen->OnMakeCount("3");
    Step();
    scene.FirstBox()->OnOKButtonClick();
    ASSERT_TRUE(WaitFor([&] { return Items().GetItemCount("7001") == 0; }));
    const auto sent = SentTo("ItemExchangeHandler.ExchangeItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front()["StaticID"], "EX_MAT_01");
    EXPECT_EQ(sent.front()["Count"], 3);
    EXPECT_TRUE(StepUntil([&] { return Toasts().size() == 2; }));
    EXPECT_EQ(Toasts(), (std::multiset<std::string>{"got Stone x3", "used Ore x30"}));
}

TEST_F(PetForgingPanelTest, NoAnswerOrNoNumberMakesNothing) {
    screen->Toggle_EquipMaterial->SetIsOn(true);
    screen->OnItemExchangeFormulaClick("EX_MAT_01");
    // In turn: no answer, an empty one, zero, text that is not a number, and a number too large
    // for a 32-bit int. Each must end quietly, without a confirmation box and without an exception
    // escaping from the parsing.
    for (const auto& answer : std::vector<std::optional<std::string>>{std::nullopt, "", "0", "x1", "99999999999"}) {
        screen->OnMakeCount(answer);
        Step();
        EXPECT_TRUE(scene.BoxTexts().empty()) << answer.value_or("(none)");
    }
}

// Choosing a pet or a role in the head picture panel moves the forging screen to its roles tab and
// picks a formula from the fragment that belongs to the choice: P2001 leads to 2501 and
// EX_ROLE_02, role 1001 to 6101 and EX_ROLE_01. Pet and role exclude each other, so setting one
// empties the other.
TEST_F(PetForgingPanelTest, AHeadPictureChoosesAPetOrARoleAndItsFragmentFormula) {
    Give("6201", 40);
    Give("2501", 3);
    eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(Game::HeadPicPanel::Name, scene.canvasObject);
    ASSERT_NE(made, nullptr);
    auto* picker = made->GetComponent<Game::HeadPicPanel>();
    picker->MakeEquipSetData();
    picker->_NowSelectID = "4";
    picker->_NowSelectPetID = "P2001";
    picker->OnOk();
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(Game::GemUpgradePanel::NowSelectPet, "P2001");
    EXPECT_EQ(Game::GemUpgradePanel::NowSelectRole, "");
    EXPECT_EQ(PetForgingPanel::_NowType, Tab::Roles);
    EXPECT_EQ(PetForgingPanel::_ItemExchangeFormulaID, "EX_ROLE_02");
    EXPECT_EQ(gems->theRoleFragmentIDs, "2501");
    EXPECT_EQ(gems->Roles->Count->text, "15");
    EXPECT_EQ(gems->RoleFragment->Count->text, "20") << "the first role formula spending the universal fragment";
    EXPECT_TRUE(gems->HeadFrame->gameObject().activeSelf());
    EXPECT_FALSE(gems->RoleBlock->activeSelf());
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"6201", "2501"}));
    EXPECT_TRUE(screen->OKButton->activeSelf());
    EXPECT_EQ(screen->RefreshCost(), 800);

    // OnOk hid the picker, so it is shown again for the second choice. The list then drops 2501,
    // which belongs to the pet, and keeps 6201, which serves both formulas.
    made->SetActive(true);
    picker->_NowSelectRoleID = "1001";
    picker->_NowSelectPetID = "";
    picker->OnOk();
    EXPECT_EQ(Game::GemUpgradePanel::NowSelectRole, "1001");
    EXPECT_EQ(Game::GemUpgradePanel::NowSelectPet, "");
    EXPECT_EQ(gems->theRoleFragmentIDs, "6101");
    EXPECT_EQ(PetForgingPanel::_ItemExchangeFormulaID, "EX_ROLE_01");
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"6201"}));

    // Two empty ids clear the choice: the block over the role comes back and no fragment is left
    // selected.
    gems->SetRoleEquip("", "");
    EXPECT_TRUE(gems->RoleBlock->activeSelf());
    EXPECT_EQ(gems->theRoleFragmentIDs, "");
}

// Hiding keeps the panel object, so the second showing returns the same pointer with its tab as it
// was. Had the gem tab's toggle run on reopening, the gem panel would be visible again and the
// formula list would not match _NowType.
TEST_F(PetForgingPanelTest, TheScreenReopensOnAFormulaTabWithoutRunningItsToggleAgain) {
    screen->Toggle_SkillMaterial->SetIsOn(true);
    ASSERT_EQ(PetForgingPanel::_NowType, Tab::SkillMaterial);
    EXPECT_FALSE(gems->gameObject().activeSelf());
    screen->Hide();
    PetForgingPanel* again = nullptr;
    PetForgingPanel::ShowPanel([&](PetForgingPanel* shown) { again = shown; });
    ASSERT_TRUE(StepUntil([&] { return again != nullptr; }));
    EXPECT_EQ(again, screen);
    EXPECT_EQ(PetForgingPanel::_NowType, Tab::SkillMaterial);
    EXPECT_FALSE(gems->gameObject().activeSelf()) << "the gem tab's toggle did not run";
    EXPECT_TRUE(screen->ItemExchangePanel->gameObject().activeSelf());
}

// The sword holds two gems of the chosen quality, both 3601, and a 3603 of another, so it is
// listed twice and not three times. These rows stand before the loose gems, whose list is read
// beforehand for comparison.
TEST_F(PetForgingPanelTest, ShownEquipmentIsListedOnceForEachGemOfTheQualityItHolds) {
    const auto sword = Item("k-sword-2");
    ASSERT_NE(sword, nullptr);
    // Written straight into the client's item; the server is not asked, because the test only
    // looks at what is listed.
    sword->EquipData->GemItemIDList = {"3601", "3603", "3601"};
    screen->OnBlue();
    const std::vector<std::string> gemsOnly = ListedIds();
    screen->OnShowUsing(true);
    EXPECT_FALSE(screen->ShowUsingButton->activeSelf());
    std::vector<std::string> expected{"1101", "1101"};
    expected.insert(expected.end(), gemsOnly.begin(), gemsOnly.end());
    EXPECT_EQ(ListedIds(), expected);
    // Tapping a piece only shows it: the gems set in it do not become upgrade materials, as the
    // empty list at the end proves.
    screen->OnMaterialClick(Cell("k-sword-2"));
    ASSERT_NE(screen->EquipInfo, nullptr) << "the equipment popup is made from its template";
    EXPECT_TRUE(screen->EquipInfo->activeSelf()) << "a piece opens the equipment popup";
    auto* view = screen->EquipInfo->GetComponent<Game::EquipmentInfo>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Item(), sword) << "the popup shows the tapped piece";
    EXPECT_TRUE(screen->EquipInfoMask->activeSelf());
    EXPECT_TRUE(screen->_GemMaterialItems.empty());
}

} // namespace
