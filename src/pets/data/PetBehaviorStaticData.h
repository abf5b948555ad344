#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// A reaction of the 2D pet ("StaticData/PetBehavior"): voice, effect, face and body motion and a line, by pet
// and behaviour type.
class PetBehaviorStaticData {
public:
    // Behaviour types; hour h of the day is Time_0000 + h.
    enum EBehaviorType {
        LevelUp = 1,
        Time_0000 = 2,
        Time_2300 = 25,
        Hello = 26,
        GetGift = 27,
        TouchHead = 28,
        TouchChest = 29,
        TouchOther = 30,
        Feeling_5 = 31,
        Feeling_4 = 32,
        Feeling_3 = 33,
        Feeling_2 = 34,
        Feeling_1 = 35,
    };

    std::string TribeID;
    int EventID = 0;
    std::string VoiceFile;
    std::string UIEffectFile;
    std::string FaceFile;
    std::string BehaviorFile;
    std::string Dialog;

    using RowList = std::vector<std::shared_ptr<PetBehaviorStaticData>>;
    using TypeMap = std::map<int, RowList>;

    static void InitStaticData(std::string_view text, bool force);
    // The pet's rows by behaviour type, or null.
    static const TypeMap* GetStaticDataMap(const std::string& petId);
    // The pet's rows of that type in table order, or null.
    static const RowList* GetStaticDataList(const std::string& petId, int type);
    // One row of that list with equal chance, or null for no rows.
    static std::shared_ptr<PetBehaviorStaticData> GetRandomStaticData(const std::string& petId, int type);

    std::string DialogText() const;
};
ENG_RECORD_DECLARE(PetBehaviorStaticData)

// A favourite item of a pet ("StaticData/PetFavorite").
class PetFavoriteStaticData {
public:
    std::string PetID;
    std::string ItemID;
    float FavoriteRate = 0;

    using RowList = std::vector<std::shared_ptr<PetFavoriteStaticData>>;

    static void InitStaticData(std::string_view text, bool force);
    // The pet's favourites in table order, or null.
    static const RowList* GetStaticData(const std::string& petId);
    static std::shared_ptr<PetFavoriteStaticData> GetStaticData(const std::string& petId, const std::string& itemId);

    // The item row of ItemID, looked up on first use and kept.
    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;

private:
    mutable bool itemLooked_ = false;
    mutable std::shared_ptr<Game::ItemStaticData> item_;
};
ENG_RECORD_DECLARE(PetFavoriteStaticData)

} // namespace Game
