/*
 * Opens the skin page in a running lobby scene and checks which skin is centred, which cells are
 * marked, which buttons show and where a skin's shop link leads. Most tests work on an account
 * built in memory: they change the role records, open the page, hand it a role id and read the
 * widgets back. The last fixture logs in to a local server instead, because accepting or refusing
 * a wear is the server's decision. Page, model and stores arrive later, so the tests step until
 * they are there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/ui/Button.h"
#include "items/ItemManager.h"
#include "lobby/LobbySceneTest.h"
#include "lobby/ui/LobbyToolBar.h"
#include "presentation/LobbyCharacterControl.h"
#include "roles/LobbyServerLogin.h"
#include "roles/RoleManager.h"
#include "roles/ui/RoleFashionItem.h"
#include "roles/ui/RoleFashionUIControl.h"
#include "shops/ui/CustomStoreUIControl.h"
#include "shops/ui/StoreUIControl.h"
#include "support/client/FakeWidgetServices.h"

namespace role_skins_test {

using Game::RoleFashionUIControl;

// The demo skins of role 1001, in table order: 1 (its default, no source), 501 (the shop), 504 (the gift store)
// and 505 (no source); role 1003 lists only its default 3 while the switch of 503 is off.
class RoleSkinsTest : public lobby_test::LobbySceneTest {
protected:
    // Leaves 1003 out of the account on purpose, as the cases need a role that is listed but not
    // owned. The page is not opened here, so a test can change the skins first.
    RoleSkinsTest() {
        gc_test::UseSprites();
        if (!client->AccountManager) client->AccountManager = std::make_unique<Game::AccountManager>();
        auto data = std::make_shared<Game::AccountData>();
        data->Info = std::make_shared<Game::AccountInfo>();
        data->Info->Leader = "1001";
        for (const char* id : {"1001", "1002"}) {
            auto role = std::make_shared<Game::RoleData>();
            role->StaticID = id;
            data->RoleMap[id] = role;
        }
        client->AccountManager->AccountData = data;
        account = data;
    }
    // Returns once the page has arrived. Page has to be null beforehand, or the wait ends at once
    // on the old one. A failed assert leaves only this helper, not the test that called it.
    void Open() {
        RoleFashionUIControl::Open(Game::PanelCanvas::Main, [this](RoleFashionUIControl& opened) { page = &opened; });
        ASSERT_TRUE(StepUntil([this] { return page != nullptr; }, 60));
    }
    // The skin id of the centred cell, "" when none.
    std::string Centred() const {
        const auto& strip = *page->CenterScrollRect;
        const int index = strip._NowTargetIndex;
        // The target index can lie outside the list, for instance when there are no cells, so both
        // ends are checked before it is used.
        if (index < 0 || index >= static_cast<int>(strip.ObjectList.size())) return "";
        const auto* item =
            strip.ObjectList[static_cast<std::size_t>(index)]->gameObject().GetComponent<Game::RoleFashionItem>();
        return item ? item->FashionID() : "";
    }
    // The cells showing the centred look.
    std::vector<std::string> Marked() const {
        std::vector<std::string> out;
        for (const auto& cell : page->CenterScrollRect->ObjectList) {
            const auto* item = cell->gameObject().GetComponent<Game::RoleFashionItem>();
            // A cell counts only if its selection mark is on and its disabled mark is off; either
            // one alone is not enough.
            if (item->SelectObject->activeSelf() && !item->DisableObject->activeSelf())
                out.push_back(item->FashionID());
        }
        return out;
    }
    bool UseShown() const { return page->UseButton->gameObject().activeSelf(); }
    bool UsedShown() const { return page->UsedButton->activeSelf(); }

    std::shared_ptr<Game::AccountData> account;
    RoleFashionUIControl* page = nullptr;
};

// The count reads owned skins over listed skins. Use offers the wear and used says it is already
// worn; both are false for a skin that is not owned.
struct SkinCase {
    const char* name;
    const char* role;
    std::set<std::string> bought;
    const char* worn;
    // A cell tapped after opening; "" for none.
    const char* tapped;
    const char* count;
    const char* centred;
    bool use, used, stepping;
};

// The default counts as owned without being bought: with 501 and 504 bought, three of four are
// owned, hence 3/4. A worn skin of 999 has no cell, so the page opens on the first one and offers
// the default, which is owned but not worn. For 1003 not even the default counts, which gives 0/1.
const SkinCase kSkinCases[] = {
    {"NothingBoughtOwnsTheDefaultWorn", "1001", {}, "", "", "1/4", "1", false, true, true},
    {"AnotherOwnedSkinOffersTheWear", "1001", {"501"}, "", "501", "2/4", "501", true, false, true},
    {"TheWornBoughtSkinIsCentred", "1001", {"501", "504"}, "504", "", "3/4", "504", false, true, true},
    {"TheDefaultIsNotWornWhileABoughtOneIs", "1001", {"501"}, "501", "1", "2/4", "1", true, false, true},
    {"ASkinNotOwnedShowsNoButton", "1001", {}, "", "505", "1/4", "505", false, false, true},
    {"AWornSkinNotListedOpensOnTheFirstCell", "1001", {}, "999", "", "1/4", "1", true, false, true},
    {"ARoleNotOwnedOwnsNothingAndCannotStep", "1003", {}, "", "", "0/1", "3", false, false, false},
};

TEST_F(RoleSkinsTest, CountsCentringAndButtons) {
    for (const auto& c : kSkinCases) {
        SCOPED_TRACE(c.name);
        // Null for 1003, which is not in the account; that case runs without any record to
        // prepare.
        if (auto role = account->GetRoleDataByID(c.role)) {
            role->SkinIDs = c.bought;
            role->SkinID = c.worn;
        }
        // Forgets the page of the previous case, so that Open waits for the new callback.
        page = nullptr;
        Open();
        page->SetData(c.role);
        // Tests the first character, so an empty id means no tap and the page keeps the cell it
        // opened on.
        if (*c.tapped) page->OnSelectSkin(c.tapped);
        EXPECT_EQ(page->SkinCount->text, c.count);
        EXPECT_EQ(Centred(), c.centred);
        EXPECT_EQ(page->_SkinID, c.centred);
        EXPECT_EQ(Marked(), std::vector<std::string>{c.centred});
        EXPECT_EQ(UseShown(), c.use);
        EXPECT_EQ(UsedShown(), c.used);
        EXPECT_EQ(page->RoleChangeObject->activeSelf(), c.stepping);
        page->Hide();
    }
}

// The owned marks follow the account: the default and the bought skin, not the others.
TEST_F(RoleSkinsTest, CellsMarkTheOwnedSkins) {
    // Only the bought skin is listed; the default must be marked as owned although it is not in
    // the set.
    account->GetRoleDataByID("1001")->SkinIDs = {"504"};
    Open();
    page->SetData("1001");
    std::vector<std::string> owned;
    for (const auto& cell : page->CenterScrollRect->ObjectList) {
        const auto* item = cell->gameObject().GetComponent<Game::RoleFashionItem>();
        if (item->OwnedObject->activeSelf()) owned.push_back(item->FashionID());
    }
    EXPECT_EQ(owned, (std::vector<std::string>{"1", "504"}));
}

// Centring a skin dresses the lobby model in it, with the equipment framing.
TEST_F(RoleSkinsTest, TheCentredSkinDressesTheLobbyModel) {
    Lobby().Init();
    Open();
    page->SetData("1001");
    page->OnSelectSkin("501");
    Game::LobbyCharacterControl* viewer = Lobby().LobbyCharacterControl();
    ASSERT_NE(viewer, nullptr);
    // The viewer's map is keyed by model name, and skin 501 of role 1001 appears there as
    // P1001_S1. The entry comes only after loading, hence the long wait.
    EXPECT_TRUE(StepUntil([&] { return viewer->CharacterMap.count("P1001_S1") > 0; }, 300));
    EXPECT_EQ(Camera().CameraMode, Game::LobbyCameraMode::Equip);
}

// Stepping passes over roles the account does not own and wraps around; the role screen is told each time.
TEST_F(RoleSkinsTest, SteppingWrapsOverTheOwnedRoles) {
    std::vector<std::string> told;
    Open();
    // Set before SetData, so the three entries expected below also show that the first role is not
    // reported; only the steps are.
    page->onChangeRole = [&](std::shared_ptr<Game::RoleData> role) { told.push_back(role->StaticID); };
    page->SetData("1001");
    page->OnChangeRole(true);
    // Taken from the page instead of written out; the test then needs only two owned roles, where
    // two steps to the right lead back to 1001.
    const std::string second = page->_NowRoleID;
    page->OnChangeRole(true);
    EXPECT_NE(second, "1001");
    EXPECT_EQ(page->_NowRoleID, "1001") << "right from the last owned role is the first";
    page->OnChangeRole(false);
    EXPECT_EQ(page->_NowRoleID, second) << "left from the first is the last";
    EXPECT_EQ(told, (std::vector<std::string>{second, "1001", second}));
    EXPECT_EQ(page->SkinCount->text, "1/2") << "the skins of 1002, the role now shown";
}

// Where a skin is sold, by its source: a notice, the shop marked as the activity shop, the gift store; each store
// joins the lobby history.
TEST_F(RoleSkinsTest, GoStoreFollowsTheSource) {
    Open();
    page->SetData("1001");
    // Skin 505 has no source, so a notice appears and no store is opened.
    page->OnSelectSkin("505");
    page->OnGoStore();
    Step(5);
    EXPECT_NE(engine->FindObjectOfType<Game::MessageBoxControl>(), nullptr);

    page->OnSelectSkin("501");
    page->OnGoStore();
    Game::StoreUIControl* store = nullptr;
    EXPECT_TRUE(StepUntil([&] { return (store = engine->FindObjectOfType<Game::StoreUIControl>()) != nullptr; }, 60));
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->IsDynamicStore);
    ASSERT_NE(store->BuyBoxButton, nullptr);
    EXPECT_FALSE(store->BuyBoxButton->gameObject().activeSelf())
        << "the on-show refresh runs again once marked, showing the dynamic store's buttons";

    page->OnSelectSkin("504");
    page->OnGoStore();
    EXPECT_TRUE(StepUntil([&] { return engine->FindObjectOfType<Game::CustomStoreUIControl>() != nullptr; }, 60));
    // The history is checked only when a toolbar is live. Two entries are expected, one for each
    // store; the notice adds none.
    if (Game::LobbyToolBar* bar = Game::LobbyToolBar::Live()) {
        EXPECT_EQ(bar->HistoryPanels().size(), 2u);
    }
}

// Against the development server, whose account owns 1002 (its bought skin 502 comes with item 1202).
class RoleSkinsServerTest : public RoleSkinsTest {
protected:
    // Runs after the base constructor, so the login replaces the account built there. The pointer
    // has to be taken again afterwards, or the tests would change records the client no longer
    // uses.
    void SetUp() override {
        ASSERT_TRUE(session.started);
        ASSERT_TRUE(gc_test::LocalServerSession::LogInKnownAccount(
            *client->AccountManager, [this](auto done) { return StepUntilReal(done, 10.0); }));
        account = client->AccountManager->AccountData;
    }
    void BuySkin502() {
        ASSERT_TRUE(role_screen_test::GiveOnServer(*client->AccountManager, "1202", 1,
                                                   [this](auto done) { return StepUntilReal(done, 10.0); }));
    }
    // Constructed after the base fixture and before SetUp, so started can already be read there;
    // it is destroyed before the base fixture and its client.
    gc_test::LocalServerSession session{gc_test::LocalServerSession::PlainNames()};
};

// A refused wear leaves the buttons as they were; an accepted one flips them at once and the role wears the skin.
TEST_F(RoleSkinsServerTest, AWearFlipsTheButtonsOnlyWhenAccepted) {
    // Marks the skin as bought on the client alone. The page then offers the wear, while the
    // server still refuses it.
    account->GetRoleDataByID("1002")->SkinIDs.insert("502");
    Open();
    page->SetData("1002");
    page->OnSelectSkin("502");
    ASSERT_TRUE(UseShown());
    bool answered = false;
    page->OnSetSkin();
    // OnSetSkin gives the test no answer to wait for, so the same wear is requested again with a
    // callback. The steps after the answer give the page time to react before the buttons are
    // checked.
    client->RoleManager()->ChangeSkin("1002", "502", [&](bool) { answered = true; });
    ASSERT_TRUE(StepUntilReal([&] { return answered; }, 10.0));
    Step(2);
    EXPECT_TRUE(UseShown()) << "the server does not know the skin as bought yet";
    EXPECT_FALSE(UsedShown());

    BuySkin502();
    // Fetches the account and sets the role again, so the page works from the state after the
    // purchase and not from the local mark made above.
    account = client->AccountManager->AccountData;
    page->SetData("1002");
    page->OnSelectSkin("502");
    ASSERT_TRUE(UseShown());
    page->OnSetSkin();
    EXPECT_TRUE(StepUntilReal([&] { return UsedShown(); }, 10.0));
    EXPECT_FALSE(UseShown());
    EXPECT_EQ(account->GetRoleDataByID("1002")->SkinID, "502");
}

} // namespace role_skins_test
