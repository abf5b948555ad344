/*
 * Runs the star chart screen on its real template and reads back what a player would see:
 * connecting lines, page buttons, the counter, the open button and message boxes. The base fixture
 * builds an account by hand and instantiates the screen; a test then prepares the chart, calls
 * Init and drives the screen's handlers directly. Direction rules are tested apart from the
 * screen, since they need only two table rows. The last fixture logs in to a local server and
 * follows one purchase from the click to the stored chart.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/StarData.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "items/ItemsInstall.h"
#include "roles/StarManager.h"
#include "roles/data/StarInfo.h"
#include "roles/data/StarStaticData.h"
#include "roles/ui/stars/StarItemIcon.h"
#include "roles/ui/stars/StarUIControl.h"
#include "support/LocalServerSession.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::StarItemIcon;
using Game::StarUIControl;
using Dir = StarItemIcon::Direction;

// The demo chart on the chart screen's template, for an account at level 5 with 100 points. Page 1: star 1 at
// position 0 (start), 2 at 1, 6 at 2, 4 at 5 (level 2), 3 at 6, 5 at 7 (no cost), 9 at 32, the last star 10; page 2:
// 11 at 0 (parent 9 on page 1), 12 at 1, the last star 13.
class StarScreenTest : public gc_test::ScreenTest {
protected:
    // The order matters: tables and the account must be in place before the template is
    // instantiated, since the screen works on that global account. Boxes get no automatic answer,
    // so they stay up for the tests to read. If the template cannot be loaded, screen stays null.
    StarScreenTest() {
        gc_test::LoadDemoTables();
        Game::InstallItems(Game::ClientServices::Current());
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
        auto* control = Game::GameControl::Instance();
        control->AccountManager = std::make_unique<Game::AccountManager>();
        control->AccountManager->AccountData = std::make_shared<Game::AccountData>();
        account = control->AccountManager.get();
        account->AccountData->Info->Level = 5;
        Chart().DKP = 100;
        const auto source = Game::UiAssetLoader::LoadTemplate(StarUIControl::Name);
        if (source)
            screen = Game::UiAssetLoader::InstantiateObject(*source, canvasObject)->GetComponent<StarUIControl>();
        Step(1);
    }
    Game::StarInfo& Chart() { return *account->AccountData->StarInfo; }
    // Sets the stars' bits straight in the chart, without a parent, level or cost check and
    // without spending points. The screen is not told, so one already shown needs a Refresh.
    void Open(std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            Chart().SaveData("", Game::StarStaticData::GetStarData("", id).get());
    }
    // The index is the star's position on the page, not its id; at() throws if the position is
    // outside the list.
    StarItemIcon* At(int position) { return screen->StarItemIcons().at(static_cast<std::size_t>(position)); }
    // The sides whose line piece is on, as "UDLR" letters.
    static std::string Lines(const StarItemIcon& icon) {
        // The sides are visited in a fixed order, so an icon with the same lines gives the same
        // text each time, such as "UDL".
        std::string out;
        const std::pair<Dir, char> sides[] = {{Dir::Up, 'U'}, {Dir::Down, 'D'}, {Dir::Left, 'L'}, {Dir::Right, 'R'}};
        for (const auto& [side, letter] : sides)
            if (icon.IsLineActive(side)) out += letter;
        return out;
    }
    // Collects the text of each message box now in the scene; an empty list means that nothing was
    // reported.
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (auto* box : engine->FindObjectsOfType<Game::MessageBoxControl>())
            out.push_back(box->ContentText->text);
        return out;
    }

    // Neither pointer owns its object: the account manager belongs to GameControl and the screen
    // to the scene.
    Game::AccountManager* account = nullptr;
    StarUIControl* screen = nullptr;
};

// Five positions make a column, so one step down adds 1 and one step right adds 5. Position 1
// shows "UDR": up to its parent at 0, down to 2 and right to 6. Each link is drawn from both ends,
// so 6 has the matching left piece. Position 32 points right because page 2 continues from its
// star.
TEST_F(StarScreenTest, LinesJoinEachNodeToItsParentOnBothSides) {
    ASSERT_NE(screen, nullptr);
    screen->Init(nullptr);
    ASSERT_EQ(screen->StarItemIcons().size(), 35u);
    const std::map<int, std::string> page1 = {{0, "D"},   {1, "UDR"}, {2, "U"}, {5, "D"},
                                              {6, "UDL"}, {7, "U"},   {32, "R"}};
    for (int position = 0; position < 35; ++position) {
        auto it = page1.find(position);
        EXPECT_EQ(Lines(*At(position)), it == page1.end() ? "" : it->second) << "position " << position;
    }
    screen->OnChangeButton(screen->RightButton.Get());
    EXPECT_EQ(screen->PageIndex, 2);
    EXPECT_EQ(Lines(*At(0)), "DL"); // the parent lies on page 1
    EXPECT_EQ(Lines(*At(1)), "U");
    EXPECT_EQ(Lines(*At(32)), ""); // no page follows the last
    // Position 2 held star 6 on page 1 and is vacant on page 2, so changing the page must also
    // clear icons that are no longer used.
    EXPECT_FALSE(At(2)->StarData());
}

// The positions of a star on page 2 and of its parent, the parent's page, and the side on which
// the star's line should leave.
struct DirectionCase {
    int position;
    int parentPosition;
    const char* parentPage;
    Dir expected;
};

class StarDirectionTable : public ::testing::TestWithParam<DirectionCase> {};

// GetChildDirection gives the side seen from the other end of a line, so applying it twice must
// return the first side, and Node must come back as Node.
TEST_P(StarDirectionTable, PointsTowardTheParent) {
    const DirectionCase& c = GetParam();
    Game::StarData row, parent;
    row.StarID = "20";
    row.Page = "2";
    row.Junction = "21";
    row.StarPosition = c.position;
    parent.Page = c.parentPage;
    parent.StarPosition = c.parentPosition;
    EXPECT_EQ(StarUIControl::GetParentDirection(row, &parent), c.expected);
    EXPECT_EQ(StarUIControl::GetChildDirection(StarUIControl::GetChildDirection(c.expected)), c.expected);
}

// From position 6, the parent at 1 is one column to the left, 7 is below and 5 above. Position 20
// is no neighbour, so it gives Node. In the last row the parent is at 7 again but on page 1, and
// the page decides: Left, not Down.
INSTANTIATE_TEST_SUITE_P(Sides, StarDirectionTable,
                         ::testing::Values(DirectionCase{6, 1, "2", Dir::Left}, DirectionCase{6, 7, "2", Dir::Down},
                                           DirectionCase{6, 5, "2", Dir::Up}, DirectionCase{1, 6, "2", Dir::Right},
                                           DirectionCase{6, 20, "2", Dir::Node}, DirectionCase{6, 7, "1", Dir::Left}));

// Both calls pass a null parent, once for a star whose junction is "-1" and once for a junction
// that was not found. Each must give Node without reading the parent.
TEST(StarDirection, AStartOfTheChartAndAMissingParentDrawNoLine) {
    Game::StarData start;
    start.Page = "1";
    start.Junction = "-1";
    EXPECT_EQ(StarUIControl::GetParentDirection(start, nullptr), Dir::Node);
    Game::StarData orphan;
    orphan.Page = "2";
    orphan.Junction = "77";
    EXPECT_EQ(StarUIControl::GetParentDirection(orphan, nullptr), Dir::Node);
}

// Page 1 has eight stars, and its last one is not counted, hence "3/7" with three open. When star
// 10 opens, the counter is hidden. The points stay at 100 because Open spends none.
TEST_F(StarScreenTest, TheCounterCountsOpenNodesUntilTheLastStarOpens) {
    Open({"1", "2", "3"});
    screen->Init(nullptr);
    EXPECT_EQ(screen->LastStarTotalCount->text, "3/7");
    EXPECT_TRUE(screen->LastStarTotalCount->gameObject().activeSelf());
    // Refresh selects the page's last star when nothing is selected.
    EXPECT_EQ(screen->SelectStarItemIcon(), screen->StarLastItemIcon.Get());
    Open({"10"});
    screen->Refresh();
    EXPECT_FALSE(screen->LastStarTotalCount->gameObject().activeSelf());
    EXPECT_EQ(screen->DKPText->text, "100");
}

// The handler is called directly, so a hidden button does not block it; it has to hold the limits
// itself. Left on page 1 and a second right on page 2 both leave the page as it is.
TEST_F(StarScreenTest, PageButtonsStopAtBothEnds) {
    screen->Init(nullptr);
    EXPECT_FALSE(screen->LeftButton->gameObject().activeSelf());
    EXPECT_TRUE(screen->RightButton->gameObject().activeSelf());
    screen->OnChangeButton(screen->LeftButton.Get());
    EXPECT_EQ(screen->PageIndex, 1);
    screen->OnChangeButton(screen->RightButton.Get());
    screen->OnChangeButton(screen->RightButton.Get());
    EXPECT_EQ(screen->PageIndex, 2);
    EXPECT_TRUE(screen->LeftButton->gameObject().activeSelf());
    EXPECT_FALSE(screen->RightButton->gameObject().activeSelf());
    EXPECT_EQ(screen->NowPageText->text, "2");
}

// The caption, enabled state and cost are expected after selecting the icon, and the message after
// pressing open.
struct OpenCase {
    const char* name;
    int position; // -1: the last star
    std::vector<const char*> open;
    int level;
    const char* caption;
    bool enabled;
    const char* cost;
    const char* message; // empty: the request goes out
};

class StarOpenTable : public StarScreenTest, public ::testing::WithParamInterface<OpenCase> {};

// The stars and the level are set before Init, so the first drawing already uses them.
// ClickOpenButton is called even when the button is disabled, which shows that the handler makes
// its own check. The steps give a box time to appear.
TEST_P(StarOpenTable, TheSelectionSetsTheButtonAndItsRefusal) {
    const OpenCase& c = GetParam();
    for (const char* id : c.open)
        Open({id});
    account->AccountData->Info->Level = c.level;
    screen->Init(nullptr);
    StarItemIcon* icon = c.position < 0 ? screen->StarLastItemIcon.Get() : At(c.position);
    screen->OnItemClick(icon);
    EXPECT_TRUE(icon->SelectObj->activeSelf());
    EXPECT_EQ(screen->OpenButtonText->text, c.caption);
    EXPECT_EQ(screen->OpenButton->interactable, c.enabled);
    EXPECT_EQ(screen->NeedDKPText->text, c.cost);
    screen->ClickOpenButton();
    Step(2);
    if (*c.message)
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
    else
        EXPECT_TRUE(Boxes().empty());
}

// The button stays enabled when level, points or parent are lacking, and the reason is told only
// on the click. LevelLow has the parent open and 100 points for a cost of 30, so only level 1
// against the required 2 is left to refuse it. NoCostGiven shows "0" although such a star can
// never be paid for.
INSTANTIATE_TEST_SUITE_P(
    Cases, StarOpenTable,
    ::testing::Values(
        OpenCase{"Opened", 0, {"1"}, 5, "UI_Star_IsOpen", false, "10", "UI_Star_IsOpen"},
        OpenCase{"LastStar", -1, {}, 5, "UI_Star_NeedAllOpen", false, "0", "UI_Star_ErrMsg_UpgradeError"},
        OpenCase{"LevelLow", 5, {"1", "2", "3"}, 1, "UI_Star_Open", true, "30", "UI_Star_ErrMsg_LevelError"},
        OpenCase{"NoCostGiven", 7, {"1", "2", "3"}, 5, "UI_Star_Open", true, "0", "UI_Star_ErrMsg_DKPError"},
        OpenCase{"ParentClosed", 1, {}, 5, "UI_Star_Open", true, "20", "UI_Star_ErrMsg_ParenError"},
        OpenCase{"Sent", 0, {}, 5, "UI_Star_Open", true, "10", ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The chart screen over the development server's known account (200 star points at level 5, nothing open).
class StarScreenServerTest : public StarScreenTest {
protected:
    // The base constructor has already built the screen, but Init waits until the login has filled
    // the account, so the first drawing shows the server's 200 points. A failed assertion here
    // keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(session.started);
        ASSERT_TRUE(gc_test::LocalServerSession::LogInKnownAccount(
            *account, [this](auto done) { return StepUntilReal([&] { return done(); }, 10.0); }));
        ASSERT_NE(screen, nullptr);
        screen->Init(nullptr);
    }
    // As a member it is constructed after the base fixture and before SetUp, so the session exists
    // by the time the login needs it, and it ends before the base fixture is torn down.
    gc_test::LocalServerSession session{gc_test::LocalServerSession::PlainNames()};
};

// Follows star 1 through a purchase: locked at first, then opened for 10 of the 200 points, which
// leaves 190 and moves the counter from "0/7" to "1/7".
TEST_F(StarScreenServerTest, AnOpenedNodeIsShownOpenWithItsPointsSpentAndTheServerKeepsIt) {
    EXPECT_EQ(screen->DKPText->text, "200");
    EXPECT_EQ(screen->LastStarTotalCount->text, "0/7");
    StarItemIcon* start = At(0);
    ASSERT_TRUE(start->StarData());
    EXPECT_TRUE(start->LockObj->activeSelf());
    screen->OnItemClick(start);
    screen->ClickOpenButton();
    // The box appears only once the reply has been handled, so the labels must not be read before
    // this wait ends.
    ASSERT_TRUE(StepUntilReal([this] { return !Boxes().empty(); }, 10.0));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"UI_Star_IsOpen"});
    EXPECT_EQ(screen->DKPText->text, "190");
    EXPECT_EQ(screen->LastStarTotalCount->text, "1/7");
    EXPECT_FALSE(At(0)->LockObj->activeSelf());
    EXPECT_EQ(screen->SelectStarItemIcon(), At(0)) << "the opened node stays selected";
    EXPECT_EQ(screen->OpenButtonText->text, "UI_Star_IsOpen");
    EXPECT_FALSE(screen->OpenButton->interactable);

    // The server's chart, read again, holds the node and the spent points.
    Chart().RoleStarMap.clear();
    // The local bits were cleared just before, so star 1 can be open again only if the server's
    // reply contains it.
    bool queried = false;
    account->StarManager->QueryStarInfo([&](bool ok) { queried = ok; });
    ASSERT_TRUE(StepUntilReal([&] { return queried; }, 10.0));
    EXPECT_TRUE(Chart().IsEquip(Game::StarManager::ChartRoleType, "1"));
    EXPECT_EQ(Chart().DKP, 190);
}

} // namespace
