/*
 * Serves the slot minigame from two JSON records kept per account: the play record (pool, redraw
 * time, play count) and the jackpot fields laid over the seed table. Handlers load both through
 * TableOf and LittleMaryRecordOf, change the objects in memory and write them back with
 * StoreAccountRecord and StoreJackpot. Play and ResetRewardPool check the event window first, then
 * load the record, then take payment, and draw or give nothing before the payment succeeds. The
 * routes are registered with DevLock::Account because these load, change and store steps belong
 * together.
 */
#include "devserver/LittleMaryHandler.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevEventStore.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevJsonRecord.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "engine/base/TimeSpan.h"
#include "events/LittleMaryManager.h"
#include "events/data/LittleMaryRecords.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

using Game::LittleMaryManager;
using nlohmann::ordered_json;

namespace {

// New winners are inserted at the front and the list is cut to this length, so the oldest one
// drops off.
constexpr std::size_t kWinnersKept = 5;
constexpr const char* kWinnerName = "You";

// The seed table with the account's jackpot and winners.
std::shared_ptr<Game::LittleMaryTable> TableOf(const DevAccount& account) {
    ordered_json served = DevEventStore::ServedSeedTable(LittleMaryHandler::Family);
    const ordered_json jackpot = DevEventStore::AccountRecord(account, LittleMaryHandler::JackpotFamily);
    // Just these fields come from the account; prices, scores and the event window stay those of
    // the seed table. A key the account has not stored yet keeps its seed value.
    for (const char* key : {"TotalGold", "GoldRewardPlayer", "LastBestRewardPlayer"})
        if (jackpot.contains(key)) served[key] = jackpot[key];
    return ReadOrNew<Game::LittleMaryTable>(served);
}

// The counterpart of TableOf. The key list here has to match the one there: a key missing on
// either side would fall back to the seed value on the next load.
void StoreJackpot(DevAccount& account, const Game::LittleMaryTable& table) {
    const ordered_json all = Game::JsonSerializer::SerializeToJson(table);
    ordered_json kept = ordered_json::object();
    for (const char* key : {"TotalGold", "GoldRewardPlayer", "LastBestRewardPlayer"})
        if (all.contains(key)) kept[key] = all[key];
    DevEventStore::StoreAccountRecord(account, LittleMaryHandler::JackpotFamily, kept);
}

// Shuffles a fresh copy of the seed pool, so a redraw changes the order of the cells but not which
// prizes exist. It changes the record in memory and leaves storing it to the caller.
void Redraw(Game::LittleMaryRecord& record, const Game::LittleMaryTable& table, DevStore& store) {
    auto pool = ReadOrNew<Game::LittleMaryRecord>(DevEventStore::SeedRecord(LittleMaryHandler::Family))->PoolItemDatas;
    {
        DevStore::Draws draws = store.TakeDraws();
        // A Fisher-Yates shuffle from the back, which relies on Range leaving out its upper bound.
        // With 16 cells the first turn picks an index from 0 to 15 and swaps that cell into place
        // 15, the next picks from 0 to 14. A pool of one cell or none skips the loop.
        for (std::size_t i = pool.size(); i > 1; --i)
            std::swap(pool[i - 1], pool[static_cast<std::size_t>(draws->Range(0, static_cast<int>(i)))]);
    }
    record.PoolItemDatas = std::move(pool);
    record.NextRefreshDropTime = Game::TimeHelper::NowTime().AddMinutes(table.ResetTime);
}

// The account's record, its pool redrawn once the redraw time has passed and its plays counted from zero on a new
// day (a record never played keeps its count).
std::shared_ptr<Game::LittleMaryRecord> LittleMaryRecordOf(DevAccount& account, const Game::LittleMaryTable& table,
                                                           DevStore& store) {
    auto record = ReadOrNew<Game::LittleMaryRecord>(DevEventStore::AccountRecord(account, LittleMaryHandler::Family));
    const eng::DateTime now = Game::TimeHelper::NowTime();
    bool changed = false;
    // The redraw happens lazily, when some request loads the record. It is stored below at once,
    // so it stays even if the request that caused it is then refused for lack of gold.
    if (record->NextRefreshDropTime < now) {
        Redraw(*record, table, store);
        changed = true;
    }
    // Compares calendar days, not elapsed hours: a play at 23:59 no longer counts at 0:01.
    // LastPlayTime is left alone, so later loads that day set the count to zero again until a play
    // moves the date on.
    if (record->LastPlayTime != eng::DateTime::MinValue && record->LastPlayTime.Date() != now.Date()) {
        record->TodayPlayTimes = 0;
        changed = true;
    }
    record->TableID = table._id;
    if (changed)
        DevEventStore::StoreAccountRecord(account, LittleMaryHandler::Family,
                                          Game::JsonSerializer::SerializeToJson(*record));
    return record;
}

// Goes through the table's serializer so that the winners have the same form here as in the table
// query.
ordered_json Winners(const Game::LittleMaryTable& table) {
    return Game::JsonSerializer::SerializeToJson(table)["GoldRewardPlayer"];
}

// A query that may still write, since loading the record can redraw the pool or reset the day's
// count.
DevReply QueryRecord(const DevReader&, DevAccount& account, DevStore& store) {
    return DevReply::Object(
        Game::JsonSerializer::SerializeToJson(*LittleMaryRecordOf(account, *TableOf(account), store)));
}

DevReply Play(const DevReader& request, DevAccount& account, DevStore& store) {
    const int plays = request.Int(LittleMaryManager::PlayTimesKey, 0);
    // A request without the key reads as 0 and is refused here too.
    if (plays != 1 && plays != 10) return DevReply{true, LittleMaryManager::ErrorData};
    auto table = TableOf(account);
    if (!table->CheckTime()) return DevReply{true, LittleMaryManager::ErrorTime};
    auto record = LittleMaryRecordOf(account, *table, store);
    if (record->PoolItemDatas.empty()) return DevReply{true, LittleMaryManager::ErrorData};
    // Payment is the last check that can refuse, so no path has to hand the price back. The cost
    // is worked out from the day's count before these plays are added.
    if (!DevPet::PayGold(account, table->PlayCost(record->TodayPlayTimes, plays == 10)))
        return DevReply{true, LittleMaryManager::ErrorGold};

    ordered_json positions = ordered_json::array();
    ordered_json prizes = ordered_json::array();
    int score = 0;
    for (int play = 0; play < plays; ++play) {
        // Each play is scored by its own place in the day: with 3 plays already made, a ten-play
        // asks for the scores of counts 3 to 12.
        score += table->NextPlayScore(record->TodayPlayTimes + play);
        // The jackpot grows before the draw, so a winning play also takes its share of its own
        // contribution.
        table->TotalGold += table->PlayAddGold;
        int at = 0;
        {
            // The scope ends the draws object before the store is handed on to Currency or Give
            // below.
            DevStore::Draws draws = store.TakeDraws();
            at = draws->Range(0, static_cast<int>(record->PoolItemDatas.size()));
        }
        // Positions index the record's pool. Cells are not removed once drawn, so one position can
        // appear several times in a ten-play.
        positions.push_back(at);
        const Game::LittleMaryPoolItem& prize = record->PoolItemDatas[static_cast<std::size_t>(at)];
        if (prize.ItemID == Game::ItemStaticData::LittleMaryGoldPoolRewardItemID) {
            // The jackpot pays in currency only: the client sees it as the balance's rise.
            const int won = table->TotalGold / 10;
            // The division drops the remainder: a jackpot of 1005 pays 100 and keeps 905. A second
            // win in the same ten-play takes its tenth from what is left.
            table->TotalGold -= won;
            DevPet::Currency(account, store, Game::ItemStaticData::GoldItemID, won);
            table->LastBestRewardPlayer = {kWinnerName, won};
            table->GoldRewardPlayer.insert(table->GoldRewardPlayer.begin(), {kWinnerName, won});
            if (table->GoldRewardPlayer.size() > kWinnersKept) table->GoldRewardPlayer.resize(kWinnersKept);
        } else {
            // A jackpot play adds a position but no line here, so RewardItems can be shorter than
            // IndexList.
            prizes.push_back(DevEventStore::Give(account, store, prize.ItemID, prize.Count));
        }
    }
    const ordered_json scoreLine =
        DevEventStore::Give(account, store, Game::ItemStaticData::LittleMaryScoreItemID, score);
    // Raised after the loop, because the loop adds its own play number to the old count.
    record->TodayPlayTimes += plays;
    record->LastPlayTime = Game::TimeHelper::NowTime();
    DevEventStore::StoreAccountRecord(account, LittleMaryHandler::Family,
                                      Game::JsonSerializer::SerializeToJson(*record));
    // Needed without a win too, since the plays themselves raise the jackpot.
    StoreJackpot(account, *table);
    return DevReply::Object({{"IndexList", positions},
                             {"ScoreItem", scoreLine},
                             {"RewardItems", prizes},
                             {"NowPlayTimes", record->TodayPlayTimes},
                             {"NowGoldPool", table->TotalGold},
                             {"NowGold", account.freeGold + account.realGold},
                             {"GoldRewardPlayer", Winners(*table)}});
}

// Redraws at once for a price, whatever time is left, and starts a new redraw period. The jackpot
// is not changed, so StoreJackpot is not called.
DevReply ResetRewardPool(const DevReader&, DevAccount& account, DevStore& store) {
    auto table = TableOf(account);
    if (!table->CheckTime()) return DevReply{true, LittleMaryManager::ErrorTime};
    auto record = LittleMaryRecordOf(account, *table, store);
    if (!DevPet::PayGold(account, table->ResetGold)) return DevReply{true, LittleMaryManager::ErrorGold};
    Redraw(*record, *table, store);
    DevEventStore::StoreAccountRecord(account, LittleMaryHandler::Family,
                                      Game::JsonSerializer::SerializeToJson(*record));
    const ordered_json scoreLine =
        DevEventStore::Give(account, store, Game::ItemStaticData::LittleMaryScoreItemID, table->ResetScore);
    // The reply fields are taken from the serialized record, so they match what was stored.
    const ordered_json written = Game::JsonSerializer::SerializeToJson(*record);
    return DevReply::Object({{"PoolItemDatas", written["PoolItemDatas"]},
                             {"NextRefreshDropTime", written["NextRefreshDropTime"]},
                             {"NowGold", account.freeGold + account.realGold},
                             {"ScoreItem", scoreLine},
                             {"GoldRewardPlayer", Winners(*table)}});
}

} // namespace

void LittleMaryHandler::Register(DevRouteTable& table) {
    table.Add(LittleMaryManager::QueryTableRoute, WithAccount([](const DevReader&, DevAccount& account, DevStore&) {
                  return DevReply::Object(Game::JsonSerializer::SerializeToJson(*TableOf(account)));
              }),
              DevLock::Account);
    table.Add(LittleMaryManager::QueryRecordRoute, WithAccount(&QueryRecord), DevLock::Account);
    table.Add(LittleMaryManager::PlayRoute, WithAccount(&Play), DevLock::Account);
    table.Add(LittleMaryManager::ResetRewardPoolRoute, WithAccount(&ResetRewardPool), DevLock::Account);
}

} // namespace devserver
