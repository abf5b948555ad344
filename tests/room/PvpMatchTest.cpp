// The king and one-against-one pages' room filling and start, and the lobby wait panel, over a room link whose lobby
// is in a room, on a manual clock: when the room master asks for AI players, when it starts the room, and the wait
// panel's countdown.
#include "NetFighterFixture.h"
#include "RoomTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "challenges/data/KingRankData.h"
#include "challenges/data/PVP1V1Result.h"
#include "challenges/ui/PVP1V1Panel.h"
#include "challenges/ui/PVP1V1ResultPanel.h"
#include "challenges/ui/PVPKingPanel.h"
#include "challenges/ui/PVPWaitPanel.h"
#include "challenges/ui/PvpRoomMatch.h"
#include "content/LocalizationText.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "items/data/ItemData.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/KingRankDataList.h"
#include "rooms/LobbyControl.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"

namespace pvp_match_test {
namespace {

// Length in seconds of one clock step. The time checks below also use it as their tolerance, since
// an event is only known to within the frame in which it was seen.
constexpr float kFrame = 0.1f;

class PvpMatchTest : public net_fighter_test::NetFighterTest {
protected:
    void SetUp() override {
        NetFighterTest::SetUp();
        // The lobby is built after the base set-up and the content load, because it takes the
        // connection and the link that the base fixture provides.
        room_test::LoadContentOnce();
        lobby = std::make_shared<Game::GNET::LobbyControl>(nullptr, connection, link, nullptr);
        link->LobbyControl = lobby;
    }
    // This client in a room of the scene with that many members, master or not.
    void InRoom(const char* scene, int members, bool master) {
        // Each call replaces the room info and the member map instead of editing them, so a later
        // call within one test does not add to the members of an earlier one.
        lobby->RoomInfo = std::make_shared<Game::RoomInfo>();
        lobby->RoomInfo->ID = "R1";
        lobby->RoomInfo->SceneID = scene;
        lobby->NetPlayerInfoMap = std::make_shared<Game::GNET::LobbyControl::MemberMap>();
        // Member ids run from "A" upwards, so four members are "A" to "D". The entries stay at
        // their defaults, since these tests only set how many there are.
        for (int i = 0; i < members; ++i)
            (*lobby->NetPlayerInfoMap)[std::string(1, static_cast<char>('A' + i))] =
                std::make_shared<Game::NetPlayerInfo>();
        lobby->IsRoomMaster = master;
    }
    // The times (seconds after the call) of every AI request over the next two minutes.
    std::vector<float> AIRequestTimes(Game::PvpRoomMatch& match) {
        // Messages sent before the call are dropped, so the number of times returned equals the
        // number of requests this fill made.
        connection->sent.clear();
        match.StartFillRoom();
        std::vector<float> times;
        // The clock is stepped before the messages are read, so t starts at one frame and is the
        // time reached after that step.
        for (float t = kFrame; t < 120.0f; t += kFrame) {
            Step(1, kFrame);
            const auto sent = Sent("GetAI");
            // The recorded messages accumulate, so only those beyond the times already noted are
            // new. Two requests within one frame would be noted twice with the same time.
            while (times.size() < sent.size())
                times.push_back(t);
        }
        return times;
    }

    std::shared_ptr<Game::GNET::LobbyControl> lobby;
};

// Runs the fill for two minutes, long enough to show that a fifth request does not follow the
// fourth. The other two cases each change one condition, mastership or member count, and expect
// silence.
TEST_F(PvpMatchTest, TheKingRoomsMasterAsksForAIFourTimesFifteenSecondsApartWhileShort) {
    struct Case {
        const char* name;
        int members;
        bool master;
        std::size_t requests;
    };
    const Case cases[] = {{"a lone master", 1, true, 4}, {"not the master", 1, false, 0}, {"a full room", 4, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a page of its own, so its request count starts from a match that has not
        // asked before.
        auto* page = eng::GameObject::Create("King")->AddComponent<Game::PVPKingPanel>();
        InRoom("601", c.members, c.master);
        const auto times = AIRequestTimes(page->Match());
        ASSERT_EQ(times.size(), c.requests);
        // Cases that expect no request end here, as the checks below read the first element.
        if (times.empty()) continue;
        // The first wait is only known to lie between the two limits, so it is checked as a range,
        // widened by a frame at both ends.
        EXPECT_GE(times[0], Game::PvpRoomMatch::MinLobbyWaitSeconds - kFrame);
        EXPECT_LE(times[0], Game::PvpRoomMatch::MaxLobbyWaitSeconds + kFrame);
        // Each gap is measured from the first request rather than from the previous one, so small
        // delays cannot add up unnoticed. The fourth request (i = 3) must come 45 s after the
        // first, give or take 0.2 s.
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - times[0], 15.0f * static_cast<float>(i), 2 * kFrame);
    }
}

TEST_F(PvpMatchTest, TheOneAgainstOneMasterAsksOnceOnlyWhileAlone) {
    // In this two-player scene one member is alone and two make the room full. The lone master
    // sends a single request in two minutes, unlike the king page's four.
    for (const int members : {1, 2}) {
        SCOPED_TRACE(members);
        auto* page = eng::GameObject::Create("Duel")->AddComponent<Game::PVP1V1Panel>();
        InRoom("651", members, true);
        EXPECT_EQ(AIRequestTimes(page->Match()).size(), members == 1 ? 1u : 0u);
    }
}

TEST_F(PvpMatchTest, OnlyTheMasterStartsARoomThatReachedItsScenesPlayerCount) {
    struct Case {
        const char* scene;
        int members;
        bool master;
        bool starts;
    };
    // Scene 601 starts at four members and scene 651 at two. Each refused case differs from its
    // scene's accepted one by a single condition: one member short, or not the master.
    const Case cases[] = {{"601", 4, true, true},
                          {"601", 3, true, false},
                          {"601", 4, false, false},
                          {"651", 2, true, true},
                          {"651", 1, true, false}};
    auto* king = eng::GameObject::Create("King")->AddComponent<Game::PVPKingPanel>();
    auto* duel = eng::GameObject::Create("Duel")->AddComponent<Game::PVP1V1Panel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.members) + (c.master ? " master" : ""));
        InRoom(c.scene, c.members, c.master);
        // Cleared before each refresh, because both pages live through all the cases and an
        // earlier start message would otherwise be counted again.
        connection->sent.clear();
        (std::string(c.scene) == "601" ? king->Match() : duel->Match()).OnNetRefreshList();
        EXPECT_EQ(Sent(Game::GNET::LobbyControl::RoomStartKey).size(), c.starts ? 1u : 0u);
    }
}

TEST_F(PvpMatchTest, TheWaitPanelCountsDownFromSixtyToZeroAndStaysThere) {
    const auto source = eng::Resources::LoadTemplate(Game::PVPWaitPanel::Name);
    ASSERT_NE(source, nullptr);
    auto* panel = eng::Instantiate(*source)->GetComponent<Game::PVPWaitPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->CountDownText.Get(), nullptr);
    const std::string title = Game::LocalizationText::Get("UI_Activity_PVP1V1WaitTitle");
    // The panel needs a frame to start and write its first text.
    Step(1, kFrame);
    // A frame has already been stepped and the text still reads 60, as a begun second counts as a
    // whole one.
    EXPECT_EQ(panel->CountDownText->text, title + "60");
    const eng::DateTime start = panel->StartTime;
    // Half a second is left at 59.5 s and is shown as 1, so the remainder is rounded up. Zero
    // appears only once the full 60 s are over.
    EXPECT_EQ(panel->CountDownAt(start + eng::TimeSpan::FromSeconds(59.5)), title + "1");
    EXPECT_EQ(panel->CountDownAt(start + eng::TimeSpan::FromSeconds(60)), title + "0");
    // An hour later the remainder would be far below zero, and the text still holds at 0.
    EXPECT_EQ(panel->CountDownAt(start + eng::TimeSpan::FromSeconds(3600)), title + "0");
}

TEST_F(PvpMatchTest, TheWaitPanelsMasterAsksForAIWhenShortAndStartsAFullRoom) {
    const auto source = eng::Resources::LoadTemplate(Game::PVPWaitPanel::Name);
    auto* panel = eng::Instantiate(*source)->GetComponent<Game::PVPWaitPanel>();
    InRoom("601", 1, true);
    connection->sent.clear();
    panel->StartRoomMasterWaiting();
    // Stops one second before the shortest wait, a margin wide enough that the truncation to whole
    // steps cannot matter.
    Step(static_cast<int>((Game::PVPWaitPanel::MinWaitSeconds - 1) / kFrame), kFrame);
    EXPECT_TRUE(Sent("GetAI").empty()) << "not before its wait";
    // Together with the steps above this reaches (Min - 1) + (Max - Min + 2) = Max + 1 seconds, so
    // whichever wait was picked has run out by now.
    Step(static_cast<int>((Game::PVPWaitPanel::MaxWaitSeconds - Game::PVPWaitPanel::MinWaitSeconds + 2) / kFrame),
         kFrame);
    EXPECT_EQ(Sent("GetAI").size(), 1u);
    // The request alone does not start anything: the room still has its single member.
    EXPECT_TRUE(Sent(Game::GNET::LobbyControl::RoomStartKey).empty());
    // Stands in for the AI players' arrival by swapping in a full member map. The sent messages
    // are kept, so the counts below cover the whole wait.
    InRoom("601", 4, true);
    // Gives the waiting panel 1.2 s to notice that the room has filled.
    Step(12, kFrame);
    EXPECT_EQ(Sent(Game::GNET::LobbyControl::RoomStartKey).size(), 1u) << "the AI players filled the room";
    // The room stays full for three more seconds, which must not bring a second start message.
    Step(30, kFrame);
    EXPECT_EQ(Sent(Game::GNET::LobbyControl::RoomStartKey).size(), 1u) << "once";
}

TEST_F(PvpMatchTest, AKingRankingOtherThanTheWorldListStartsNearTheOwnRow) {
    struct Case {
        int rows;
        int ownPlace; // 0-based; -1: the own row is not in the list
        bool worldList;
        int first;
    };
    // Place 9 of 12 starts three rows above the own one, at 6, while place 2 of 12 and place 4 of
    // 5 start at the own row itself. The world list, a missing own row and an empty list start at
    // 0.
    const Case cases[] = {{12, 9, false, 6}, {12, 2, false, 2},  {12, 9, true, 0},
                          {5, 4, false, 4},  {12, -1, false, 0}, {0, -1, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, own at " + std::to_string(c.ownPlace));
        Game::KingRankDataList list;
        // The own row is the list's MyData object itself, not another record with equal contents.
        // With a place of -1 no index matches, so MyData stays out of the list.
        for (int i = 0; i < c.rows; ++i)
            list.RankList.push_back(i == c.ownPlace ? list.MyData : std::make_shared<Game::KingRankData>());
        EXPECT_EQ(Game::PVPKingPanel::FirstShownIndex(list, c.worldList), c.first);
    }
}

TEST_F(PvpMatchTest, AOneAgainstOneResultListsNoItemOfCountZero) {
    auto result = std::make_shared<Game::PVP1V1Result>();
    result->ResultData = std::make_shared<Game::SceneResultData>();
    // Zero counts stand both at the front and between kept items, so removing entries while
    // walking the list must not skip a neighbour.
    for (const int count : {0, 2, 0, 1}) {
        auto item = std::make_shared<Game::ItemData>();
        item->Count = count;
        result->ResultData->ItemList.push_back(item);
    }
    bool closed = false;
    // No canvas here: the panel cannot open and its close runs at once, after the result was read.
    Game::PVP1V1ResultPanel::ShowPanel(result, [&] { closed = true; });
    EXPECT_TRUE(closed);
    // The counts are read back from the result that was passed in: the panel drops the empty items
    // from that list itself and keeps the order of the rest, 0, 2, 0, 1 becoming 2, 1.
    std::vector<int> counts;
    for (const auto& item : result->ResultData->ItemList)
        counts.push_back(item->Count);
    EXPECT_EQ(counts, (std::vector<int>{2, 1}));
}

} // namespace
} // namespace pvp_match_test
