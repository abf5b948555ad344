/*
 * Opens player cards against the development server and checks both what the client sends and what
 * the player sees. A card is asked for by a leaderboard row or by ShowPanel, the connection
 * overlay covers the wait, and the panel appears once the answer is in. The friend and guild
 * buttons are then tried on an open card, with their outcome read from message boxes, toasts and
 * the journal of received requests. Requests are counted from the moment the lobby has been
 * entered, so the journal must be cleared at that point.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildData.h"
#include "roles/ui/widgets/RoleSettingItem.h"
#include "social/AccountSubInfoUI.h"
#include "social/FriendManager.h"
#include "social/data/PlayerCard.h"
#include "social/data/RankData.h"
#include "social/ui/PlayerCardPanel.h"
#include "social/ui/widgets/RankItemUI.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::PlayerCardPanel;

constexpr const char* kCardRoute = "AccountHandler.GetPlayerCard";

// The player card over the development server's cards (the friend routes' cast: Fern holds roles 1003 and 1004),
// opened from a leaderboard row in the lobby. The card template has four role rows.
class PlayerCardPanelTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_TRUE(EnterLobby());
        // Login and entering the lobby send requests of their own. Clearing here lets the tests
        // expect exact counts such as one card request.
        session.server.ClearJournal();
    }
    // The card on show (it opens on the top canvas), or null.
    static PlayerCardPanel* Shown() {
        const auto panels = eng::Engine::Current().FindObjectsOfType<PlayerCardPanel>();
        return panels.empty() ? nullptr : panels.front();
    }
    // A leaderboard row of a player ranking showing the player.
    Game::RankItemUI& Row(const std::string& name, std::vector<std::string> roleIds) {
        auto* row = eng::GameObject::Create("RankRow")->AddComponent<Game::RankItemUI>();
        Game::RankData data;
        data.Name = name;
        data.RoleIDs = std::move(roleIds);
        row->SetRankData(data);
        // OnClick asks for a card just when this flag is on. The guild row in the first test turns
        // it off again.
        row->IsShowPlayerCard = true;
        return *row;
    }
    // False both when there is no overlay object and when there is one that is hidden.
    static bool Overlay() {
        Game::ConnectionUI* overlay = Game::ConnectionUI::Live();
        return overlay && overlay->gameObject().activeSelf();
    }
    // An empty result means that no box with a text is on show; a box without a content text is
    // skipped.
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> out;
        for (auto* box : eng::Engine::Current().FindObjectsOfType<Game::MessageBoxControl>())
            if (box->ContentText) out.push_back(box->ContentText->text);
        return out;
    }
    // What each role row shows: the role's static id, or "-" for an empty row.
    static std::vector<std::string> RoleRows(const PlayerCardPanel& panel) {
        std::vector<std::string> out;
        for (const auto& ref : panel.RoleUIs) {
            const Game::RoleSettingItem* row = ref.Get();
            // An active LevelObject marks a filled row. The role is read for such a row alone, so
            // an empty row's Info is not touched.
            const bool filled = row && row->LevelObject && row->LevelObject->activeSelf();
            out.push_back(filled ? row->Info.Role()->StaticID : "-");
        }
        return out;
    }
};

TEST_F(PlayerCardPanelTest, ALeaderboardRowOpensTheCardWithTwoRolesInFourRows) {
    Game::RankItemUI& row = Row("Fern", {"1003", "1004"});
    row.OnClick();
    // No frame has run since the click, so the overlay must come up within OnClick itself and not
    // with the answer.
    EXPECT_TRUE(Overlay()) << "the overlay shows while the card is asked for";
    ASSERT_TRUE(StepUntilReal([] { return Shown() != nullptr; }, 10));
    EXPECT_FALSE(Overlay());
    PlayerCardPanel& panel = *Shown();
    ASSERT_EQ(panel.RoleUIs.size(), 4u);
    // The template's rows stay in place when there are fewer roles: two ids fill the first two
    // rows and leave the other two empty.
    EXPECT_EQ(RoleRows(panel), (std::vector<std::string>{"1003", "1004", "-", "-"}));
    ASSERT_NE(panel.PlayerCard(), nullptr);
    ASSERT_NE(panel.AccountSubInfoUI, nullptr);
    EXPECT_EQ(panel.AccountSubInfoUI->Name->text, "Fern");
    const auto sent = Received(kCardRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["CardID"], "Fern");
    EXPECT_EQ(sent[0]["RoleIDs"], (nlohmann::json{"1003", "1004"}));

    // A row of a non-player ranking opens nothing.
    Game::RankItemUI& guildRow = Row("Lantern Hall", {});
    guildRow.IsShowPlayerCard = false;
    guildRow.OnClick();
    // Gives an unwanted request time to reach the server. The count must stay at the one request
    // sent for Fern.
    StepFor(0.2);
    EXPECT_EQ(Received(kCardRoute).size(), 1u);
}

TEST_F(PlayerCardPanelTest, ACardByNameAloneSendsOnlyTheCardIdAndAnErrorOpensNothing) {
    int opened = 0;
    PlayerCardPanel::ShowPanel("Nobody-There", [&](PlayerCardPanel&) { ++opened; });
    // The request alone would be there before its answer. Waiting for the overlay to go as well
    // makes sure that the refusal has been handled.
    ASSERT_TRUE(StepUntilReal([&] { return Received(kCardRoute).size() == 1 && !Overlay(); }, 10));
    // A few more frames, so that a card opening late would still be noticed.
    StepFor(0.3);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Shown(), nullptr);
    const auto refused = Received(kCardRoute)[0];
    EXPECT_EQ(refused["CardID"], "Nobody-There");
    // The optional keys must be absent, not present with an empty value.
    EXPECT_FALSE(refused.contains("CardDBID"));
    EXPECT_FALSE(refused.contains("RoleIDs"));

    PlayerCardPanel::ShowPanel("Gale", [&](PlayerCardPanel&) { ++opened; });
    // The refused card left the counter at 0, so 1 can come from Gale's card alone.
    ASSERT_TRUE(StepUntilReal([&] { return opened == 1; }, 10));
    EXPECT_EQ(RoleRows(*Shown()), (std::vector<std::string>{"1004", "-", "-", "-"}));
}

TEST_F(PlayerCardPanelTest, TheFriendButtonAsksByNameAndTheBoxTellsTheOutcome) {
    PlayerCardPanel* panel = nullptr;
    PlayerCardPanel::ShowPanel("Gale", [&](PlayerCardPanel& shown) { panel = &shown; });
    ASSERT_TRUE(StepUntilReal([&] { return panel != nullptr; }, 10));
    ASSERT_NE(Account().FriendManager->GameFriendData, nullptr) << "the lobby queried the friends";
    ASSERT_TRUE(Screen().Press(*panel->FriendButton));
    // The box comes with the server's answer, so the test has to wait for it after the press.
    ASSERT_TRUE(StepUntilReal([] { return !BoxTexts().empty(); }, 10));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Game::FriendManager::AskSuccessMsg()}));
    const auto asks = Received(Game::FriendManager::AskGameFriendByNameRoute);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0][Game::FriendManager::TargetAIDKey], "Gale");

    // The first box has to go before the second request. Otherwise the next wait would end at once
    // and read the old success text.
    Game::MessageBoxControl::DestroyAllBox();
    StepFor(0.1);
    // Gale has already been asked above, so the same request is now refused with ErrorAskExisted.
    panel->SendFriendRequest();
    ASSERT_TRUE(StepUntilReal([] { return !BoxTexts().empty(); }, 10));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Game::FriendManager::ErrorText("ErrorAskExisted")}));
}

TEST_F(PlayerCardPanelTest, JoiningAsAGuildLeaderOnlyExplainsWhileOutsideAGuildTheRequestGoesOut) {
    PlayerCardPanel* panel = nullptr;
    PlayerCardPanel::ShowPanel("Fern", [&](PlayerCardPanel& shown) { panel = &shown; });
    ASSERT_TRUE(StepUntilReal([&] { return panel != nullptr; }, 10));

    auto guild = std::make_shared<Game::GuildData>();
    guild->_id = "G1";
    // The player's own id as leader makes this account the guild's leader, which is the first of
    // three cases tried on the same open card.
    guild->Leader = Info().ID();
    Account().AccountData->Guild = guild;
    panel->OnJoinGuild();
    StepFor(0.3);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Game::LocalizationText::Get("UI_Guild_LeaderNotChangeGuild")}));
    // A box alone is not enough: the request must also stay unsent, even after the extra frames.
    EXPECT_TRUE(Received(Game::GuildManager::JoinTargetAccountGuildRoute).empty());

    Game::MessageBoxControl::DestroyAllBox();
    // The account shares this guild object, so changing the leader here turns the player into a
    // plain member without setting the guild again.
    guild->Leader = "GM-2";
    panel->OnJoinGuild();
    StepFor(0.3);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Game::LocalizationText::Get("UI_Guild_GuildLeaveRemind")}));
    EXPECT_TRUE(Received(Game::GuildManager::JoinTargetAccountGuildRoute).empty());

    Game::MessageBoxControl::DestroyAllBox();
    // Without a guild the request may go out. The test's own pointer still holds the object, but
    // the account no longer does.
    Account().AccountData->Guild.reset();
    // Earlier toasts may still be listed, so the wait looks for growth over this count and not for
    // a first toast.
    const std::size_t toasts = Toasts().size();
    panel->OnJoinGuild();
    ASSERT_TRUE(StepUntilReal([&] { return Toasts().size() > toasts; }, 10));
    const auto joins = Received(Game::GuildManager::JoinTargetAccountGuildRoute);
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0]["TargetAID"], "Fern");
    EXPECT_TRUE(Shown() != nullptr) << "the card stays open";
}

} // namespace
