#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AccountData;
class AccountManager;
class CreateItemResult;
class ItemData;
class NetTouchHeadData;
class PetData;
class PetUpgradeResult;

// The pet requests of the "PetHandler" routes (level-up with materials, head touches and their paid refill,
// summoning from fragments, class-up, awakening) and their mirrors into the account and the inventory, the pet
// icon's reminder check and the ordered pet list of the pet screens. The server decides; the panels check money,
// materials and caps first. Requests are not queued: a second call sends a second request. Main thread only.
class PetManager {
public:
    static constexpr const char* PetIDKey = "PetID";
    static constexpr const char* PetUIDKey = "PetUID";
    static constexpr const char* TimeKey = "LastUpTime";
    static constexpr const char* ResetCountKey = "ResetCount";
    static constexpr const char* ResetPriceKey = "PetResetPrice";
    static constexpr const char* UseExpItemCountKey = "ExpItemCount";
    static constexpr const char* TouchHeadCountKey = "TouchCount";

    // The error ids the server answers these routes with (nothing compares them).
    static constexpr const char* Error_PetDataError = "Error_PetDataNotFound";
    static constexpr const char* Error_PetLvNotMax = "Error_PetLvNotMax";
    static constexpr const char* Error_PetLvMax = "Error_PetLvMax";
    static constexpr const char* Error_PetMagicMax = "Error_PetMagicMax";
    static constexpr const char* Error_PetAwakened = "Error_PetAwakened";
    static constexpr const char* Error_PetClassMax = "Error_PeClassMax";
    static constexpr const char* Error_MoneyNotEnough = "Error_MoneyNotEnough";
    static constexpr const char* Error_StaticDataNotFound = "Error_StaticDataNotFound";
    static constexpr const char* Error_SkillLearned = "Error_SkillLearned";
    static constexpr const char* Error_ConditionNotSafe = "Error_ConditionNotSafe";
    static constexpr const char* Error_AlreadyHave = "Error_AlreadyHave";
    static constexpr const char* Error_ItemNotEnough = "Error_ItemNotEnough";
    static constexpr const char* Error_LevelNotEnough = "Error_LevelNotEnough";
    static constexpr const char* Error_Evo_Max = "Error_Evo_Max";
    static constexpr const char* Error_No_TouchHead = "Error_No_TouchHead";
    static constexpr const char* Error_Reset_Limit = "Error_Reset_Limit";
    static constexpr const char* Error_Reset_Gold = "Error_Reset_Gold";

    static constexpr const char* AddPetExpRoute = "PetHandler.AddPetExp";
    static constexpr const char* TouchHeadRoute = "PetHandler.TouchHead";
    static constexpr const char* ResetTouchHeadRoute = "PetHandler.ResetTouchHead";
    static constexpr const char* SummonPetRoute = "PetHandler.SummonPet";
    static constexpr const char* AddClassRoute = "PetHandler.AddClass";
    static constexpr const char* AwakeningRoute = "PetHandler.Awakening";

    // The paid touch refills the account has used, as the server last said (login and reset replies); shared by
    // every manager of the run.
    static inline int ResetCount = 0;

    using ItemPtr = std::shared_ptr<ItemData>;
    using MaterialMap = std::map<std::string, int>;
    using ItemCallback = std::function<void(ItemPtr)>;

    explicit PetManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    PetManager(const PetManager&) = delete;
    PetManager& operator=(const PetManager&) = delete;

    // Feeds the materials (unique id to count) to the pet; the callback gets the new pet item, or null.
    void AddPetExp(const ItemPtr& pet, const MaterialMap& materials, ItemCallback callback);
    // Touches the pet's head. Without a touch left the callback gets (false, empty) at once and nothing is sent;
    // else (true, the rewards) after the mirror, or (false, empty) on a failure.
    void TouchHead(std::function<void(bool, std::vector<ItemPtr>)> callback);
    // Buys a refill of the touches. At the PetResetTimes limit, or when PetResetPrice is above the premium
    // currency, nothing is sent and the callback is not called (the callers check and tell the player).
    void ResetTouchHead(std::function<void(bool)> callback);
    // Summons the pet from its fragments; the callback gets the new pet (the reply's first item), or null.
    void SummonPet(const std::string& petId, const std::string& fragmentUid, ItemCallback callback);
    // Classes the pet up / awakens it; the callback gets the new pet item, or null.
    void AddClass(const ItemPtr& pet, ItemCallback callback);
    void Awakening(const ItemPtr& pet, ItemCallback callback);

    // The pet icon's reminder for a pet item id: not owned, the Pet row's fragments are enough; owned, the
    // current class row's fragments and its first material (material_1, cost_1) are enough.
    bool IsCanSummonOrAddClass(const std::string& itemId) const;
    // The pets the screens list (rows switched on): summonable placeholders in row order, the owned pets (higher
    // element first, then higher class), then placeholders short of fragments (higher element first, then lower
    // numeric pet id). Placeholders only when `includeNotOwned`. Ties keep row order.
    std::vector<std::shared_ptr<PetData>> SortingPetDataList(bool includeNotOwned) const;

    // The mirrors, without the network (the reply handlers call them).
    // Quest progress of the materials fed (87), the pet replaced, the materials taken, the fates refreshed.
    void ApplyAddPetExp(const MaterialMap& materials, const ItemPtr& newPet);
    // Touches and their time, one touch of quest progress (21), the rewards merged.
    void ApplyTouchHead(const NetTouchHeadData& data);
    // The reset count when the reply carried one, the price (cut to a whole number) paid, the touches refilled.
    void ApplyResetTouchHead(std::optional<int> resetCount);
    // The reward merged and the Pet row's fragments taken (when the fragment item was held before); the new pet.
    ItemPtr ApplySummonPet(const std::string& petId, const CreateItemResult& result);
    // Money, the pet replaced, the costs taken, the fates refreshed and the pet energy bonus set.
    void ApplyUpgrade(const PetUpgradeResult& result);

    // The account model that owns this manager, and its account (null before login).
    AccountManager& Account;
    Game::AccountData* AccountData() const;

private:
    void SendUpgrade(const char* route, const ItemPtr& pet, ItemCallback callback);
    std::string AccountID() const;
};

} // namespace Game
