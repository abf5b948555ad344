/*
 * Sends the rune requests and mirrors accepted changes into the local inventory, money and bag
 * count. Each request method fills in or takes a body and hands SendRequest two functions: one
 * that calls the matching Apply method, and one that reports to the caller. The Apply methods find
 * items again by UID in the account's ItemManager, so they change the stored objects and not the
 * ones passed in. They share the account that AccountData returns and do nothing when it is null.
 */
#include "runes/RuneManager.h"

#include <algorithm>
#include <charconv>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "quests/data/QuestLinks.h"
#include "runes/RuneRequests.h"
#include "runes/data/RoleRuneData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"

namespace Game {

// The upgrade request as it travels: the record and the account id the server files it under.
class RuneUpgradeBody : public RuneUpgradeRequest {
public:
    std::string AID;
};
ENG_RECORD_DERIVED(RuneUpgradeBody, RuneUpgradeRequest, ENG_FIELD(AID))

namespace {

// The rune part's level takes precedence; the item's own level counts only when there is no rune
// part.
int RuneLevelOf(const ItemData& item) {
    return item.RuneData ? item.RuneData->Level : item.Level;
}

// A reply member's text read as a whole decimal integer; none when it is missing or not one.
std::optional<int> ReadCount(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be consumed: "12" gives 12, while "12x", " 12" and "+12" give none, as
    // does a number too large for an int.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

// The pointer carries no ownership, so it should be fetched again for each use and not kept across
// requests.
AccountData* RuneManager::AccountData() const {
    return Account.AccountData.get();
}

// Empty when the account, its Info or the id is missing; the request methods then still send their
// body with an empty AID.
std::string RuneManager::AccountID() const {
    const Game::AccountData* account = AccountData();
    return account && account->Info ? account->Info->_id.value_or("") : "";
}

void RuneManager::RuneUpgrade(const ItemPtr& rune, const std::map<std::string, int>& materials,
                              std::function<void(std::shared_ptr<RuneUpgradeResult>)> callback) {
    RuneUpgradeBody body;
    body.RuneUID = rune ? rune->UID() : std::string();
    body.SupportRuneUIDs = materials;
    body.AID = AccountID();
    // Read before sending, because the reply may replace the stored rune, and the levels gained
    // are measured from this value.
    const int levelBefore = rune ? RuneLevelOf(*rune) : 0;
    // Copies only the base part, without AID, since the mirror needs just the rune and its
    // materials.
    const RuneUpgradeRequest request = body;
    // The reply handler captures this manager, so the manager must outlive a pending request. The
    // record and the old level are captured by value and stay valid after this method returns.
    Account.SendRequest<RuneUpgradeResult>(
        RuneUpgradeRoute, body,
        [this, request, levelBefore](RuneUpgradeResult& result) { ApplyRuneUpgrade(request, levelBefore, result); },
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<RuneUpgradeResult> result) {
            if (callback) callback(std::move(result));
        });
}

void RuneManager::MosaicRune(const ItemPtr& rune, const std::string& roleId, std::function<void(bool)> callback) {
    RuneMosaicRequest request;
    request.ItemUID = rune ? rune->UID() : std::string();
    request.RoleGenre = roleId;
    request.AID = AccountID();
    // The mirror gets the UID and role from the captured request, so later changes to the caller's
    // rune object do not affect which item is updated.
    Account.SendRequest<EmptyReply>(
        MosaicRuneRoute, request, [this, request](EmptyReply&) { ApplyMosaicRune(request.ItemUID, request.RoleGenre); },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<EmptyReply>) {
            if (callback) callback(!error);
        });
}

void RuneManager::RemoveRune(const std::string& runeUid, std::function<void(bool)> callback) {
    RuneRemoveRequest request;
    request.ItemUID = runeUid;
    request.AID = AccountID();
    Account.SendRequest<RuneRemoveResult>(
        RemoveRuneRoute, request, [this, runeUid](RuneRemoveResult& result) { ApplyRemoveRune(runeUid, result); },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<RuneRemoveResult>) {
            if (callback) callback(!error);
        });
}

void RuneManager::SaveRuneEquip(const RuneEquipRequest& request, std::function<void(bool)> callback) {
    Account.SendRequest<RuneEquipReply>(
        SaveRuneEquipRoute, request,
        [this, request](RuneEquipReply& reply) { ApplySaveRuneEquip(request, ReadCount(reply.BagItemCount)); },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<RuneEquipReply>) {
            if (callback) callback(!error);
        });
}

void RuneManager::ApplyRuneUpgrade(const RuneUpgradeRequest& request, int levelBefore,
                                   const RuneUpgradeResult& result) {
    Game::AccountData* account = AccountData();
    if (!account || !account->Info) return;
    account->Info->Money = result.NowMoney;
    if (result.RuneItemData && !result.RuneItemData->UID().empty())
        Account.ItemManager->UpdateClientItem(result.RuneItemData);
    // Looked up after the update, so that it shows the new level, and before the materials are
    // taken.
    const ItemPtr stored = Account.ItemManager->GetItemByUID(request.RuneUID);
    Account.ItemManager->CostItems(request.SupportRuneUIDs);
    // Adds up the counts, not the entries: two materials of 2 and 3 units make 5.
    long long units = 0;
    for (const auto& [uid, count] : request.SupportRuneUIDs)
        units += count;
    ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::RuneAddExpItemCount, units, 0);
    // With a level of 3 before and 5 now, 2 levels are reported. A rune that is not found or has
    // not risen reports none.
    const int risen = stored ? RuneLevelOf(*stored) - levelBefore : 0;
    if (risen > 0) ClientServices::Current().Get<QuestLinks>().Progress(Account, QuestKind::RuneUpgradeLevel, risen, 0);
}

void RuneManager::ApplyMosaicRune(const std::string& runeUid, const std::string& roleId) {
    Game::AccountData* account = AccountData();
    const ItemPtr rune = account ? Account.ItemManager->GetItemByUID(runeUid) : nullptr;
    if (!rune) return;
    // Must be tested before the role is overwritten. Only a rune that was free leaves the bag; one
    // moved from another role was not in the count, so the count stays.
    if (rune->EquipRoleID.empty() && account->Info) --account->Info->BagItemCount;
    rune->EquipRoleID = roleId;
    Account.ItemManager->UpdateClientItem(rune);
}

void RuneManager::ApplyRemoveRune(const std::string& runeUid, const RuneRemoveResult& result) {
    Game::AccountData* account = AccountData();
    if (!account || !account->Info) return;
    // Taken over before the rune is looked up, so the money is right even when the inventory does
    // not hold that rune.
    account->Info->Money = result.NowMoney;
    const ItemPtr rune = Account.ItemManager->GetItemByUID(runeUid);
    if (!rune) return;
    // Tested before the role is cleared, since afterwards a worn rune could not be told from a
    // free one and would not be counted back into the bag.
    if (!rune->EquipRoleID.empty()) ++account->Info->BagItemCount;
    rune->EquipRoleID.clear();
    Account.ItemManager->UpdateClientItem(rune);
}

void RuneManager::ApplySaveRuneEquip(const RuneEquipRequest& request, std::optional<int> bagItemCount) {
    Game::AccountData* account = AccountData();
    if (!account) return;
    // The bag count is not adjusted rune by rune here, unlike in the single-rune mirrors; it is
    // set once at the end from the reply. UIDs not found in the inventory are passed over.
    for (const auto& [roleId, uids] : request.EquipRuneList) {
        for (const auto& uid : uids) {
            if (const ItemPtr rune = Account.ItemManager->GetItemByUID(uid)) {
                rune->EquipRoleID = roleId;
                Account.ItemManager->UpdateClientItem(rune);
            }
        }
    }
    for (const auto& uid : request.UnEquipRuneList) {
        if (const ItemPtr rune = Account.ItemManager->GetItemByUID(uid)) {
            rune->EquipRoleID.clear();
            Account.ItemManager->UpdateClientItem(rune);
        }
    }
    if (!account->Info) return;
    if (bagItemCount) {
        account->Info->BagItemCount = *bagItemCount;
    } else {
        eng::log::Error("{}: the reply has no readable {}; the bag count stays {}", SaveRuneEquipRoute, BagItemCountKey,
                        account->Info->BagItemCount);
    }
}

RuneManager::SetCountList RuneManager::GetSetCount(ItemList& runeItems) {
    const auto colour = [](const ItemPtr& item) {
        // Items that are null or have no static row rank as -1, behind colours of 0 and above.
        const auto row = item ? item->ItemStaticData() : nullptr;
        return row ? row->Color : -1;
    };
    // Stable, so items of equal colour keep their given order, which also settles the order of the
    // sets in the result. Colours 2, 5, 2 become 5, then the first 2, then the second.
    std::stable_sort(runeItems.begin(), runeItems.end(),
                     [&colour](const ItemPtr& a, const ItemPtr& b) { return colour(a) > colour(b); });
    SetCountList counts;
    for (const auto& item : runeItems) {
        const auto row = item && item->RuneData ? item->RuneData->RuneStaticData() : nullptr;
        if (!row) {
            eng::log::Warning("rune set count: item {} has no rune part or rune row; skipped",
                              item ? item->UID() : std::string("(null)"));
            continue;
        }
        RoleRuneData::CountSet(counts, row->SetID);
    }
    return counts;
}

std::shared_ptr<AttributeStaticData> RuneManager::AttributeData(const ItemList& items) {
    return RuneData::AttributeOfRunes(items);
}

} // namespace Game
