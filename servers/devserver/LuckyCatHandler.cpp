/*
 * Runs two lucky-cat draws with the same code, where the family name serves as route prefix, seed
 * table key and account record key. Play finds the account's next step, takes its price, draws and
 * credits an amount, and stores the step as done last.
 */
#include "devserver/LuckyCatHandler.h"

#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevEventStore.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevJsonRecord.h"
#include "devserver/DevPet.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "events/LuckyCatEvent.h"
#include "events/data/LuckyCatRecords.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// A range by its weight (the first when no weight is positive), then an amount inside it.
int Draw(const Game::LuckyCatStepData& step, DevStore& store) {
    // A step without ranges pays 0; returning here also keeps front() below off an empty list.
    if (step.LuckyCatGoldRates.empty()) return 0;
    DevStore::Draws draws = store.TakeDraws();
    float total = 0;
    for (const auto& rate : step.LuckyCatGoldRates)
        total += rate.Rate > 0 ? rate.Rate : 0;
    const Game::LuckyCatGoldRate* chosen = &step.LuckyCatGoldRates.front();
    if (total > 0) {
        // Walks the ranges, taking each weight off the roll. With weights 70, 20 and 10, a roll of
        // 75 passes the first, becomes 5 and stops at the second.
        float roll = draws->Range(0.0f, total);
        for (const auto& rate : step.LuckyCatGoldRates) {
            if (rate.Rate <= 0) continue;
            // Set before the test, so if float rounding leaves the roll past the end, the last
            // range with a positive weight is used.
            chosen = &rate;
            if (roll < rate.Rate) break;
            roll -= rate.Rate;
        }
    }
    return draws->RangeInclusive(chosen->GoldMin, chosen->GoldMax);
}

DevReply Play(DevAccount& account, DevStore& store, const char* family) {
    using Game::LuckyCatEvent;
    const auto table = ReadOrNew<Game::LuckyCatTable>(DevEventStore::ServedSeedTable(family));
    if (!table->CheckTime()) return DevReply{true, LuckyCatEvent::ErrorTime};
    // Has to come before the step lookup, because the index found there is a position in the
    // sorted list.
    table->DatasSort();
    auto record = ReadOrNew<Game::LuckyCatRecord>(DevEventStore::AccountRecord(account, family));
    const Game::LuckyCatNextStep next = Game::NextLuckyCatStep(*table, record.get());
    // Known is tested before Index, so a record naming a step the table lacks is told apart from
    // one that has finished the last step.
    if (!next.Known) return DevReply{true, LuckyCatEvent::ErrorData};
    if (next.Index < 0) return DevReply{true, LuckyCatEvent::ErrorDataEnd};
    const Game::LuckyCatStepData& step = table->Datas[static_cast<std::size_t>(next.Index)];
    if (!DevPet::PayGold(account, step.GoldCost)) return DevReply{true, LuckyCatEvent::ErrorGold};
    const int won = Draw(step, store);
    DevPet::Currency(account, store, Game::ItemStaticData::GoldItemID, won);
    record->StepID = step.ID;
    record->TableID = table->_id;
    DevEventStore::StoreAccountRecord(account, family, Game::JsonSerializer::SerializeToJson(*record));
    // NowGold is read after both the payment and the prize: starting from 500, a cost of 100 and a
    // prize of 130 leave 530.
    return DevReply::Object({{"NowStepID", step.ID},
                             {"CostGold", step.GoldCost},
                             {"GetGold", won},
                             {"NowGold", account.freeGold + account.realGold}});
}

} // namespace

void LuckyCatHandler::Register(DevRouteTable& table) {
    // The lambdas copy the family pointer, which points to a string constant and so stays valid
    // after the loop ends.
    for (const char* family : {GeneralFamily, NewAccountFamily}) {
        table.Add(
            std::string(family) + ".QueryTable",
            [family](const DevReader&, DevStore&) { return DevReply::Object(DevEventStore::ServedSeedTable(family)); },
            DevLock::Account);
        // Answers the stored JSON as it is, without passing it through LuckyCatRecord as Play
        // does.
        table.Add(std::string(family) + ".QueryRecord",
                  WithAccount([family](const DevReader&, DevAccount& account, DevStore&) {
                      return DevReply::Object(DevEventStore::AccountRecord(account, family));
                  }),
                  DevLock::Account);
        table.Add(std::string(family) + ".Play",
                  WithAccount([family](const DevReader&, DevAccount& account, DevStore& store) {
                      return Play(account, store, family);
                  }),
                  DevLock::Account);
    }
}

} // namespace devserver
