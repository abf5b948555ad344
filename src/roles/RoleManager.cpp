/*
 * Sends role requests to the server, writes the outcome of successful ones into the account model,
 * and derives lists and lookups from that model and the static tables. Requests leave through
 * Account, either as hand-built JSON with Request or as typed bodies with SendRequest; replied
 * roles pass through StoreRole into RoleMap, and replied presets through ApplyTeam. The model may
 * change before a reply comes, so handlers keep copies of the arguments and test AccountData
 * again. They also hold this, so the manager must outlive its pending requests. SortRoleList reads
 * the same RoleMap, and NeighbourRole steps through its list.
 */
#include "roles/RoleManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/data/TeamData.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "quests/data/QuestLinks.h"
#include "roles/data/DateExpStaticData.h"
#include "roles/data/RoleDateStaticData.h"

namespace Game {

using nlohmann::ordered_json;

namespace {

// AddRoleExp keeps its route as a bare pointer until the reply, so these names must live as long
// as the program, as string literals do.
constexpr const char* QueryRoleRoute = "RoleHandler.QueryRole";
constexpr const char* QueryAllRoleRoute = "RoleHandler.QueryAllRole";
constexpr const char* ChangeSkinRoute = "RoleHandler.ChangeSkin";
constexpr const char* AddExpRoute = "RoleHandler.AddExp";
constexpr const char* AddDateExpRoute = "RoleHandler.AddDateExp";
constexpr const char* AddClassRoute = "RoleHandler.AddClass";
constexpr const char* SetTeachedRoute = "RoleHandler.SetTeached";
constexpr const char* QueryTeamSetRoute = "RoleHandler.QueryTeamSet";
constexpr const char* SaveTeamRoute = "RoleHandler.SaveTeam";

// A null error logs nothing, so reply handlers call this first without testing. A reply that is
// missing without an error therefore leaves no log line here.
void LogFailure(const char* route, const std::shared_ptr<WWWError>& error) {
    if (error) eng::log::Warning("{}: {}", route, error->Message);
}

// The whole text as a decimal 32-bit integer.
bool ParseInt(std::string_view text, long long& number) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects text with a tail: "12" gives 12, but "12a", " 12" and the empty text
    // fail, as does "3000000000", which is out of range. On failure number keeps its old value.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    number = value;
    return true;
}

int ElementOf(const RoleData& role) {
    const auto row = role.CharacterStaticData();
    // A role without a static row counts as element 0, so the descending sorts place it after
    // roles with a positive element.
    return row ? row->Element : 0;
}

// A static id's number for the locked order; ids that are no number sort after every number, by their text.
bool LowerID(const std::string& a, const std::string& b) {
    long long x = 0;
    long long y = 0;
    const bool numberA = ParseInt(a, x);
    const bool numberB = ParseInt(b, y);
    // If just one id is a number, that one is lower. So "9" comes before "10" by value, and "10"
    // before "abc"; comparing all of them as text would put "10" before "9".
    if (numberA != numberB) return numberA;
    return numberA ? x < y : a < b;
}

} // namespace

bool RoleManager::StoreRole(const std::shared_ptr<RoleData>& role) {
    // An absent AccountData is refused here too, so reply handlers may call this without checking
    // the account first.
    if (!role || role->StaticID.empty() || !Account.AccountData) {
        eng::log::Warning("RoleManager: a role reply without a role id is ignored");
        return false;
    }
    // The map entry is pointed at the new object; the old one is not updated. Code still holding
    // the earlier shared pointer keeps seeing the old role and has to look it up again.
    Account.AccountData->RoleMap[role->StaticID] = role;
    return true;
}

void RoleManager::QueryRole(const std::string& inRoleID, RoleCallback inCallback) {
    Account.Request(QueryRoleRoute, ordered_json{{RoleIDKey, inRoleID}},
                    [this, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
                        LogFailure(QueryRoleRoute, error);
                        std::shared_ptr<RoleData> role;
                        if (!error && reply) role = JsonSerializer::Deserialize<RoleData>(*reply);
                        // A role that StoreRole refuses is dropped, so the callback never gets a
                        // role that did not go into RoleMap.
                        if (role && !StoreRole(role)) role.reset();
                        if (inCallback) inCallback(role);
                    });
}

void RoleManager::QueryAllRole(DoneCallback callback) {
    Account.SendRequest<AllRoleResult>(
        QueryAllRoleRoute, EmptyRequest{},
        [this](AllRoleResult& reply) {
            // The result of StoreRole is ignored on purpose of the loop: one refused role is
            // logged and skipped, and the rest are still stored.
            for (const auto& role : reply.Roles)
                StoreRole(role);
        },
        [callback](std::shared_ptr<WWWError> error, std::shared_ptr<AllRoleResult>) {
            LogFailure(QueryAllRoleRoute, error);
            if (callback) callback();
        },
        [callback] {
            if (callback) callback();
        });
}

std::string RoleManager::SentSkinID(const std::string& inSkinID) {
    long long number = 0;
    // "500" and "-3" become the empty text, while "501" stays "501". Text that ParseInt rejects
    // skips the comparison and is returned unchanged, including a number too large for 32 bits.
    if (ParseInt(inSkinID, number) && number <= SkinProtectID) return {};
    return inSkinID;
}

void RoleManager::ChangeSkin(const std::string& inRoleID, const std::string& inSkinID, BoolCallback inCallback) {
    if (!Account.AccountData || !Account.AccountData->RoleMap.contains(inRoleID)) return;
    const std::string sent = SentSkinID(inSkinID);
    Account.Request(
        ChangeSkinRoute, ordered_json{{RoleIDKey, inRoleID}, {SkinIDKey, sent}},
        [this, inRoleID, sent, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
            LogFailure(ChangeSkinRoute, error);
            const bool ok = !error && reply;
            if (ok && Account.AccountData) {
                // The role is looked up again because RoleMap may have changed since the request
                // was sent. It keeps the sent id, not the requested one, to agree with what the
                // server was told. If the role is gone, the callback still gets true.
                const auto found = Account.AccountData->RoleMap.find(inRoleID);
                if (found != Account.AccountData->RoleMap.end() && found->second) found->second->SkinID = sent;
            }
            if (inCallback) inCallback(ok);
        });
}

void RoleManager::AddExp(const std::string& inRoleID, const std::map<std::string, int>& inMaterials,
                         RoleCallback inCallback) {
    AddRoleExp(AddExpRoute, inRoleID, inMaterials, std::move(inCallback));
}

void RoleManager::AddDateExp(const std::string& inRoleID, const std::map<std::string, int>& inMaterials,
                             RoleCallback inCallback) {
    AddRoleExp(AddDateExpRoute, inRoleID, inMaterials, std::move(inCallback));
}

// Shared by AddExp and AddDateExp, which differ only in route. The success handler passed to
// SendRequest is empty; all the work is in the completion handler, so its steps run in a fixed
// order before the caller hears of the result. The materials are captured by copy because the
// caller's map may be gone by then.
void RoleManager::AddRoleExp(const char* route, const std::string& inRoleID,
                             const std::map<std::string, int>& inMaterials, RoleCallback inCallback) {
    RoleAddExpRequest request;
    request.RoleID = inRoleID;
    request.MaterialMap = inMaterials;
    Account.SendRequest<RoleData>(
        route, request, {},
        [this, route, inMaterials, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<RoleData> reply) {
            LogFailure(route, error);
            if (error || !reply || !Account.AccountData) {
                if (inCallback) inCallback(nullptr);
                return;
            }
            // Recomputing comes before storing, so the role enters RoleMap with its attributes
            // already reset for this account.
            reply->ResetAttribute(*Account.AccountData);
            StoreRole(reply);
            // The 0LL start makes the sum 64-bit, so large int counts do not overflow while
            // adding. Counts of 3 and 2 give 5, and an empty map gives 0.
            const long long fed = std::accumulate(inMaterials.begin(), inMaterials.end(), 0LL,
                                                  [](long long sum, const auto& entry) { return sum + entry.second; });
            ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::HeroDrink, fed, 0);
            // The local inventory is reduced only here, past the failure return above, so a failed
            // request leaves it untouched.
            if (Account.ItemManager) Account.ItemManager->CostItems(inMaterials);
            if (inCallback) inCallback(reply);
        },
        [inCallback] {
            if (inCallback) inCallback(nullptr);
        });
}

void RoleManager::AddClass(const std::string& inRoleID, const ItemPtr& inFragment, const ItemPtr& inUniversalFragment,
                           int inFragmentCost, int inUniversalCost, RoleCallback inCallback) {
    // The ids are taken as text now, so the reply handler spends exactly the ids that were sent
    // and need not hold the items.
    const std::string fragmentUID = inFragment ? inFragment->UID() : NoItemUID;
    const std::string universalUID = inUniversalFragment ? inUniversalFragment->UID() : NoItemUID;
    ordered_json body{{RoleIDKey, inRoleID},
                      {ItemManager::ItemUIDKey, fragmentUID},
                      {UniversalUIDKey, universalUID},
                      {ItemManager::ItemCountKey, inFragmentCost},
                      {UniversalCostKey, inUniversalCost}};
    Account.Request(AddClassRoute, std::move(body),
                    [this, inRoleID, fragmentUID, universalUID, inFragmentCost, inUniversalCost,
                     inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
                        LogFailure(AddClassRoute, error);
                        if (error || !reply || !Account.AccountData) {
                            if (inCallback) inCallback(nullptr);
                            return;
                        }
                        // The costs are spent before the reply is read, as the server has already taken them.
                        if (Account.ItemManager) {
                            // A cost of 0 skips CostItem, so an absent item with no cost never
                            // reaches the inventory under the id "null".
                            if (inFragmentCost > 0) Account.ItemManager->CostItem(fragmentUID, inFragmentCost);
                            if (inUniversalCost > 0) Account.ItemManager->CostItem(universalUID, inUniversalCost);
                        }
                        const auto result = JsonSerializer::Deserialize<RoleAddClassResult>(*reply);
                        // A null from this branch differs from the one above: the request
                        // succeeded and the costs are already gone from the local inventory, but
                        // no role or money was updated.
                        if (!result) {
                            eng::log::Warning("{}: the reply is not a class-up result", AddClassRoute);
                            if (inCallback) inCallback(nullptr);
                            return;
                        }
                        for (const auto& role : result->AllRole)
                            StoreRole(role);
                        // Looked up after the loop, so a role replaced by the reply is found in
                        // its new form. If the reply did not list it, the object already owned is
                        // recomputed.
                        auto role = Account.AccountData->GetRoleDataByID(inRoleID);
                        if (role) role->ResetAttribute(*Account.AccountData);
                        // The server's total is assigned, not a cost subtracted, so the local
                        // figure cannot drift from it.
                        if (Account.AccountData->Info) Account.AccountData->Info->Money = result->NowMoney;
                        if (inCallback) inCallback(role);
                    });
}

void RoleManager::SetTeached(const std::string& inRoleID, DoneCallback inCallback) {
    Account.Request(SetTeachedRoute, ordered_json{{RoleIDKey, inRoleID}},
                    [this, inRoleID, inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
                        LogFailure(SetTeachedRoute, error);
                        // The reply's content is not read; its arrival is enough. The flag is set
                        // on the stored object itself, so holders of that shared pointer see the
                        // change.
                        if (!error && reply && Account.AccountData)
                            if (auto role = Account.AccountData->GetRoleDataByID(inRoleID)) role->Teached = true;
                        if (inCallback) inCallback();
                    });
}

void RoleManager::QueryTeamSet(DoneCallback inCallback) {
    Account.SendRequest<TeamData>(
        QueryTeamSetRoute, EmptyRequest{},
        [this](TeamData& reply) {
            if (Account.AccountData) ApplyTeam(*Account.AccountData, reply);
        },
        [inCallback](std::shared_ptr<WWWError> error, std::shared_ptr<TeamData>) {
            LogFailure(QueryTeamSetRoute, error);
            if (inCallback) inCallback();
        },
        [inCallback] {
            if (inCallback) inCallback();
        });
}

void RoleManager::ApplyTeam(AccountData& account, const TeamData& reply) {
    // The reply is copied into a new object. Anyone still holding the former Team pointer keeps
    // the old presets and must fetch it again from the account.
    account.Team = std::make_shared<TeamData>(reply);
}

void RoleManager::SetTeam(int inTeamNumber, const std::vector<std::string>& inRoleIDs, BoolCallback callback) {
    TeamSetData request;
    request.NowSelect = inTeamNumber;
    // The list is sent as given, with no padding or reordering, so the caller must supply one
    // entry per slot.
    request.TeamMember = inRoleIDs;
    Account.SendRequest<TeamData>(
        SaveTeamRoute, request,
        [this](TeamData& reply) {
            if (Account.AccountData) ApplyTeam(*Account.AccountData, reply);
        },
        [callback](std::shared_ptr<WWWError> error, std::shared_ptr<TeamData> reply) {
            LogFailure(SaveTeamRoute, error);
            if (callback) callback(!error && reply);
        },
        [callback] {
            if (callback) callback(false);
        });
}

// Collects three groups and joins them at the end: placeholders with enough fragments go straight
// into result, owned roles and locked placeholders are sorted apart. Without AccountData there are
// no owned roles, but placeholders can still be listed.
std::vector<std::shared_ptr<RoleData>> RoleManager::SortRoleList(bool isIncludeFake) const {
    std::vector<std::shared_ptr<RoleData>> result;
    std::vector<std::shared_ptr<RoleData>> owned;
    std::vector<std::shared_ptr<RoleData>> locked;
    const AccountData* account = Account.AccountData.get();
    if (account)
        for (const auto& [id, role] : account->RoleMap)
            if (role) owned.push_back(role);
    if (isIncludeFake) {
        for (const auto& row : CharacterStaticData::GetAllPlayer()) {
            if (!row || (account && account->RoleMap.contains(row->ID))) continue;
            // An empty VersionControl means no switch, so the character is listed. With a switch
            // named but no VersionControlManager present, it is left out.
            if (!row->VersionControl.empty() &&
                !(Account.VersionControlManager && Account.VersionControlManager->IsVersionActive(row->VersionControl)))
                continue;
            auto placeholder = std::make_shared<RoleData>(row);
            // With no inventory or no FragmentID there is no fragment item, and the placeholder
            // goes to locked. With a FragmentCount of 50, holding 50 puts it in result and holding
            // 49 in locked.
            const auto fragment = Account.ItemManager && !row->FragmentID.empty()
                                      ? Account.ItemManager->GetItemByID(row->FragmentID)
                                      : nullptr;
            if (fragment && fragment->Count >= row->FragmentCount)
                result.push_back(std::move(placeholder));
            else
                locked.push_back(std::move(placeholder));
        }
    }
    std::stable_sort(owned.begin(), owned.end(), [](const auto& x, const auto& y) {
        const int ex = ElementOf(*x);
        const int ey = ElementOf(*y);
        if (ex != ey) return ex > ey;
        // Fight values of 1200.9 and 1200.2 both truncate to 1200 and count as equal, so those
        // roles keep their map order instead of being ranked by a hidden fraction.
        return std::trunc(x->FV) > std::trunc(y->FV);
    });
    std::stable_sort(locked.begin(), locked.end(), [](const auto& x, const auto& y) {
        const int ex = ElementOf(*x);
        const int ey = ElementOf(*y);
        if (ex != ey) return ex > ey;
        return LowerID(x->StaticID, y->StaticID);
    });
    // With C ready to unlock, A (element 2) and B (element 3) owned, and D locked, the final order
    // is C, B, A, D.
    result.insert(result.end(), owned.begin(), owned.end());
    result.insert(result.end(), locked.begin(), locked.end());
    return result;
}

std::shared_ptr<RoleData> RoleManager::NeighbourRole(const std::vector<std::shared_ptr<RoleData>>& inList,
                                                     const std::string& inStaticID, int inStep) {
    if (inList.empty()) return nullptr;
    const auto found = std::find_if(inList.begin(), inList.end(),
                                    [&](const auto& role) { return role && role->StaticID == inStaticID; });
    // The step is ignored for an unknown id: the first role is returned whatever inStep is.
    if (found == inList.end()) return inList.front();
    const long long count = static_cast<long long>(inList.size());
    // The remainder of a negative step is negative in C++, so count is added before the last
    // remainder. With 5 roles at index 0, a step of -1 gives (0 - 1 + 5) % 5 = 4, and -7 first
    // becomes -2 and gives 3. At index 4, a step of 1 wraps to 0.
    const long long index = ((found - inList.begin()) + inStep % count + count) % count;
    return inList[static_cast<std::size_t>(index)];
}

std::shared_ptr<RoleData> RoleManager::NeighbourRole(const std::string& inStaticID, int inStep,
                                                     bool isIncludeFake) const {
    // The list is rebuilt and sorted on each call, so a step follows the current RoleMap, and a
    // role's neighbours can change between calls.
    return NeighbourRole(SortRoleList(isIncludeFake), inStaticID, inStep);
}

// Tests each fate row on its own against the partner's entry in the map. The role itself need not
// be in the map, and a null map or a role without fate rows gives an empty list.
std::vector<int> RoleManager::GetRoleFateData(const std::string& inRoleID,
                                              const std::map<std::string, std::shared_ptr<RoleData>>* inRoleMap) {
    std::vector<int> fates;
    if (!inRoleMap) return fates;
    const auto* rows = CharacterFateStaticData::GetFateListByRole(inRoleID);
    if (!rows) return fates;
    for (const auto& row : *rows) {
        if (!row) continue;
        const auto partner = inRoleMap->find(row->PartnerID);
        if (partner == inRoleMap->end() || !partner->second) continue;
        // A requirement of 0 or less is no requirement. With a PartnerLevel of 30, a partner at
        // level 29 fails and one at 30 passes; the class test below works the same way, and both
        // must hold.
        if (row->PartnerLevel > 0 && partner->second->Level < row->PartnerLevel) continue;
        if (row->PartnerClass > 0 && partner->second->Class < row->PartnerClass) continue;
        fates.push_back(row->ID);
    }
    return fates;
}

std::shared_ptr<RoleDateStaticData> RoleManager::GetRoleDateStaticData(const std::string& inRoleID) {
    return RoleDateStaticData::GetStaticData(inRoleID);
}

std::vector<std::shared_ptr<DateExpStaticData>> RoleManager::GetDateExpStaticDataList(const std::string& inRoleID) {
    // Goes in two steps: the role id finds the dating row, and the row's DateGroup selects the
    // curve, so roles with the same group get the same curve.
    const auto row = RoleDateStaticData::GetStaticData(inRoleID);
    if (!row) return {};
    return DateExpStaticData::GetStaticDataList(row->DateGroup);
}

// Each definition names all the fields of its class and pairs with an ENG_RECORD_DECLARE in the
// header, so a changed field has to be carried over here.
ENG_RECORD_DEFINE(RoleAddExpRequest, ENG_FIELD(RoleID), ENG_FIELD(MaterialMap))
ENG_RECORD_DEFINE(RoleAddClassResult, ENG_FIELD(AllRole), ENG_FIELD(NowMoney))
ENG_RECORD_DEFINE(AllRoleResult, ENG_FIELD(Roles))
ENG_RECORD_DEFINE(TeamSetData, ENG_FIELD(NowSelect), ENG_FIELD(TeamMember))
ENG_RECORD_DEFINE(N_RoleSetData, ENG_FIELD(RoleSetIndex))

} // namespace Game
