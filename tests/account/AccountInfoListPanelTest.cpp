/*
 * Drives the account list of the login: which account is preselected, how a pressed cell changes
 * the choice and what a confirmation reports. Open shows the panel and waits until it can be used,
 * while its callback collects the confirmed ids in chosen for the tests to compare. The
 * preselection is read from the stored settings, so a test that wants a certain account saves it
 * before the panel opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/ui/AccountInfoListPanel.h"
#include "core/client/CoreRegistration.h"
#include "core/client/GameControlLogin.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIObjects.h"
#include "support/ScreenDriver.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::AccountInfoListPanel;

// The account-list template under a main canvas, three accounts of server "1" to choose from.
class AccountInfoListPanelTest : public gc_test::ScreenTest {
protected:
    AccountInfoListPanelTest() {
        eng::ComponentRegistry::Instance().Register<AccountInfoListPanel>();
        // The accounts in Three belong to this server, and the tests save the chosen account under
        // the matching key "AID_1".
        eng::StoredSettings::Instance().SetString("DBID", "1");
    }
    AccountInfoListPanel* Open(std::vector<AccountInfoListPanel::AccountInfo> accounts) {
        // The callback holds this, so the panel must not confirm after the fixture is gone.
        AccountInfoListPanel::ShowPanel(std::move(accounts),
                                        [this](const AccountInfoListPanel::AccountInfo& a) { chosen.push_back(a.id); });
        AccountInfoListPanel* panel = OpenedPanel<AccountInfoListPanel>();
        // Gives the list time to build its cells, which ToggleOf looks up.
        Step(2);
        return panel;
    }
    static std::vector<AccountInfoListPanel::AccountInfo> Three() {
        return {{"A1", "1", "Ann", 3, false}, {"B2", "1", "Bob", 7, false}, {"C3", "1", "Cid", 9, false}};
    }
    // Null when the list has no cell for the index, so tests check the result before they use it.
    eng::ui::Toggle* ToggleOf(AccountInfoListPanel& panel, int index) {
        eng::GameObject* cell = panel.LoopScrollRect->CellFor(index);
        return cell ? cell->GetComponent<eng::ui::Toggle>() : nullptr;
    }

    // Members are built before the constructor's body runs, so the scope is already open when
    // "DBID" is set.
    eng::StoredSettings::Scope stored;
    std::vector<std::string> chosen;
};

TEST_F(AccountInfoListPanelTest, WithoutItsTemplateTheListTakesThePreselectedAccountSoTheLoginGoesOn) {
    // "B2" is the second account, so the result cannot be mistaken for a fallback to the first
    // one, "A1".
    eng::StoredSettings::Instance().SetString("AID_1", "B2");
    ASSERT_TRUE(eng::Resources::AddDocument(AccountInfoListPanel::Name, "not a template"));
    // Without this, a template loaded earlier could be used in place of the broken text.
    eng::Resources::ClearCache();
    eng::log::Capture capture;
    AccountInfoListPanel::ShowPanel(Three(),
                                    [this](const AccountInfoListPanel::AccountInfo& a) { chosen.push_back(a.id); });
    // The limit of 100 keeps the test from hanging if the callback never comes.
    StepUntil([&] { return !chosen.empty(); }, 100);
    EXPECT_EQ(chosen, std::vector<std::string>{"B2"});
    EXPECT_TRUE(capture.HasError("taking the preselected account B2"));
    EXPECT_EQ(engine->FindObjectOfType<AccountInfoListPanel>(), nullptr);
    // Takes the broken template away again, so that later tests in the same process load the real
    // one.
    eng::Resources::RemoveMemoryAsset(AccountInfoListPanel::Name);
    eng::Resources::ClearCache();
}

struct PreselectCase {
    const char* saved;
    const char* expected;
};
class AccountPreselectTest : public AccountInfoListPanelTest, public ::testing::WithParamInterface<PreselectCase> {};

TEST_P(AccountPreselectTest, TheSavedAccountIsPreselectedElseTheFirst) {
    // Has to come before Open, as the panel chooses its account while opening.
    eng::StoredSettings::Instance().SetString("AID_1", GetParam().saved);
    AccountInfoListPanel* panel = Open(Three());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->SelectAccount);
    EXPECT_EQ(panel->SelectAccount->id, GetParam().expected);
    // The ids are unique, so this also proves that exactly one toggle is on.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(ToggleOf(*panel, i), nullptr);
        EXPECT_EQ(ToggleOf(*panel, i)->isOn(),
                  panel->AccountList[static_cast<std::size_t>(i)].id == GetParam().expected);
    }
}

// "B2" is found in the list and kept. "Z9" names none of the three accounts, so the first, "A1",
// is expected.
INSTANTIATE_TEST_SUITE_P(Saved, AccountPreselectTest,
                         ::testing::Values(PreselectCase{"", "A1"}, PreselectCase{"B2", "B2"},
                                           PreselectCase{"Z9", "A1"}));

TEST_F(AccountInfoListPanelTest, APressedCellBecomesTheConfirmedAccount) {
    AccountInfoListPanel* panel = Open(Three());
    ASSERT_NE(panel, nullptr);
    gc_test::ScreenDriver screen(*engine);
    eng::GameObject* first = panel->LoopScrollRect->CellFor(0);
    ASSERT_NE(first, nullptr);
    // The cell's account widget draws the name and the level.
    EXPECT_EQ(first->FindDescendant("Name")->GetComponent<eng::ui::Text>()->text, "Ann");
    EXPECT_EQ(first->FindDescendant("Level")->GetComponent<eng::ui::Text>()->text, "3");
    // Index 2 is "C3". The first cell's toggle has to go off in turn, as only one account can be
    // chosen.
    ASSERT_TRUE(screen.Toggle(*ToggleOf(*panel, 2)));
    Step();
    EXPECT_EQ(panel->SelectAccount->id, "C3");
    EXPECT_FALSE(ToggleOf(*panel, 0)->isOn());
    ASSERT_TRUE(screen.Press(*panel->ConfirmButton));
    // Pressing the cell alone reports nothing; the single entry comes from the confirm button. The
    // panel is then hidden but still exists, so it can be read below.
    EXPECT_EQ(chosen, std::vector<std::string>{"C3"});
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(AccountInfoListPanelTest, ConfirmingWithoutAnAccountDoesNothing) {
    AccountInfoListPanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->SelectAccount);
    // Called directly and not through the button, so the check holds whether or not the button can
    // be pressed. The panel has to stay open.
    panel->OnConfirm();
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

} // namespace
