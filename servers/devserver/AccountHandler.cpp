#include "devserver/AccountHandler.h"

#include <algorithm>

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

} // namespace

ordered_json AccountHandler::InfoOf(const DevAccount& account) {
    ordered_json social = {{"_id", account.id},          {"FBID", account.socialId}, {"FBName", account.fbName},
                           {"GoogleID", account.googleId}, {"AppleID", account.appleId}};
    return {{"_id", account.id},         {"DBID", account.dbid},       {"SocialInfo", social},
            {"Name", account.name},      {"Level", account.level},     {"Exp", account.exp},
            {"Money", account.money},    {"FreeGold", account.freeGold}, {"RealGold", account.realGold},
            {"Energy", account.energy},  {"FightValue", 1},            {"Leader", account.leader},
            {"HeadPic", account.headPic}, {"HeadFrame", account.headFrame}, {"Guild", account.guild},
            {"AddBagCount", account.addBagCount}};
}

namespace {

// The account record of a login reply: the summary, a small inventory (plus what rewards granted) and the members
// a fresh account starts with. The item "999999" has no table row: the client drops it at login.
ordered_json AccountDataOf(const DevAccount& account) {
    ordered_json items = ordered_json::array();
    items.push_back({{"_id", "u1"}, {"_StaticID", "1"}, {"Count", 1}, {"IsNew", 1}});
    items.push_back({{"_id", "u2"}, {"_StaticID", "999999"}, {"Count", 1}});
    for (const auto& granted : account.items) items.push_back(ordered_json::parse(granted, nullptr, false));
    ordered_json scenes = ordered_json::array();
    for (const auto& [sceneId, stars] : account.scenes) scenes.push_back({{"SceneID", sceneId}, {"StarString", stars}});
    ordered_json roles = ordered_json::object();
    for (const auto& role : account.roles) roles[role] = {{"_id", "role-" + role}, {"StaticID", role}};
    return {{"Info", AccountHandler::InfoOf(account)},
            {"Items", items},
            {"RoleMap", roles},
            {"Scenes", scenes},
            {"VersionControlInfo", account.versionControlInfo},
            {"TeachingData", {{"Progress", account.teaching}}},
            {"ItemNextUID", 1}};
}

DevReply Refused() {
    return DevReply::Error("NoRight", "GM commands need a GM account");
}

// "AccountHandler.LoginBulletin": the start-up bulletin.
DevReply LoginBulletin(const ordered_json&, DevStore& store) {
    return DevReply::Object({{"Title", "Development server"},
                             {"Content", "You are playing on the local development server."},
                             {"WebBulletinURL", ""},
                             {"CustomerServiceURL", ""},
                             {"FansClubURL", ""},
                             {"WebGLDataPath", store.webGLDataPath},
                             {"IsTestServer", 1}});
}

// "AccountHandler.Login": a known account id logs that account in; without one, a social-network id bound to
// several accounts gets the account list ("Accounts") and one bound to a single account logs it in; anything
// else (an empty id, or a saved id from an earlier run of this in-memory server) gets a new account without a
// name. "NSession" 1 starts a new session.
DevReply Login(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) {
        auto bound = store.FindBySocial(TextOf(data, "FBID"));
        if (bound.size() > 1) {
            ordered_json accounts = ordered_json::array();
            for (const DevAccount* each : bound) accounts.push_back(AccountHandler::InfoOf(*each));
            return DevReply::Object({{"Accounts", accounts}});
        }
        if (bound.size() == 1) account = bound.front();
    }
    if (!account) account = &store.Create(TextOf(data, "DBID"));
    if (account->locked) return DevReply::Error("LockAccountError", "the account was removed");
    if (NumberOf(data, "NSession") == 1 || account->session.empty()) account->session = store.NewSession();
    ordered_json reply = AccountDataOf(*account);
    reply["AID"] = account->id;
    reply["DBID"] = account->dbid;
    reply["SessionID"] = account->session;
    reply["CUID"] = account->cuid;
    reply["UtcOffset"] = account->utcOffset;
    reply["SActivity"] = ordered_json::object();
    reply["ResetCount"] = 2;
    reply["LobbyShopTip"] = "UI_LobbyShopTip_Dev";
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

DevReply NoAccount() {
    return DevReply::Error("NoAccount", "no such account");
}

// "AccountHandler.GetCNVrid": the channel account key (not kept here).
DevReply GetCNVrid(const ordered_json&, DevStore&) {
    return DevReply::Object(ordered_json::object());
}

// "AccountHandler.BindGoogleID" / "AccountHandler.BindAppleID": binds a platform id.
DevReply BindGoogleID(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    account->googleId = TextOf(data, "GoogleID");
    return DevReply::Object(ordered_json::object());
}
DevReply BindAppleID(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    account->appleId = TextOf(data, "AppleID");
    return DevReply::Object(ordered_json::object());
}

// "AccountHandler.BindFBID": binds the social-network id and answers the accounts bound to it.
DevReply BindFBID(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    const std::string fbid = TextOf(data, "FBID");
    auto bound = store.FindBySocial(fbid);
    if (bound.empty()) {
        account->socialId = fbid;
        account->fbName = TextOf(data, "FBName");
        bound.push_back(account);
    }
    ordered_json accounts = ordered_json::array();
    for (const DevAccount* each : bound) accounts.push_back(AccountHandler::InfoOf(*each));
    return DevReply::Object({{"Accounts", accounts}});
}

// "AccountHandler.SetHeadPic" / "AccountHandler.SetHeadFrame".
DevReply SetHeadPic(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    account->headPic = TextOf(data, "HeadPic");
    return DevReply::Object({{"HeadPic", account->headPic}});
}
DevReply SetHeadFrame(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    account->headFrame = TextOf(data, "HeadFrame");
    return DevReply::Object({{"HeadFrame", account->headFrame}});
}

// "AccountHandler.SetName": an empty name or one containing "GM" is filtered; a name in use is a duplicate.
DevReply SetName(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    const std::string name = TextOf(data, "Name");
    if (name.empty() || name.find("GM") != std::string::npos) return DevReply::Error("NameFilter", "name refused");
    if (store.IsNameTaken(name, account->id)) return DevReply::Error("NameDuplicate", "name in use");
    account->name = name;
    return DevReply::Object(AccountHandler::InfoOf(*account));
}

// "AccountHandler.SetLeader": answers the changed summary.
DevReply SetLeader(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    account->leader = TextOf(data, "Leader");
    return DevReply::Object(AccountHandler::InfoOf(*account));
}

// "AccountHandler.GetPlayerCard": another account's public summary.
DevReply GetPlayerCard(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "CardID"));
    if (!account) return NoAccount();
    return DevReply::Object({{"Info",
                              {{"_id", account->id},
                               {"DBID", account->dbid},
                               {"Name", account->name},
                               {"Level", account->level},
                               {"HeadPic", account->headPic}}}});
}

// "AccountHandler.LockSelfAccount": the player removes the account.
DevReply LockSelfAccount(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    account->locked = true;
    return DevReply::Object(ordered_json::object());
}

// "AccountHandler.RemoveSession": forgets the account's session.
DevReply RemoveSession(const ordered_json& data, DevStore& store) {
    if (DevAccount* account = store.Find(TextOf(data, "AID"))) account->session.clear();
    return DevReply::Object(ordered_json::object());
}

// "AccountHandler.GMAddMoney": adds "Money" or "Gold" (premium currency); GM accounts only.
DevReply GMAddMoney(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    if (!account->gm) return Refused();
    const auto clampAdd = [](int value, std::int64_t add) {
        return static_cast<int>(std::clamp<std::int64_t>(value + add, 0, 2'000'000'000));
    };
    account->money = clampAdd(account->money, NumberOf(data, "Money"));
    account->freeGold = clampAdd(account->freeGold, NumberOf(data, "Gold"));
    return DevReply::Object(AccountHandler::InfoOf(*account));
}

// "AccountHandler.GMSetEnergy": sets the energy; GM accounts only.
DevReply GMSetEnergy(const ordered_json& data, DevStore& store) {
    DevAccount* account = store.Find(TextOf(data, "AID"));
    if (!account) return NoAccount();
    if (!account->gm) return Refused();
    account->energy = static_cast<int>(std::clamp<std::int64_t>(NumberOf(data, "Energy"), 0, 1'000'000));
    return DevReply::Object(AccountHandler::InfoOf(*account));
}

} // namespace

void AccountHandler::Register(DevRouteTable& table) {
    table.Add("AccountHandler.LoginBulletin", &LoginBulletin);
    table.Add("AccountHandler.Login", &Login);
    table.Add("AccountHandler.LoginLog", &LoginLog);
    table.Add("AccountHandler.DeviceInfo", &DeviceInfo);
    table.Add("AccountHandler.DataAnalysis", &DataAnalysis);
    table.Add("AccountHandler.GetCNVrid", &GetCNVrid);
    table.Add("AccountHandler.BindGoogleID", &BindGoogleID);
    table.Add("AccountHandler.BindAppleID", &BindAppleID);
    table.Add("AccountHandler.BindFBID", &BindFBID);
    table.Add("AccountHandler.SetHeadPic", &SetHeadPic);
    table.Add("AccountHandler.SetHeadFrame", &SetHeadFrame);
    table.Add("AccountHandler.SetName", &SetName);
    table.Add("AccountHandler.SetLeader", &SetLeader);
    table.Add("AccountHandler.GetPlayerCard", &GetPlayerCard);
    table.Add("AccountHandler.LockSelfAccount", &LockSelfAccount);
    table.Add("AccountHandler.RemoveSession", &RemoveSession);
    table.Add("AccountHandler.GMAddMoney", &GMAddMoney);
    table.Add("AccountHandler.GMSetEnergy", &GMSetEnergy);
}

} // namespace devserver
