#include "devserver/AccountHandler.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "character/data/CharacterStaticData.h"
#include "core/BaseBitData.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "devserver/ActivityHandler.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevStore.h"
#include "devserver/FriendHandler.h"
#include "devserver/GuildActivitySkillHandler.h"
#include "devserver/GuildQuestHandler.h"
#include "devserver/NewStoreHandler.h"
#include "devserver/SkillHandler.h"
#include "devserver/StageHandler.h"
#include "devserver/StarHandler.h"

namespace devserver {

using nlohmann::ordered_json;

ordered_json AccountHandler::InfoOf(const DevAccount& account) {
    ordered_json social = {{"_id", account.id},
                           {"FBID", account.socialId},
                           {"FBName", account.fbName},
                           {"GoogleID", account.googleId},
                           {"AppleID", account.appleId}};
    ordered_json info = {{"_id", account.id},
                         {"DBID", account.dbid},
                         {"SocialInfo", social},
                         {"Name", account.name},
                         {"Level", account.level},
                         {"Exp", account.exp},
                         {"Money", account.money},
                         {"FreeGold", account.freeGold},
                         {"RealGold", account.realGold},
                         {"Energy", account.energy},
                         {"TouchHead", account.touchHead},
                         {"FightValue", account.fightValue},
                         {"Leader", account.leader},
                         {"HeadPic", account.headPic},
                         {"HeadFrame", account.headFrame},
                         {"Guild", account.guild},
                         {"AddBagCount", account.addBagCount},
                         {"LastLogin", account.lastLogin.ToString("yyyy/MM/dd HH:mm:ss")}};
    // Accounts stored before creation times were kept have none: the client then counts from its own clock.
    if (account.createTime != eng::DateTime::MinValue)
        info["CreateTime"] = account.createTime.ToString("yyyy/MM/dd HH:mm:ss");
    return info;
}

void AccountHandler::KeepGmSwitch(DevAccount& account) {
    const int id = std::stoi(std::string(Game::VersionControlManager::GMVerID));
    Game::BaseBitData switches(account.versionControlInfo);
    if (switches.IsContainIndex(id) == account.gm) return;
    if (account.gm)
        switches.SetIndex(id);
    else
        switches.ResetIndex(id);
    account.versionControlInfo = switches.BitString();
}

// The account record of a login reply: the summary, a small inventory (plus what rewards granted) and the members
// a fresh account starts with. The item "999999" has no table row: the client drops it at login.
ordered_json AccountHandler::AccountDataOf(const DevAccount& account) {
    ordered_json items = ordered_json::array();
    items.push_back({{"_id", "u1"}, {"_StaticID", "1"}, {"Count", 1}, {"IsNew", 1}});
    items.push_back({{"_id", "u2"}, {"_StaticID", "999999"}, {"Count", 1}});
    for (const auto& granted : account.items)
        items.push_back(ordered_json::parse(granted, nullptr, false));
    ordered_json scenes = ordered_json::array();
    for (const auto& scene : account.scenes)
        scenes.push_back({{"SceneID", scene.id},
                          {"StarString", scene.stars},
                          {"ToDayTimes", scene.todayTimes},
                          {"ResetTimes", scene.resetTimes}});
    ordered_json teams = ordered_json::object();
    for (const auto& [number, members] : account.teams)
        teams[number] = members;
    ordered_json roles = ordered_json::object();
    for (const auto& role : account.roles)
        roles[role] = DevRole::Json(account, role);
    ordered_json activities = ordered_json::array();
    for (const auto& activity : account.activities)
        activities.push_back(
            {{"Activity", activity.id}, {"Count", activity.count}, {"RetryCount", activity.retryCount}});
    return {{"Info", AccountHandler::InfoOf(account)},
            {"ActivityDatas", activities},
            {"Items", items},
            {"RoleMap", roles},
            {"Scenes", scenes},
            {"Skills", SkillHandler::SkillListOf(account)},
            {"StarInfo", StarHandler::StarInfoOf(account)},
            {"GuildActivityQuestSkillData", GuildActivitySkillHandler::SkillDataOf(account)},
            {"Team", {{"TeamMap", teams}}},
            {"VersionControlInfo", account.versionControlInfo},
            {"TeachingData", {{"Progress", account.teaching}}},
            {"ItemNextUID", 1},
            {"StoreSummonList", NewStoreHandler::SummonBannersJson()},
            {"StoreSummonSpecialList", NewStoreHandler::SummonSpecialsJson()},
            {"StoreSpecialLoopAndOnlySetting", NewStoreHandler::SummonOnlySettingJson()}};
}

namespace {

// The summaries of the accounts bound to one social-network id.
ordered_json InfosOf(const std::vector<DevAccount*>& accounts) {
    ordered_json infos = ordered_json::array();
    for (const DevAccount* each : accounts)
        infos.push_back(AccountHandler::InfoOf(*each));
    return infos;
}

// "AccountHandler.LoginBulletin": the start-up bulletin.
DevReply LoginBulletin(const DevReader&, DevStore& store) {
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
// else (an empty id, or an id this store does not hold) gets a new account without a name: the account creation.
// "NSession" 1 starts a new session.
DevReply Login(const DevReader& request, DevStore& store) {
    DevAccount* account = store.Find(request.Text("AID"));
    if (!account) {
        auto bound = store.FindBySocial(request.Text("FBID"));
        if (bound.size() > 1) return DevReply::Object({{"Accounts", InfosOf(bound)}});
        if (bound.size() == 1) account = bound.front();
    }
    if (!account) {
        account = &store.Create(request.Text("DBID"));
        // A new account starts with the first starting role of the design tables, the one its first stages and
        // the team screen field, in the first team.
        const auto starting = Game::CharacterStaticData::StartList();
        if (!starting.empty() && DevRole::Grant(*account, starting.front()))
            account->teams["0"] = {starting.front(), "", "", "", "", ""};
    }
    if (account->locked) return DevReply::Error("LockAccountError", "the account was removed");
    StageHandler::GiveCompanion(*account);
    AccountHandler::KeepGmSwitch(*account);
    if (request.Int("NSession") == 1 || account->session.empty()) account->session = store.NewSession();
    // Each login moves the last-login time on the game clock, so a client that logs in again after a game-day change
    // sees today's date.
    account->lastLogin = Game::TimeHelper::NowTime();
    ordered_json reply = AccountHandler::AccountDataOf(*account);
    reply["AID"] = account->id;
    reply["DBID"] = account->dbid;
    reply["SessionID"] = account->session;
    reply["CUID"] = account->cuid;
    reply["UtcOffset"] = account->utcOffset;
    reply["SActivity"] = ActivityHandler::ServerActivityOf(store);
    reply["ResetCount"] = account->petResetCount;
    reply["LobbyShopTip"] = "UI_LobbyShopTip_Dev";
    // A member's guild-quest record of today: the quest page asks for it again only on a day change.
    if (!account->guild.empty()) reply["GuildAccountInfo"] = GuildQuestHandler::TodayRecord(*account);
    return DevReply::Object(reply);
}

// "AccountHandler.LoginLog": records the device's login step (a device reports its first steps before it has an
// account).
DevReply LoginLog(const DevReader& request, DevStore& store) {
    store.AddLoginStep({request.Text("DeviceID"), request.Text("LoginStep")});
    return DevReply::Empty();
}

// "AccountHandler.DeviceInfo": keeps the device model of the account's last report.
DevReply DeviceInfo(const DevReader& request, DevAccount& account, DevStore&) {
    account.deviceModel = request.Text("deviceModel");
    return DevReply::Empty();
}

// "AccountHandler.DataAnalysis": adds the reported play time.
DevReply DataAnalysis(const DevReader& request, DevAccount& account, DevStore&) {
    account.playTime += request.Int("AddPlayTime", 0, {.least = 0});
    return DevReply::Empty();
}

// "AccountHandler.GetCNVrid": the channel account key (not kept here).
DevReply GetCNVrid(const DevReader&, DevStore&) {
    return DevReply::Empty();
}

// "AccountHandler.BindGoogleID" / "AccountHandler.BindAppleID": binds a platform id.
DevReply BindGoogleID(const DevReader& request, DevAccount& account, DevStore&) {
    account.googleId = request.Text("GoogleID");
    return DevReply::Empty();
}
DevReply BindAppleID(const DevReader& request, DevAccount& account, DevStore&) {
    account.appleId = request.Text("AppleID");
    return DevReply::Empty();
}

// "AccountHandler.BindFBID": binds the social-network id and answers the accounts bound to it.
DevReply BindFBID(const DevReader& request, DevAccount& account, DevStore& store) {
    const std::string fbid = request.Text("FBID");
    auto bound = store.FindBySocial(fbid);
    if (bound.empty()) {
        account.socialId = fbid;
        account.fbName = request.Text("FBName");
        bound.push_back(&account);
    }
    return DevReply::Object({{"Accounts", InfosOf(bound)}});
}

// "AccountHandler.SetHeadPic" / "AccountHandler.SetHeadFrame".
DevReply SetHeadPic(const DevReader& request, DevAccount& account, DevStore&) {
    account.headPic = request.Text("HeadPic");
    return DevReply::Object({{"HeadPic", account.headPic}});
}
DevReply SetHeadFrame(const DevReader& request, DevAccount& account, DevStore&) {
    account.headFrame = request.Text("HeadFrame");
    return DevReply::Object({{"HeadFrame", account.headFrame}});
}

// "AccountHandler.SetName": an empty name or one containing "GM" is filtered; a name in use is a duplicate.
DevReply SetName(const DevReader& request, DevAccount& account, DevStore& store) {
    const std::string name = request.Text("Name");
    if (name.empty() || name.find("GM") != std::string::npos) return DevReply::Error("NameFilter", "name refused");
    if (store.IsNameTaken(name, account.id)) return DevReply::Error("NameDuplicate", "name in use");
    account.name = name;
    return DevReply::Object(AccountHandler::InfoOf(account));
}

// "AccountHandler.SetLeader": answers the changed summary.
DevReply SetLeader(const DevReader& request, DevAccount& account, DevStore&) {
    account.leader = request.Text("Leader");
    return DevReply::Object(AccountHandler::InfoOf(account));
}

// "AccountHandler.GetPlayerCard": another player's public summary; "CardID" names the player (the friend routes'
// cast too) or an account id.
DevReply GetPlayerCard(const DevReader& request, DevStore& store) {
    const std::string card = request.Text("CardID");
    const DevAccount* account = store.FindByName(card);
    if (!account) account = store.Find(card);
    if (!account)
        if (const auto cast = FriendHandler::CastCard(card)) return DevReply::Object(*cast);
    if (!account) return NoAccountReply();
    ordered_json roles = ordered_json::array();
    for (const auto& role : account->roles)
        roles.push_back(DevRole::Json(*account, role));
    return DevReply::Object({{"Info",
                              {{"AID", account->id},
                               {"DBID", account->dbid},
                               {"Name", account->name},
                               {"Level", account->level},
                               {"HeadPic", account->headPic}}},
                             {"Roles", roles}});
}

// "AccountHandler.LockSelfAccount": the player removes the account.
DevReply LockSelfAccount(const DevReader&, DevAccount& account, DevStore&) {
    account.locked = true;
    return DevReply::Empty();
}

// "AccountHandler.RemoveSession": the logout; forgets the account's session, so that nothing but a login is
// answered for the account until the next one.
DevReply RemoveSession(const DevReader&, DevAccount& account, DevStore&) {
    account.session.clear();
    return DevReply::Empty();
}

// "AccountHandler.GMAddMoney": adds "Money" or "Gold" (premium currency).
DevReply GMAddMoney(const DevReader& request, DevAccount& account, DevStore&) {
    const auto clampAdd = [](int value, std::int64_t add) {
        return static_cast<int>(std::clamp<std::int64_t>(value + add, 0, 2'000'000'000));
    };
    account.money = clampAdd(account.money, request.Int("Money"));
    account.freeGold = clampAdd(account.freeGold, request.Int("Gold"));
    return DevReply::Object(AccountHandler::InfoOf(account));
}

// "AccountHandler.GMSetEnergy": sets the energy.
DevReply GMSetEnergy(const DevReader& request, DevAccount& account, DevStore&) {
    account.energy = request.Int("Energy", 0, {0, 1'000'000});
    return DevReply::Object(AccountHandler::InfoOf(account));
}

} // namespace

void AccountHandler::Register(DevRouteTable& table) {
    table.AddBeforeLogin("AccountHandler.LoginBulletin", &LoginBulletin, DevLock::Account);
    // The login of a known account needs its lock only; one that makes an account, the whole store.
    table.AddBeforeLogin("AccountHandler.Login", &Login, DevLock::Account);
    table.AddBeforeLogin("AccountHandler.LoginLog", &LoginLog);
    table.Add("AccountHandler.DeviceInfo", WithAccount(&DeviceInfo), DevLock::Account);
    table.Add("AccountHandler.DataAnalysis", WithAccount(&DataAnalysis), DevLock::Account);
    table.Add("AccountHandler.GetCNVrid", &GetCNVrid, DevLock::Account);
    table.Add("AccountHandler.BindGoogleID", WithAccount(&BindGoogleID), DevLock::Account);
    table.Add("AccountHandler.BindAppleID", WithAccount(&BindAppleID), DevLock::Account);
    table.Add("AccountHandler.BindFBID", WithAccount(&BindFBID));
    table.Add("AccountHandler.SetHeadPic", WithAccount(&SetHeadPic), DevLock::Account);
    table.Add("AccountHandler.SetHeadFrame", WithAccount(&SetHeadFrame), DevLock::Account);
    table.Add("AccountHandler.SetName", WithAccount(&SetName));
    table.Add("AccountHandler.SetLeader", WithAccount(&SetLeader), DevLock::Account);
    table.Add("AccountHandler.GetPlayerCard", &GetPlayerCard);
    table.Add("AccountHandler.LockSelfAccount", WithAccount(&LockSelfAccount), DevLock::Account);
    table.Add("AccountHandler.RemoveSession", WithAccount(&RemoveSession), DevLock::Account);
    table.Add("AccountHandler.GMAddMoney", WithAccount(GmOnly(&GMAddMoney)), DevLock::Account);
    table.Add("AccountHandler.GMSetEnergy", WithAccount(GmOnly(&GMSetEnergy)), DevLock::Account);
}

} // namespace devserver
