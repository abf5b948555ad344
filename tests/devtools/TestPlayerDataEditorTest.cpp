/*
 * Follows a developer's test player from its JSON record to the two fighters built from it. The
 * first test deserializes the record and checks defaults, joined hot keys and cloning. The second
 * puts the record into a settings document, lets AccountManager load the current player and checks
 * the character data that results. The fixture supplies the two character rows which the record's
 * ids refer to, and they must be there before the fighters are built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "devtools/data/TestPlayerDataEditor.h"
#include "engine/assets/Resources.h"
#include "net/json/JsonSerializer.h"
#include "support/EngineTest.h"
#include "support/client/ClientTest.h"

namespace {

// A test player as the settings asset holds it: numbers for ids and levels, text skill ids, the second fighter's
// third hot key left blank between two skills and its last two blank.
const nlohmann::ordered_json kPlayer = {{"AccountName", "tester"},
                                        {"AccountLevel", 30},
                                        {"AccountGold", 500},
                                        {"AccountMoney", 70},
                                        {"AcocuntDKP", 9},
                                        {"FirstBattleCharStaticID", 1001},
                                        {"FirstBattleCharModelName", "P1002"},
                                        {"FirstBattleCharLevel", 12},
                                        {"FirstBattleCharA", "N1"},
                                        {"FirstBattleCharAA", ""},
                                        {"FirstBattleCharAAA", "N3"},
                                        {"FirstBattleCharB", "H1"},
                                        {"FirstBattleCharAB", "H2"},
                                        {"FirstBattleCharAAB", "H3"},
                                        {"FirstBattleCharAAAB", "H4"},
                                        {"FirstBattleCharAAAAB", "H5"},
                                        {"FirstBattleCharChargeSkillID", "C1"},
                                        {"FirstBattleCharChangeSkillID", "X1"},
                                        {"SecondBattleCharStaticID", 1002},
                                        {"SecondBattleCharB", "S1"},
                                        {"SecondBattleCharAB", "S2"},
                                        {"SecondBattleCharAAB", ""},
                                        {"SecondBattleCharAAAB", "S4"},
                                        {"SecondBattleCharChargeSkillID", "C2"}};

class TestPlayerDataEditorTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    TestPlayerDataEditorTest() {
        // The first row's model, P1001, differs from the P1002 named in the record, so the test
        // can tell an override from the row's own value. The rows are static, hence the Clear in
        // the destructor.
        Game::CharacterStaticData::InitStaticData("ID,TYPE,MODEL_NAME\n1001,3,P1001\n1002,3,P1002\n", true);
    }
    ~TestPlayerDataEditorTest() override { Game::CharacterStaticData::Clear(); }
};

TEST_F(TestPlayerDataEditorTest, TheRecordReadsNumbersAndDefaultsAndJoinsTheHotKeys) {
    const auto player = Game::JsonSerializer::Deserialize<Game::TestPlayerDataEditor>(kPlayer);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->AccountName, "tester");
    EXPECT_EQ(player->AccountLevel, 30);
    EXPECT_EQ(player->AcocuntDKP, 9);
    EXPECT_EQ(player->FirstBattleCharStaticID, 1001);
    EXPECT_EQ(player->FirstBattleCharLevel, 12);
    EXPECT_EQ(player->SecondBattleCharLevel, 1) << "a level left out is 1";
    // All five keys are joined in the order B, AB, AAB, AAAB, AAAAB.
    EXPECT_EQ(player->FirstBattleCharHotKeyList(), "H1,H2,H3,H4,H5");
    // The joined text has five places, empty or not: the blank third key leaves two commas
    // together and the fifth, absent from the record, leaves the comma at the end.
    EXPECT_EQ(player->SecondBattleCharHotKeyList(), "S1,S2,,S4,");

    const Game::TestPlayerDataEditor blank;
    EXPECT_EQ(blank.AccountLevel, 1);
    EXPECT_EQ(blank.AccountGold, 0);
    // Five empty keys still give four commas, so an untouched record does not join to an empty
    // string.
    EXPECT_EQ(blank.FirstBattleCharHotKeyList(), ",,,,");

    const auto copy = player->Clone();
    copy->AccountGold = 1;
    EXPECT_EQ(player->AccountGold, 500) << "the clone is a copy";
    EXPECT_EQ(copy->FirstBattleCharChargeSkillID, "C1");
}

TEST_F(TestPlayerDataEditorTest, TheCurrentTestPlayerBuildsBothFighters) {
    // "Other" stands first, so a loader that took the first entry instead of the one named by
    // CurrentKey would build the wrong player.
    const nlohmann::ordered_json list = {
        {"PlayerList", {{"Other", nlohmann::ordered_json::object()}, {"Mine", kPlayer}}}};
    // The player list is JSON inside JSON: it is dumped to text and stored as the string JsonData,
    // then the outer document is dumped again. It must be registered before LoadTestPlayer looks
    // for it.
    ASSERT_TRUE(eng::Resources::AddDocument(
        "TestPlayerData", nlohmann::ordered_json{{"CurrentKey", "Mine"}, {"JsonData", list.dump()}}.dump()));
    Game::AccountManager account;
    account.LoadTestPlayer();
    const auto first = account.TestCharacterData1;
    const auto second = account.TestCharacterData2;
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The record holds the number 1001, while the character data keeps its id as text.
    EXPECT_EQ(first->StaticID, "1001");
    EXPECT_EQ(first->ModelName(), "Player/P1002") << "a model name replaces the row's";
    // The blank middle skill is dropped here and N3 moves up, unlike the hot keys, where a gap in
    // the middle keeps its place.
    EXPECT_EQ(first->NormalSkillList(), (std::vector<std::string>{"N1", "N3"}));
    EXPECT_EQ(first->_SkillHotKeyList, (std::vector<std::string>{"H1", "H2", "H3", "H4", "H5"}));
    EXPECT_EQ(first->ChargeSkillID, "C1");
    EXPECT_EQ(first->ChangeSkillID, "X1");
    EXPECT_EQ(second->StaticID, "1002");
    // The record names no model for the second fighter, so this one comes from row 1002, with the
    // same "Player/" prefix.
    EXPECT_EQ(second->ModelName(), "Player/P1002");
    EXPECT_EQ(second->_SkillHotKeyList, (std::vector<std::string>{"S1", "S2", "", "S4"}))
        << "a blank key between two skills keeps its place; blank keys at the end are none";
    EXPECT_EQ(second->ChargeSkillID, "C2");
}

} // namespace
