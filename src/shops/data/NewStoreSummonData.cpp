/*
 * Turns a banner row's text and id fields into what its callers use. The '-'-separated keys become
 * lists, the store ids and ShowID become rows of other static tables, and the window fields decide
 * whether the banner is open. The lookups by ShowID don't consult ShowType, so the caller picks
 * the one that fits the banner's kind. Nothing is cached: each call splits or looks up again.
 */
#include "shops/data/NewStoreSummonData.h"

#include "character/data/CharacterStaticData.h"
#include "content/DataTable.h"
#include "core/TimeHelper.h"
#include "equipment/data/EquipsetStaticData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "shops/data/NewStoreStaticData.h"

namespace Game {
namespace {

std::vector<std::string> SplitKeys(const std::string& text) {
    return text.empty() ? std::vector<std::string>{} : DataTable::SplitList(text);
}

} // namespace

std::string_view NewStoreSummonData::TypeName(eType inType) {
    switch (inType) {
    case eType::Normal:
        return "Normal";
    case eType::Friend:
        return "Friend";
    case eType::Limit:
        return "Limit";
    case eType::RealGold:
        return "RealGold";
    }
    // Reached by a value outside the enumerators, such as a cast integer; the empty view then
    // equals no kind's name.
    return {};
}

std::vector<std::string> NewStoreSummonData::BannerKeyList() const {
    return SplitKeys(BannerKey);
}

std::vector<std::string> NewStoreSummonData::BannerBonusKeyList() const {
    return SplitKeys(BannerBonusKey);
}

std::shared_ptr<NewStoreStaticData> NewStoreSummonData::OneStoreStaticData() const {
    return NewStoreStaticData::GetStaticData(OneStoreID);
}

std::shared_ptr<NewStoreStaticData> NewStoreSummonData::TenStoreStaticData() const {
    // The "X" marker is tested first, so it never reaches the store table as an id.
    return HasTenStore() ? NewStoreStaticData::GetStaticData(TenStoreID) : nullptr;
}

std::shared_ptr<CharacterStaticData> NewStoreSummonData::CharacterStaticData() const {
    // The method hides the class of the same name in this scope, so the Game:: qualifier is
    // required here and in the lookups below.
    return Game::CharacterStaticData::GetStaticData(ShowID);
}

std::shared_ptr<EquipsetStaticData> NewStoreSummonData::EquipsetStaticData() const {
    return Game::EquipsetStaticData::GetStaticDataByRoleType(ShowID);
}

std::shared_ptr<PetStaticData> NewStoreSummonData::PetStaticData() const {
    return Game::PetStaticData::GetPetStaticData(ShowID);
}

std::shared_ptr<PetShowStaticData> NewStoreSummonData::PetShowStaticData() const {
    return Game::PetShowStaticData::GetPetStaticData(ShowID);
}

std::shared_ptr<PetLevelRefrenceStaticData> NewStoreSummonData::PetLevelRefrenceStaticData() const {
    return Game::PetLevelRefrenceStaticData::GetPetStaticData(ShowID, 1);
}

bool NewStoreSummonData::IsInTime() const {
    return IsInTime(TimeHelper::NowTime());
}

bool NewStoreSummonData::IsInTime(eng::DateTime now) const {
    // Both ends count as open. A row that leaves both times at MinValue is therefore closed at any
    // later time.
    return StartTime <= now && now <= EndTime;
}

bool NewStoreSummonData::IsShow(eType inType) const {
    return Type == TypeName(inType) && IsInTime();
}

ENG_RECORD_DEFINE(NewStoreSummonData, ENG_FIELD(_id), ENG_FIELD(Index), ENG_FIELD(Type), ENG_FIELD(StartTime),
                  ENG_FIELD(EndTime), ENG_FIELD(ShowType), ENG_FIELD(ShowID), ENG_FIELD(ButtonIcon), ENG_FIELD(NameKey),
                  ENG_FIELD(BannerKey), ENG_FIELD(BannerBonusKey), ENG_FIELD(OneStoreID), ENG_FIELD(TenStoreID),
                  ENG_FIELD(TenStoreTipList), ENG_FIELD(OneStoreTipList), ENG_FIELD(ShowBonusPlus))

} // namespace Game
