/*
 * Covers choosing a game server: how a reply is sorted, taken at once or listed, which server is
 * preselected, and how the list is opened, changed and closed. Most panel tests open the panel and
 * hand the reply straight to OnDBList, while the retry test installs a list source and lets the
 * panel ask for itself. A confirmed or automatic choice reaches the test through the callback that
 * fills the fixture's chosen list. The cell tests build a single row by hand and check its lamps
 * by status.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/data/DBInfo.h"
#include "account/data/DBInfoContainer.h"
#include "account/ui/ServerInfoUI.h"
#include "account/ui/ServerSelectPanel.h"
#include "core/MiscSetting.h"
#include "core/SavedLogin.h"
#include "core/client/CoreRegistration.h"
#include "core/client/GameControlLogin.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIObjects.h"
#include "net/http/WWWError.h"
#include "support/ScreenDriver.h"
#include "support/client/FakeConfirm.h"
#include "support/client/FakeServerList.h"
#include "support/client/FakeSettings.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::DBInfo;
using Game::ServerSelectPanel;

// The name is derived from the id, so a test that expects Server 2 on a label knows which entry
// filled it.
std::shared_ptr<DBInfo> Server(const std::string& id, const std::string& status = DBInfo::Good) {
    auto info = std::make_shared<DBInfo>();
    info->_id = id;
    info->Name = "Server " + id;
    info->Status = status;
    return info;
}

// The server-list template under a main canvas; the list reply is handed in by the test.
class ServerSelectPanelTest : public gc_test::ScreenTest {
protected:
    ServerSelectPanelTest() {
        // Both component types are registered before a test opens the panel, whose template uses
        // them.
        eng::ComponentRegistry::Instance().Register<ServerSelectPanel>();
        eng::ComponentRegistry::Instance().Register<Game::ServerInfoUI>();
        gc_test::UseSetting<Game::MiscSetting>();
    }
    // The engine goes first, while the chosen list still exists. The panel's callback captures
    // this fixture, and the fixture's members are destroyed as soon as this body ends.
    ~ServerSelectPanelTest() override { engine.reset(); }

    // Opens the panel with the saved id and answers its request with `servers` (none: an error reply).
    ServerSelectPanel* Open(const std::string& savedId, std::optional<std::vector<std::shared_ptr<DBInfo>>> servers) {
        ServerSelectPanel::ShowPanel(savedId, std::nullopt, [this](const std::string& id) { chosen.push_back(id); });
        ServerSelectPanel* panel = OpenedPanel<ServerSelectPanel>(true);
        if (!panel) return nullptr;
        // The reply is given by hand after the panel exists, so the test controls both its content
        // and its moment.
        Answer(*panel, std::move(servers));
        Step(2);
        return panel;
    }
    static void Answer(ServerSelectPanel& panel, std::optional<std::vector<std::shared_ptr<DBInfo>>> servers) {
        // No value means the request failed, whereas an empty vector is a successful reply without
        // servers. The panel treats the two differently, so they must not be mixed up.
        if (!servers) {
            panel.OnDBList(std::make_shared<Game::WWWError>("DBListError", "down"), nullptr);
            return;
        }
        auto reply = std::make_shared<Game::DBInfoContainer>();
        reply->Infos = std::move(*servers);
        panel.OnDBList(nullptr, reply);
    }
    // Gives the panel's own order after sorting, which can differ from the order of the reply.
    static std::vector<std::string> Ids(const ServerSelectPanel& panel) {
        std::vector<std::string> ids;
        for (const auto& s : panel.AllDBs)
            ids.push_back(s->_id);
        return ids;
    }
    // The ids shown by the list's live cells, in row order.
    static std::vector<std::string> CellIds(const ServerSelectPanel& panel) {
        std::vector<std::string> ids;
        for (eng::GameObject* cell : panel.ServerList->ActiveCells())
            if (auto* view = cell->GetComponent<Game::ServerInfoUI>(); view && view->GetDBInfo())
                ids.push_back(view->GetDBInfo()->_id);
        return ids;
    }

    // Ids in the order the panel reported them. Comparing the whole list also catches a choice
    // that is reported twice.
    std::vector<std::string> chosen;
};

// One reply and what the panel must make of it. When the server is taken at once, the listed and
// preselected fields are not looked at.
struct ListCase {
    const char* name;
    Game::GameArea area;
    std::vector<std::string> replyIds; // in reply order
    std::string savedId;
    bool takenAtOnce;
    std::vector<std::string> listed; // AllDBs after the reply
    std::string preselected;         // empty: none
};

// The fixture already derives from a gtest test class, so the parameter comes in through the
// interface alone and not through a second test base.
class ServerListTableTest : public ServerSelectPanelTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ServerListTableTest, TheReplyIsTakenOrListedAndPreselected) {
    const ListCase& c = GetParam();
    // The area must be set before Open, because the reply is judged inside that call.
    Game::MiscSetting::Instance().GameArea = c.area;
    std::vector<std::shared_ptr<DBInfo>> servers;
    for (const auto& id : c.replyIds)
        servers.push_back(Server(id));
    ServerSelectPanel* panel = Open(c.savedId, servers);
    ASSERT_NE(panel, nullptr);
    // A server taken at once is reported without OnConfirm, closes the panel and its list, and is
    // stored as the saved login's server.
    if (c.takenAtOnce) {
        EXPECT_EQ(chosen, std::vector<std::string>{c.replyIds.front()});
        EXPECT_FALSE(panel->gameObject().activeSelf());
        EXPECT_FALSE(panel->Panel->activeSelf());
        ASSERT_TRUE(Game::SavedLogin::SelectDBInfo);
        EXPECT_EQ(Game::SavedLogin::SelectDBInfo->id, c.replyIds.front());
        return;
    }
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(Ids(*panel), c.listed);
    if (c.preselected.empty()) {
        EXPECT_EQ(panel->NowDBInfo, nullptr);
        EXPECT_EQ(panel->SelectedDBInfo(), nullptr);
        // Confirming without a selection must do nothing: no id is reported and the panel stays
        // open for another try.
        panel->OnConfirm();
        EXPECT_TRUE(chosen.empty());
        EXPECT_TRUE(panel->gameObject().activeSelf());
        return;
    }
    ASSERT_NE(panel->NowDBInfo, nullptr);
    EXPECT_EQ(panel->NowDBInfo->_id, c.preselected);
    EXPECT_EQ(panel->NowServerName->text, "Server " + c.preselected);
    // The list opens at the preselected server's row, its toggle on.
    panel->ShowList();
    Step(2);
    EXPECT_EQ(CellIds(*panel), c.listed);
    // NowIndex counts rows of the sorted list, not of the reply. For the reply 3, 1, 2 with the
    // unknown saved id 9, the last entry, 2, is preselected and sits at row 1 of 1, 2, 3.
    ASSERT_EQ(panel->AllDBs[static_cast<std::size_t>(panel->NowIndex())]->_id, c.preselected);
    eng::GameObject* row = panel->ServerList->CellFor(panel->NowIndex());
    // The list may have no live cell for a row that is out of view, so finding one here shows that
    // the list opened at the preselected row.
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->GetComponent<eng::ui::Toggle>()->isOn());
    panel->OnConfirm();
    EXPECT_EQ(chosen, std::vector<std::string>{c.preselected});
}

// A lone server skips the list outside Korea but is listed and preselected in Korea. Ids are
// compared as text, so 10 comes before 2. In that case 10 is also the last of the reply, so it is
// preselected although it ends up in the middle row.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerListTableTest,
    ::testing::Values(
        ListCase{"OneServerOutsideKorea", Game::GameArea::Global, {"1"}, "", true, {}, ""},
        ListCase{"OneServerInKorea", Game::GameArea::Korea, {"1"}, "", false, {"1"}, "1"},
        ListCase{"SavedServerPreselected", Game::GameArea::Global, {"1", "2", "3"}, "2", false, {"1", "2", "3"}, "2"},
        ListCase{"SavedIdMissingTakesTheLastOfTheReply",
                 Game::GameArea::Global,
                 {"3", "1", "2"},
                 "9",
                 false,
                 {"1", "2", "3"},
                 "2"},
        ListCase{"IdsAreOrderedAsText", Game::GameArea::Global, {"1", "2", "10"}, "", false, {"1", "10", "2"}, "10"},
        ListCase{"AnEmptyListPreselectsNothing", Game::GameArea::Global, {}, "1", false, {}, ""}),
    [](const ::testing::TestParamInfo<ListCase>& p) { return std::string(p.param.name); });

TEST_F(ServerSelectPanelTest, ReopeningTheListResetsThePickToThePreselectedServer) {
    // The reply is sorted as text into 1, 10, 2, so the saved server is row 0 and server 2 is row
    // 2.
    ServerSelectPanel* panel = Open("1", std::vector{Server("1"), Server("2"), Server("10")});
    ASSERT_NE(panel, nullptr);
    gc_test::ScreenDriver screen(*engine);
    panel->ShowList();
    Step(2);
    eng::GameObject* other = panel->ServerList->CellFor(2); // "2"
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(screen.Toggle(*other->GetComponent<eng::ui::Toggle>()));
    ASSERT_NE(panel->SelectedDBInfo(), nullptr);
    EXPECT_EQ(panel->SelectedDBInfo()->_id, "2");
    EXPECT_EQ(panel->NowServerName->text, "Server 2");
    // Switching one row on must switch the former one off, so that a single server stays selected.
    EXPECT_FALSE(panel->ServerList->CellFor(0)->GetComponent<eng::ui::Toggle>()->isOn());

    // The list is hidden without confirming, so the pick of server 2 was not accepted and has to
    // be dropped on reopening.
    panel->Panel->SetActive(false);
    panel->ShowList();
    Step(2);
    EXPECT_EQ(panel->SelectedDBInfo()->_id, "1");
    // The stored server must follow the reset as well; otherwise the login would go to a server
    // the panel no longer shows as selected.
    EXPECT_EQ(Game::SavedLogin::SelectDBInfo->id, "1");
    EXPECT_EQ(panel->NowServerName->text, "Server 1");
    EXPECT_TRUE(panel->ServerList->CellFor(0)->GetComponent<eng::ui::Toggle>()->isOn());
    EXPECT_FALSE(panel->ServerList->CellFor(2)->GetComponent<eng::ui::Toggle>()->isOn());
}

TEST_F(ServerSelectPanelTest, TheBackKeyClosesTheOpenList) {
    ServerSelectPanel* panel = Open("1", std::vector{Server("1"), Server("2")});
    ASSERT_NE(panel, nullptr);
    panel->ShowList();
    // The list gets a frame to open before the key is tapped, and two more afterwards to handle
    // it.
    Step();
    eng::Input::Get().TapKey(eng::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(panel->Panel->activeSelf());
    // The key closes the inner list, while the panel that owns it stays active.
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

TEST_F(ServerSelectPanelTest, AnErrorReplyAsksAgainOnceTheBoxIsConfirmed) {
    // The answer to the message box is prepared in advance, because the box appears while the
    // frames below are running.
    gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
    int requests = 0;
    auto servers = std::make_shared<gc_test::FakeServerList>();
    servers->answer = [&](Game::ServerListSource::Reply reply) {
        ++requests;
        // The first request fails and the later ones succeed, so a count of two shows exactly one
        // retry.
        if (requests == 1) {
            reply(std::make_shared<Game::WWWError>("DBListError", "down"), nullptr);
            return;
        }
        auto list = std::make_shared<Game::DBInfoContainer>();
        list->Infos.push_back(Server("1"));
        reply(nullptr, list);
    };
    // The source must be in place before ShowPanel, which leads to the first request.
    services.Set<Game::ServerListSource>(servers);
    ServerSelectPanel::ShowPanel("", std::nullopt, [this](const std::string& id) { chosen.push_back(id); });
    // The lone server in the second reply is taken without a confirmation, so a filled list marks
    // the end of the retry. If the 300 frames run out, the comparisons below fail.
    StepUntil([&] { return !chosen.empty(); }, 300);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(chosen, std::vector<std::string>{"1"});
}

// A status and the lamps it must light. Dark lamps are listed too, so one that wrongly stays on is
// noticed.
struct LampCase {
    const char* status;
    bool good, busy, update, isNew;
};

class ServerCellTest : public gc_test::EngineTest, public ::testing::WithParamInterface<LampCase> {};

TEST_P(ServerCellTest, EachStatusLightsItsLamp) {
    const LampCase& c = GetParam();
    auto* cell = eng::GameObject::Create("Cell")->AddComponent<Game::ServerInfoUI>();
    auto lamp = [&](const char* name) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->SetParent(&cell->gameObject());
        return object;
    };
    // The cell is not made from a template, so its references are bound by hand. This has to
    // happen before SetDBInfo, which writes the name and switches the lamps.
    cell->Name.Reset(eng::GameObject::Create("Name")->AddComponent<eng::ui::Text>());
    cell->GoodLight.Reset(lamp("Good"));
    cell->BusyLight.Reset(lamp("Busy"));
    cell->UpdateLight.Reset(lamp("Update"));
    cell->LeftNew.Reset(lamp("New"));
    cell->SetDBInfo(Server("7", c.status));
    EXPECT_EQ(cell->Name->text, "Server 7");
    EXPECT_EQ(cell->GoodLight->activeSelf(), c.good);
    EXPECT_EQ(cell->BusyLight->activeSelf(), c.busy);
    EXPECT_EQ(cell->UpdateLight->activeSelf(), c.update);
    EXPECT_EQ(cell->LeftNew->activeSelf(), c.isNew);
}

// A new server lights two lamps, the good one and the new mark; the other three statuses light one
// lamp each.
INSTANTIATE_TEST_SUITE_P(Statuses, ServerCellTest,
                         ::testing::Values(LampCase{DBInfo::Good, true, false, false, false},
                                           LampCase{DBInfo::New, true, false, false, true},
                                           LampCase{DBInfo::Busy, false, true, false, false},
                                           LampCase{DBInfo::Update, false, false, true, false}));

} // namespace
