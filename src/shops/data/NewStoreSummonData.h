#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/LanguageStringList.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class CharacterStaticData;
class EquipsetStaticData;
class NewStoreStaticData;
class PetLevelRefrenceStaticData;
class PetShowStaticData;
class PetStaticData;

// A summon banner: its kind, open window, featured role, equipment set or pet, tab icon and name, rotating pictures
// with their overlays, and its single and ten-summon products ("X": none). Banners are shown by Index.
class NewStoreSummonData {
public:
    // The banner kinds; Type holds the enumerator's name.
    enum class eType { Normal = 0, Friend = 1, Limit = 2, RealGold = 3 };
    enum class eShowType { Role = 0, Equip = 1, Pet = 2 };
    // The ten-summon id of a banner that has no ten-summon.
    static constexpr std::string_view NoStoreID = "X";

    std::string _id;
    int Index = 0;
    std::string Type = "Normal";
    eng::DateTime StartTime = eng::DateTime::MinValue;
    eng::DateTime EndTime = eng::DateTime::MinValue;
    int ShowType = 0;
    std::string ShowID;
    std::string ButtonIcon;
    std::string NameKey;
    // '-'-separated localized image keys of the pictures.
    std::string BannerKey;
    // '-'-separated positions in the settings' overlay sprite list, one per picture.
    std::string BannerBonusKey;
    std::string OneStoreID;
    std::string TenStoreID;
    LanguageStringList TenStoreTipList;
    LanguageStringList OneStoreTipList;
    // Carried with the banner; nothing reads it.
    bool ShowBonusPlus = false;

    // The enumerator name of a kind ("Normal" ...).
    static std::string_view TypeName(eType inType);
    eShowType EShowType() const { return static_cast<eShowType>(ShowType); }
    // The key strings split on '-'; none for an empty string.
    std::vector<std::string> BannerKeyList() const;
    std::vector<std::string> BannerBonusKeyList() const;
    // The store rows of the two products; null for an unknown id (and for "X").
    std::shared_ptr<NewStoreStaticData> OneStoreStaticData() const;
    std::shared_ptr<NewStoreStaticData> TenStoreStaticData() const;
    bool HasTenStore() const { return TenStoreID != NoStoreID; }
    // The featured thing's rows by ShowID (null when the table lacks it); the equipment set by role type, the pet's
    // level reference at level 1.
    std::shared_ptr<Game::CharacterStaticData> CharacterStaticData() const;
    std::shared_ptr<Game::EquipsetStaticData> EquipsetStaticData() const;
    std::shared_ptr<Game::PetStaticData> PetStaticData() const;
    std::shared_ptr<Game::PetShowStaticData> PetShowStaticData() const;
    std::shared_ptr<Game::PetLevelRefrenceStaticData> PetLevelRefrenceStaticData() const;
    // StartTime <= now <= EndTime on the game clock.
    bool IsInTime() const;
    bool IsInTime(eng::DateTime now) const;
    // Of that kind (its name compared as text) and in time.
    bool IsShow(eType inType) const;
};

ENG_RECORD_DECLARE(NewStoreSummonData)

} // namespace Game
