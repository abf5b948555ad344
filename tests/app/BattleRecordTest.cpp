/*
 * Checks that a battle record saved to disk loads back with the same values, that a file which is
 * not a whole record is refused with a reason, and that the session can be taken out of a request
 * body. FullRecord supplies a record whose values are awkward to store, and the round trip saves,
 * loads and compares it. The refusal cases run the same Load on small files prepared per case.
 * Tests that touch the disk make their own ScratchFolder, so they do not share record.json.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ClientProcess.h"
#include "app/BattleRecord.h"

namespace app_test {

namespace {

app::BattleRecord FullRecord() {
    app::BattleRecord record;
    // Above both the signed 64-bit range and 2^53, so a reader that went through a signed integer
    // or a double would change it.
    record.seed = 18446744073709551557ULL;
    record.autoFight = true;
    record.developer = true;
    record.answer = "no";
    record.name = "H\xC3\xA9ro";
    record.until = "result";
    record.server = "127.0.0.1:4242";
    // Doubles near this size are 128 apart, so the final 123 would come back as 128 if the number
    // passed through one.
    record.startUtcTicks = 639'000'000'000'000'123;
    // Negative and not a whole number of hours, five and a half, so sign and minutes both have to
    // survive.
    record.localOffsetMinutes = -330;
    record.tablesVersion = "00ff";
    record.levelDesign = "LD_AI_1";
    record.levelDesignVersion = "abcd";
    record.stage = "1";
    record.entryFrame = 120;
    record.endFrame = 900;
    record.exitCode = 3;
    record.exchanges.push_back({3, 4, "PUT", "127.0.0.1:4242/Router", "{\"route\":\"A\"}", 200, false, "", "{}"});
    // The explicit length 5 is needed: the literal starts with a zero byte, and without a length
    // the string would be empty. The bytes ff and fe cannot occur in UTF-8.
    record.exchanges.push_back({5, -1, "GET", "x", "", 0, true, "refused", std::string("\0\x01\xff\xfe{", 5)});
    record.inputs.push_back({7, "MessageBoxControl", "yes"});
    record.inputs.push_back({8, "ShowPanel", std::nullopt});
    record.frames = {"MainPlayer 0,1000,0 hp 5 []", "MainPlayer 0,1000,1 hp 4 [12x2]"};
    record.stageEnd = app::BattleRecord::StageEnd{850, "StageHandler.EndGame", "{\"data\":{},\"route\":\"E\"}"};
    return record;
}

TEST(BattleRecordTest, WhatIsSavedIsReadBackAsItWas) {
    ScratchFolder scratch;
    const std::string path = (scratch.path() / "record.json").string();
    const app::BattleRecord saved = FullRecord();
    std::string error;
    ASSERT_TRUE(saved.Save(path, error)) << error;
    const auto read = app::BattleRecord::Load(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->seed, saved.seed);
    EXPECT_EQ(read->autoFight, saved.autoFight);
    EXPECT_EQ(read->developer, saved.developer);
    EXPECT_EQ(read->answer, saved.answer);
    EXPECT_EQ(read->name, saved.name);
    EXPECT_EQ(read->until, saved.until);
    EXPECT_EQ(read->server, saved.server);
    EXPECT_EQ(read->startUtcTicks, saved.startUtcTicks);
    EXPECT_EQ(read->localOffsetMinutes, saved.localOffsetMinutes);
    EXPECT_EQ(read->tablesVersion, saved.tablesVersion);
    EXPECT_EQ(read->levelDesign, saved.levelDesign);
    EXPECT_EQ(read->levelDesignVersion, saved.levelDesignVersion);
    EXPECT_EQ(read->stage, saved.stage);
    EXPECT_EQ(read->entryFrame, saved.entryFrame);
    EXPECT_EQ(read->endFrame, saved.endFrame);
    EXPECT_EQ(read->exitCode, saved.exitCode);
    // Fatal on a wrong size, because the loop below indexes both entries.
    ASSERT_EQ(read->exchanges.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& a = read->exchanges[i];
        const auto& b = saved.exchanges[i];
        EXPECT_EQ(a.sent, b.sent);
        EXPECT_EQ(a.done, b.done);
        EXPECT_EQ(a.method, b.method);
        EXPECT_EQ(a.url, b.url);
        EXPECT_EQ(a.body, b.body);
        EXPECT_EQ(a.code, b.code);
        EXPECT_EQ(a.networkError, b.networkError);
        EXPECT_EQ(a.error, b.error);
        EXPECT_EQ(a.reply, b.reply) << "bytes that are no text survive";
    }
    ASSERT_EQ(read->inputs.size(), 2u);
    EXPECT_EQ(read->inputs[0].answer, std::optional<std::string>("yes"));
    EXPECT_EQ(read->inputs[1].answer, std::nullopt) << "a panel left to a player stays unanswered";
    EXPECT_EQ(read->inputs[1].panel, "ShowPanel");
    EXPECT_EQ(read->frames, saved.frames);
    ASSERT_TRUE(read->stageEnd);
    EXPECT_EQ(read->stageEnd->frame, 850);
    EXPECT_EQ(read->stageEnd->body, saved.stageEnd->body);
}

// One file content for Load to refuse; reason is a fragment of the expected message, not the whole
// text.
struct BadRecordCase {
    const char* name;
    const char* content; // none: no file at all
    const char* reason;
};

class BattleRecordLoadTest : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(BattleRecordLoadTest, AFileThatIsNoWholeRecordIsRefusedWithItsReason) {
    ScratchFolder scratch;
    const std::string path = (scratch.path() / "record.json").string();
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before Load opens the file.
    if (GetParam().content) std::ofstream(path) << GetParam().content;
    std::string error;
    EXPECT_FALSE(app::BattleRecord::Load(path, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// CutShort and WrongKind carry the right format line, so they get past that check and fail on the
// fields: one has nothing after the seed, the other has text where the seed number belongs.
INSTANTIATE_TEST_SUITE_P(
    , BattleRecordLoadTest,
    ::testing::Values(BadRecordCase{"Missing", nullptr, "cannot open"}, BadRecordCase{"NotJson", "{seed", "not JSON"},
                      BadRecordCase{"AnotherFormat", R"({"format":"something else"})", "is not a battle record"},
                      BadRecordCase{"CutShort", R"({"format":"game-client battle record 1","seed":1})",
                                    "not a whole battle record"},
                      BadRecordCase{"WrongKind", R"({"format":"game-client battle record 1","seed":"one"})",
                                    "not a whole battle record"}),
    [](const auto& p) { return std::string(p.param.name); });

// The remaining keys keep their order and 0.1 its spelling. A body that is no JSON, or whose data
// is an array, comes back unchanged, and a route that is not a string reads as empty.
TEST(BattleRecordTest, TheSessionIsTheOnePartOfABodyLeftOut) {
    EXPECT_EQ(app::BattleRecord::WithoutSession(
                  R"({"data":{"AID":"7","SessionID":"s-1","Lang":2,"Rate":0.1},"route":"StageHandler.EndGame"})"),
              R"({"data":{"AID":"7","Lang":2,"Rate":0.1},"route":"StageHandler.EndGame"})");
    EXPECT_EQ(app::BattleRecord::WithoutSession("not an envelope"), "not an envelope");
    EXPECT_EQ(app::BattleRecord::WithoutSession(R"({"data":[1],"route":"R"})"), R"({"data":[1],"route":"R"})");
    EXPECT_EQ(app::BattleRecord::RouteOf(R"({"data":{},"route":"StageHandler.EndGame"})"), "StageHandler.EndGame");
    EXPECT_EQ(app::BattleRecord::RouteOf(R"({"route":3})"), "");
}

} // namespace

} // namespace app_test
