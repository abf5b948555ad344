#include "devserver/CarnivalHandler.h"

#include <nlohmann/json.hpp>

#include "activities/CarnivalManager.h"
#include "activities/CarnivalRecords.h"
#include "core/TimeHelper.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

namespace {

bool NewAccountKind(const DevReader& request) {
    return request.Bool(Game::CarnivalManager::IsQueryNewAccountKey);
}

DevReply QueryTable(const DevReader& request, DevStore&) {
    Game::CarnivalTable table;
    const eng::DateTime today = Game::TimeHelper::NowTime0000();
    if (NewAccountKind(request)) {
        table._id = CarnivalHandler::NewAccountTableID;
        table.QuestVersionID = CarnivalHandler::QuestVersionID;
        table.StartTime = today;
    } else {
        table._id = CarnivalHandler::TableID;
        table.StartTime = today.AddDays(-7);
    }
    table.EndTime = table.StartTime.AddDays(5);
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(table));
}

DevReply QueryRecord(const DevReader& request, DevStore&) {
    Game::CarnivalRecord record;
    record.TableID = NewAccountKind(request) ? CarnivalHandler::NewAccountTableID : CarnivalHandler::TableID;
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(record));
}

} // namespace

void CarnivalHandler::Register(DevRouteTable& table) {
    table.Add(Game::CarnivalManager::QueryTableRoute, &QueryTable, DevLock::Account);
    table.Add(Game::CarnivalManager::QueryRecordRoute, &QueryRecord, DevLock::Account);
}

} // namespace devserver
