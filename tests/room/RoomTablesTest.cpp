// The design tables as the room server's loops read them: rows that a new run loaded again (their own caches
// empty), filled once as the server starts, then read by several threads at once the way each loop reads them for
// its rooms: a monster's data from its character row, a member's fighter from its announcement, the hits and
// statuses between them. Every thread gets the same answers; under ThreadSanitizer a cache of a row that the
// threads fill at once is reported.
#include "RoomTestSupport.h"

#include <latch>
#include <thread>

#include "core/RunState.h"
#include "room/RoomHpBook.h"
#include "room/RoomKeyTable.h"

namespace room_test {
namespace {

TEST(RoomTablesRead, LoopsReadingTheSameRowsAtOnceGetTheSameFightersAndHits) {
    LoadContentOnce();
    // The member's fighter as its client announces it, made from the rows as they were.
    const Json hero = Game::JsonSerializer::SerializeToJson(*FighterDataOf("1002"));
    Game::RunState::NewRun();
    LoadContentOnce();
    ASSERT_TRUE(Game::SceneStaticData::GetStaticData(kCoopScene));
    room::RoomTables::FillCaches();
    room::RoomKeyTable keys;

    constexpr int kThreads = 4;
    constexpr int kHits = 30;
    struct Seen {
        std::int64_t slimeMax = 0;
        std::int64_t slimeLeft = 0;
        std::int64_t heroMax = 0;
        std::int64_t dealt = 0;
        int applied = 0;
        int statuses = 0;
    };
    std::vector<Seen> seen(kThreads);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            room::RoomHpBook book;
            book.Seed(7);
            auto slime = std::make_shared<Game::CharacterData>();
            slime->Init("2001");
            slime->ResetHP();
            auto fighter = Game::JsonSerializer::Deserialize<Game::CharacterData>(hero);
            if (!fighter) return;
            fighter->ResetAttribute();
            book.Add("slime", slime);
            book.Add("hero", fighter);
            Seen& mine = seen[static_cast<std::size_t>(t)];
            mine.slimeMax = book.Of("slime")->maxHp;
            mine.heroMax = book.Of("hero")->maxHp;
            for (int i = 0; i < kHits; ++i) {
                // Each hit apart from the last, past the window in which two reports are one hit.
                const std::int64_t now = 1'000'000 + i * (room::RoomHpBook::DoubleHitWindowMs + 1);
                // The hero's normal attack, and its skill whose trigger rolls a freeze.
                Json damage = SkillHit("hero", "slime", i % 2 == 0 ? kPlayerSkill : "SK1002_A")["Da"];
                const std::int64_t before = book.Of("slime")->hp;
                const auto outcome = book.ApplyHit("slime", damage, "member", true, now, keys);
                mine.dealt += before - book.Of("slime")->hp;
                if (outcome.kind == room::RoomHpBook::Outcome::Kind::Applied) ++mine.applied;
                mine.statuses += book.AddStatus("hero", "ST_FREEZE", now) ? 1 : 0;
                book.RemoveStatus("hero", "ST_FREEZE");
                if (book.Of("slime")->hp <= 0) book.Fill("slime", now);
            }
            mine.slimeLeft = book.Of("slime")->hp;
        });
    for (auto& thread : threads)
        thread.join();
    ASSERT_GT(seen[0].slimeMax, 0);
    ASSERT_GT(seen[0].heroMax, 0);
    EXPECT_EQ(seen[0].applied, kHits);
    EXPECT_EQ(seen[0].statuses, kHits);
    EXPECT_GT(seen[0].dealt, 0);
    // The same seed and the same rows: every thread took the same hits to the same HP.
    for (int t = 1; t < kThreads; ++t) {
        EXPECT_EQ(seen[t].slimeMax, seen[0].slimeMax) << "thread " << t;
        EXPECT_EQ(seen[t].heroMax, seen[0].heroMax) << "thread " << t;
        EXPECT_EQ(seen[t].applied, seen[0].applied) << "thread " << t;
        EXPECT_EQ(seen[t].dealt, seen[0].dealt) << "thread " << t;
        EXPECT_EQ(seen[t].slimeLeft, seen[0].slimeLeft) << "thread " << t;
    }
}

} // namespace
} // namespace room_test
