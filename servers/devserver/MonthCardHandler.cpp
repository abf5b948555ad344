/*
 * Serves the month-card query by answering the account's event-store record as a JSON object,
 * without its table id.
 */
#include "devserver/MonthCardHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevEventStore.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "events/MonthCardManager.h"

namespace devserver {

void MonthCardHandler::Register(DevRouteTable& table) {
    table.Add(Game::MonthCardManager::QueryMonthCardDataRoute,
              WithAccount([](const DevReader&, DevAccount& account, DevStore&) {
                  nlohmann::ordered_json state = DevEventStore::AccountRecord(account, Family);
                  // The state is a local value, so the erase changes only the reply; a record
                  // lacking the key passes through unchanged.
                  state.erase("TableID");
                  return DevReply::Object(state);
              }),
              DevLock::Account);
}

} // namespace devserver
