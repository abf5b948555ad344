#pragma once

#include <functional>

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "roles/data/StarInfo.h"

namespace Game {

class AccountManager;
class StarData;
class StarInfo;

// The star-chart manager: the "StarHandler" requests over the account's StarInfo. Shows no messages.
class StarManager {
public:
    static constexpr int AllOpenStarPosition = 99;
    static constexpr int LastStarPosition = 32;
    static constexpr int DefaultDKP = 9999999;
    static constexpr const char* StarDKP = "201";
    static constexpr const char* StartStarID = Game::StarInfo::StartStarID;
    static constexpr const char* StarIDKey = "StraID";
    static constexpr const char* RoleTypeKey = "RoleID";
    static constexpr const char* NowDKPKey = "NowDKP";
    static constexpr const char* DKPKey = "DKP";
    static constexpr const char* StarUpgradeError = "StarUpgradeError";
    static constexpr const char* StarUpgradeNoRoleError = "StarUpgradeNoRoleError";
    // The text key a failed StarUpgrade gives its caller.
    static constexpr const char* UpgradeErrorKey = "UI_Star_ErrMsg_UpgradeError";
    // The one chart's role type (Game::StarInfo::ChartRoleType).
    static constexpr const char* ChartRoleType = Game::StarInfo::ChartRoleType;
    static constexpr const char* QueryStarInfoRoute = "StarHandler.QueryStarInfo";
    static constexpr const char* StarUpgradeRoute = "StarHandler.StarUpgrade";
    static constexpr const char* GMSetStarDKPRoute = "StarHandler.GM_SetStarDKP";

    explicit StarManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    StarManager(const StarManager&) = delete;
    StarManager& operator=(const StarManager&) = delete;

    // The account's star-chart record (AccountData.StarInfo); null without an account or a record.
    std::shared_ptr<Game::StarInfo> StarInfo() const;
    void SetStarInfo(std::shared_ptr<Game::StarInfo> info);

    // "StarHandler.QueryStarInfo": a reply replaces the record; true, or false on failure (record unchanged).
    void QueryStarInfo(std::function<void(bool)> callback = {});
    // "StarHandler.StarUpgrade": on success sets the points to the reply's "NowDKP" (0 when missing), opens the
    // node and, when that leaves only the page's last star closed, opens the last star too; the callback gets the
    // empty text, or UpgradeErrorKey on failure (nothing changed).
    void StarUpgrade(const std::shared_ptr<StarData>& row, std::function<void(const std::string&)> callback = {});
    // The success half of StarUpgrade.
    void ApplyStarUpgrade(const StarData& row, int nowDKP);
    // The points of a StarUpgrade reply: its "NowDKP" as a 32-bit integer (saturated); 0 when missing or not one.
    static int ReadNowDKP(const nlohmann::ordered_json& reply);
    // "StarHandler.GM_SetStarDKP": a developer request; nothing changes locally. True, or false on failure.
    void GM_SetStarDKP(int points, std::function<void(bool)> callback = {});

    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
