#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/data/RoleData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountManager;
class AccountData;
class DateExpStaticData;
class ItemData;
class RoleDateStaticData;
class TeamData;

// The body of "RoleHandler.AddExp" and "RoleHandler.AddDateExp": the role and the owned items fed to it (unique id
// to the count spent).
class RoleAddExpRequest {
public:
    std::string RoleID;
    std::map<std::string, int> MaterialMap;
};
ENG_RECORD_DECLARE(RoleAddExpRequest)

// The reply of "RoleHandler.AddClass": the roles the step changed and the account's money after it.
class RoleAddClassResult {
public:
    std::vector<std::shared_ptr<RoleData>> AllRole;
    int NowMoney = 0;
};
ENG_RECORD_DECLARE(RoleAddClassResult)

// The reply of "RoleHandler.QueryAllRole".
class AllRoleResult {
public:
    std::vector<std::shared_ptr<RoleData>> Roles;
};
ENG_RECORD_DECLARE(AllRoleResult)

// The body of "RoleHandler.SaveTeam": the preset number and its six role ids in slot order (empty for an empty slot).
class TeamSetData {
public:
    int NowSelect = 0;
    std::vector<std::string> TeamMember;
};
ENG_RECORD_DECLARE(TeamSetData)

// A role-set index record; nothing in the client reads it.
class N_RoleSetData {
public:
    std::string RoleSetIndex;
};
ENG_RECORD_DECLARE(N_RoleSetData)

// The feature manager of the player's roles: the "RoleHandler" requests, each mirroring its reply into the account
// model (roles, team presets, inventory, money) and handing the caller a result; the client's one role order; the
// fate and affection lookups. Holds no state but its account root. Shows no messages. Main thread only.
class RoleManager {
public:
    static constexpr const char* RoleIDKey = "StaticID";
    static constexpr const char* FVKey = "FV";
    static constexpr const char* SkinIDKey = "SkinID";
    static constexpr const char* TeamKey = "Team";
    static constexpr const char* NowSelectTeamKey = "NowSelectTeam";
    static constexpr const char* TeamMemberKey = "TeamMember";
    // The server's error ids of failed role requests; callers treat every error alike.
    static constexpr const char* ErrorRole = "Error Role Data";
    static constexpr const char* ErrorNoSkin = "Error No Skin";
    static constexpr const char* ErrorRoleExist = "Error Role Exist";
    static constexpr const char* ErrorMaxClass = "Error Role Class Max";
    // Skin ids whose number is at most this are default skins, sent as the empty text.
    static constexpr int SkinProtectID = 500;
    // The body keys of AddClass beside the inventory's shared "ItemUID" and "Count".
    static constexpr const char* UniversalUIDKey = "UniversalUID";
    static constexpr const char* UniversalCostKey = "UniversalCost";
    // What AddClass sends for a fragment item it does not have.
    static constexpr const char* NoItemUID = "null";

    using RoleCallback = std::function<void(std::shared_ptr<RoleData>)>;
    using BoolCallback = std::function<void(bool)>;
    using DoneCallback = std::function<void()>;
    using ItemPtr = std::shared_ptr<ItemData>;

    explicit RoleManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    RoleManager(const RoleManager&) = delete;
    RoleManager& operator=(const RoleManager&) = delete;

    // ---- requests ("success": no error and a reply object) ----
    // "RoleHandler.QueryRole": the reply role replaces or joins RoleMap; the callback gets it, or null.
    void QueryRole(const std::string& inRoleID, RoleCallback inCallback);
    // "RoleHandler.QueryAllRole": each listed role replaces or joins RoleMap, unlisted roles stay; calls back on
    // success and failure alike.
    void QueryAllRole(DoneCallback callback = {});
    // "RoleHandler.ChangeSkin": a skin id of 500 or less (0 and negatives too) is sent, and kept, as the empty text;
    // anything else (text that is no number too) as it is. A role not in RoleMap sends nothing and never calls back.
    void ChangeSkin(const std::string& inRoleID, const std::string& inSkinID, BoolCallback inCallback);
    // The skin id ChangeSkin sends for the given one.
    static std::string SentSkinID(const std::string& inSkinID);
    // "RoleHandler.AddExp" / "RoleHandler.AddDateExp": on success the reply role, its attributes recomputed,
    // replaces or joins RoleMap, the summed counts are reported as HeroDrink progress and the materials are spent;
    // the callback gets the new role, or null (nothing spent).
    void AddExp(const std::string& inRoleID, const std::map<std::string, int>& inMaterials, RoleCallback inCallback);
    void AddDateExp(const std::string& inRoleID, const std::map<std::string, int>& inMaterials,
                    RoleCallback inCallback);
    // "RoleHandler.AddClass": an absent item is sent as the unique id "null". On success the costs above 0 are
    // spent first, then the reply's roles replace or join RoleMap, the requested role alone is recomputed and the
    // money becomes NowMoney; the callback gets that role (null when it is not owned, or on failure).
    void AddClass(const std::string& inRoleID, const ItemPtr& inFragment, const ItemPtr& inUniversalFragment,
                  int inFragmentCost, int inUniversalCost, RoleCallback inCallback);
    // "RoleHandler.SetTeached": marks the owned role taught; calls back on success and failure alike.
    void SetTeached(const std::string& inRoleID, DoneCallback inCallback);
    // "RoleHandler.QueryTeamSet": the reply replaces the account's presets; calls back on success and failure alike.
    void QueryTeamSet(DoneCallback inCallback);
    // "RoleHandler.SaveTeam": saves a team preset; the reply replaces the account's presets and the callback gets
    // true, otherwise false.
    void SetTeam(int inTeamNumber, const std::vector<std::string>& inRoleIDs, BoolCallback callback = {});
    // The reply's presets replace the account's.
    static void ApplyTeam(AccountData& account, const TeamData& reply);

    // ---- the client's role order ----
    // The owned roles, higher element first, then higher fight value (truncated to a whole number). With
    // `isIncludeFake` also a placeholder for every other player character whose switch is on: those whose fragments
    // are complete first (table order), the rest last (higher element first, then lower numeric id). Equal roles
    // keep their map order (the sort is stable), so the order never flickers between calls.
    std::vector<std::shared_ptr<RoleData>> SortRoleList(bool isIncludeFake) const;
    // The role `inStep` places after the one of `inStaticID` in `inList`, wrapping around at both ends; the first
    // role when the id is not in the list; null for an empty list. Every role-stepping arrow goes through this.
    static std::shared_ptr<RoleData> NeighbourRole(const std::vector<std::shared_ptr<RoleData>>& inList,
                                                   const std::string& inStaticID, int inStep);
    // The same over SortRoleList(isIncludeFake).
    std::shared_ptr<RoleData> NeighbourRole(const std::string& inStaticID, int inStep, bool isIncludeFake) const;

    // ---- lookups ----
    // The fate ids active for the role with the partners of `inRoleMap` (empty for none).
    static std::vector<int> GetRoleFateData(const std::string& inRoleID,
                                            const std::map<std::string, std::shared_ptr<RoleData>>* inRoleMap);
    static std::shared_ptr<RoleDateStaticData> GetRoleDateStaticData(const std::string& inRoleID);
    // The role's affection curve by level; empty for a role without a dating row.
    static std::vector<std::shared_ptr<DateExpStaticData>> GetDateExpStaticDataList(const std::string& inRoleID);

    AccountManager& Account;

private:
    void AddRoleExp(const char* route, const std::string& inRoleID, const std::map<std::string, int>& inMaterials,
                    RoleCallback inCallback);
    // Replaces or adds the role under its StaticID; false (logged) for a role without an id.
    bool StoreRole(const std::shared_ptr<RoleData>& role);
};

} // namespace Game
