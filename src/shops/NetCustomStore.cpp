/*
 * Decides which gift-store products may be advertised and which of those an event triggers.
 * GetCanTriggerList starts from GetCanADList, which filters the catalogue by sale state, level and
 * purchase record, then puts a product's conditions to CheckCondition and ends with a random draw.
 * Account facts come from AccountManager, while the event and the running stage arrive in the
 * TriggerContext. No result is kept, so each call evaluates afresh.
 */
#include "shops/NetCustomStore.h"

#include <cstdint>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/RoleData.h"
#include "content/DataTable.h"
#include "core/MathHelper.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "items/ItemManager.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

using Condition = CustomStoreADConditionData::ECustomStore_ADCondition;

// A condition's number: unsigned decimal digits only, within 64 bits. Anything else is none (logged), so that the
// condition fails rather than guessing a value.
std::optional<std::int64_t> Digits(std::string_view text, const CustomStoreADConditionData& condition) {
    std::int64_t value = 0;
    // Empty text is rejected up front, since the loop would leave it as a valid 0. An accepted
    // text has at most 18 digits, so its value is at most 999999999999999999 and fits the result.
    bool ok = !text.empty() && text.size() <= 18;
    for (char c : text) {
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        value = value * 10 + (c - '0');
    }
    if (!ok) {
        eng::log::Error("gift store: condition {} has \"{}\" where digits are expected; the condition fails",
                        condition.Condition, text);
        return std::nullopt;
    }
    return value;
}

std::shared_ptr<RoleData> OwnedRole(const AccountData& account, const std::string& roleId) {
    const auto it = account.RoleMap.find(roleId);
    return it == account.RoleMap.end() ? nullptr : it->second;
}

std::int64_t HeldCount(const AccountManager& account, const std::string& itemId) {
    return account.ItemManager ? account.ItemManager->GetItemCount(itemId) : 0;
}

} // namespace

std::shared_ptr<CustomGiftData> NetCustomStore::GetGift(std::string_view inGiftID) const {
    for (const auto& gift : GiftList)
        if (gift && gift->Info._id == inGiftID) return gift;
    return nullptr;
}

std::vector<std::shared_ptr<CustomStoreProduct>> NetCustomStore::GetCanADList(const AccountData* inAccountData) const {
    std::vector<std::shared_ptr<CustomStoreProduct>> products;
    if (!CustomStoreData) return products;
    // A missing account or account info counts as level 0, which drops products with a positive
    // level limit.
    const int level = inAccountData && inAccountData->Info ? inAccountData->Info->Level : 0;
    const eng::DateTime now = TimeHelper::NowTime();
    for (const auto& product : CustomStoreData->StoreList) {
        if (!product || !product->IsOn()) continue;
        if (product->LevelLimit != 0 && level < product->LevelLimit) continue;
        // Only a record can hold a product back here; without one it passes. With a BuyLimit of 3,
        // a BuyCount of 2 passes and 3 does not, and a NextADTime equal to now passes.
        if (const auto record = CustomStoreData->GetRecord(product->StoreID())) {
            if (record->BuyCount >= product->BuyLimit || record->NextADTime > now) continue;
        }
        products.push_back(product);
    }
    return products;
}

std::vector<std::shared_ptr<CustomStoreProduct>>
NetCustomStore::GetCanTriggerList(const AccountManager& inAccount, const TriggerContext& inContext) const {
    std::vector<std::shared_ptr<CustomStoreProduct>> taken;
    if (!CustomStoreData) return taken;
    for (const auto& product : GetCanADList(inAccount.AccountData.get())) {
        bool holds = true;
        for (const auto& condition : product->AD_ConditionList) {
            if (!CheckCondition(inAccount, condition, inContext)) {
                holds = false;
                break;
            }
        }
        // The draw comes after the conditions, so a product that fails one causes no draw.
        if (!holds) continue;
        // Every evaluation draws anew.
        if (MathHelper::RandomFloat(0.0f, 1.0f) <= product->AD_Probability) taken.push_back(product);
    }
    return taken;
}

bool NetCustomStore::CheckCondition(const AccountManager& inAccount, const CustomStoreADConditionData& inCondition,
                                    const TriggerContext& inContext) const {
    const AccountData* account = inAccount.AccountData.get();
    const std::string& value1 = inCondition.Value1;
    const std::string& value2 = inCondition.Value2;
    auto number = [&inCondition](const std::string& text) { return Digits(text, inCondition); };
    switch (inCondition.ECondition()) {
    case Condition::None:
        return true;
    case Condition::AccountLevel: {
        const auto level = number(value1);
        return level && account && account->Info && account->Info->Level >= *level;
    }
    case Condition::StagePass:
        return account && account->CheckScenePass(value1);
    case Condition::Role:
        return account && OwnedRole(*account, value1);
    case Condition::RoleClass: {
        const auto role = account ? OwnedRole(*account, value1) : nullptr;
        const auto cls = number(value2);
        return role && cls && role->Class >= *cls;
    }
    // Holds while the role is short of the fragment count in its current class's row by no more
    // than Value2. With a FragmentCount of 50 and a Value2 of 5, holding 45 to 49 passes; 44 lacks
    // 6, and 50 lacks nothing.
    case Condition::RoleFragment: {
        const auto role = account ? OwnedRole(*account, value1) : nullptr;
        const auto lacking = number(value2);
        if (!role || !lacking || role->IsMaxClass()) return false;
        const auto row = CharacterClassRefrenceStaticData::GetStaticData(value1, role->Class);
        if (!row) return false;
        // SplitList gives one empty entry for an empty column, so front() has something to read;
        // only the first listed fragment item is counted.
        const std::int64_t held = HeldCount(inAccount, DataTable::SplitList(row->FragmentID).front());
        return held < row->FragmentCount && row->FragmentCount - held <= *lacking;
    }
    case Condition::BuyGift:
        return inContext.StoreID == value1;
    case Condition::ItemLess: {
        const auto threshold = number(value2);
        if (!threshold || !account || !account->Info) return false;
        // Money and energy are read from the account info, not the item manager. The comparison is
        // strict: at a threshold of 100, 99 holds and 100 does not.
        if (value1 == ItemStaticData::MoneyItemID) return account->Info->Money < *threshold;
        if (value1 == ItemStaticData::EnergyItemID) return account->Info->Energy < *threshold;
        return HeldCount(inAccount, value1) >= *threshold;
    }
    case Condition::StageFail:
        if (inContext.FailStage.empty()) return value1.empty();
        return inContext.BattleBossType && !value1.empty() && *inContext.BattleBossType == value1;
    case Condition::LuckyCat: {
        // Returns before parsing, because Digits would log an error for the empty step of an
        // evaluation raised by some other event.
        if (inContext.LuckyCatStep.empty()) return false;
        const auto step = number(inContext.LuckyCatStep);
        const auto least = number(value1);
        return step && least && *step >= *least;
    }
    // Makes one product wait for another: the record of the store id in Value1 must have its
    // trigger on and show at least one purchase. An empty Value1 waits for nothing.
    case Condition::Queue: {
        if (value1.empty()) return true;
        const auto record = CustomStoreData ? CustomStoreData->GetRecord(value1) : nullptr;
        return record && record->IsTriggerOn && record->BuyCount > 0;
    }
    }
    // Conditions this client does not know hold.
    return true;
}

ENG_RECORD_DEFINE(NetCustomStore, ENG_FIELD(CustomStoreData), ENG_FIELD(GiftList))

} // namespace Game
