#include "devserver/AccountHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

std::string TextOf(const ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::int64_t NumberOf(const ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end()) return 0;
    if (it->is_number_integer()) return it->get<std::int64_t>();
    if (it->is_string()) {
        try {
            return std::stoll(it->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

// The account record of a login reply: the summary and the members a fresh account starts with.
ordered_json AccountDataOf(const DevAccount& account) {
    ordered_json info = {{"_id", account.id},        {"DBID", account.dbid},   {"Name", account.name},
                         {"Level", account.level},   {"Exp", 0},               {"Money", account.money},
                         {"FreeGold", account.freeGold}, {"RealGold", 0},      {"Energy", account.energy},
                         {"FightValue", 1}};
    return {{"Info", info}, {"VersionControlInfo", ""}, {"TeachingData", {{"Progress", ""}}}, {"ItemNextUID", 1}};
}

// "AccountHandler.LoginBulletin": the start-up bulletin.
DevReply LoginBulletin(const ordered_json&, DevStore&) {
    return DevReply::Object({{"Title", "Development server"},
                             {"Content", "You are playing on the local development server."},
                             {"WebBulletinURL", ""},
                             {"CustomerServiceURL", ""},
                             {"FansClubURL", ""},
                             {"WebGLDataPath", ""},
                             {"IsTestServer", 1}});
}

// "AccountHandler.Login": a known account id logs that account in; an empty or unknown one (a saved id from an
// earlier run of this in-memory server) gets a new account without a name. "NSession" 1 starts a new session.
DevReply Login(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) account = &store.Create(TextOf(data, "DBID"));
    if (NumberOf(data, "NSession") == 1 || account->session.empty()) account->session = store.NewSession();
    ordered_json reply = AccountDataOf(*account);
    reply["AID"] = account->id;
    reply["DBID"] = account->dbid;
    reply["SessionID"] = account->session;
    reply["CUID"] = account->cuid;
    reply["UtcOffset"] = "8";
    return DevReply::Object(reply);
}

// "AccountHandler.LoginLog": records the device's login step.
DevReply LoginLog(const ordered_json& data, DevStore& store) {
    store.loginSteps.push_back({TextOf(data, "DeviceID"), TextOf(data, "LoginStep")});
    return DevReply::Object(ordered_json::object());
}

// "AccountHandler.DeviceInfo": keeps the device model of the account's last report.
DevReply DeviceInfo(const ordered_json& data, DevStore& store) {
    if (DevAccount* account = store.Find(TextOf(data, "AID"))) account->deviceModel = TextOf(data, "deviceModel");
    return DevReply::Object(ordered_json::object());
}

// "AccountHandler.DataAnalysis": adds the reported play time.
DevReply DataAnalysis(const ordered_json& data, DevStore& store) {
    if (DevAccount* account = store.Find(TextOf(data, "AID")))
        account->playTime += std::max<std::int64_t>(0, NumberOf(data, "AddPlayTime"));
    return DevReply::Object(ordered_json::object());
}

} // namespace

void AccountHandler::Register(DevRouteTable& table) {
    table.Add("AccountHandler.LoginBulletin", &LoginBulletin);
    table.Add("AccountHandler.Login", &Login);
    table.Add("AccountHandler.LoginLog", &LoginLog);
    table.Add("AccountHandler.DeviceInfo", &DeviceInfo);
    table.Add("AccountHandler.DataAnalysis", &DataAnalysis);
}

} // namespace devserver
