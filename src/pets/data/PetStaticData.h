#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class PetFavoriteStaticData;
class SceneStaticData;

// A pet ("StaticData/Pet"): its element, fragments, starting class, awakening materials and star limit.
class PetStaticData {
public:
    std::string ID;
    int Element = 0;
    std::string FragmentID;
    int FragmentCount = 0;
    std::string SummonItem;
    int FragmentRoutine = 0;
    int InitialClass = 0;
    std::string Description;
    std::string AwakeningMaterial_1;
    std::string AwakeningMaterial_2;
    std::string AwakeningMaterial_3;
    int AwakeningMaterialCount_1 = 0;
    int AwakeningMaterialCount_2 = 0;
    int AwakeningMaterialCount_3 = 0;
    int CostMoney = 0;
    int StarLimit = 0;
    std::string VersionControl;

    // Item id to count of each awakening material with an id and a count above 0; built when the table loads.
    std::map<std::string, int> AwakeningMaterialMap;

    // The localized Description.
    std::string PetDescription() const;
    // The pet's favourites (null when none) and its story scenes, looked up on first use and kept.
    const std::vector<std::shared_ptr<PetFavoriteStaticData>>* PetFavoriteDataList() const;
    const std::vector<std::shared_ptr<SceneStaticData>>& StorySceneList() const;

    static void InitStaticData(std::string_view text, bool force);
    // The pet row, or null.
    static std::shared_ptr<PetStaticData> GetPetStaticData(const std::string& petId);
    // Every pet id, in table order.
    static std::vector<std::string> GetIDList();

private:
    mutable bool favoritesLooked_ = false;
    mutable const std::vector<std::shared_ptr<PetFavoriteStaticData>>* favorites_ = nullptr;
    mutable bool scenesLooked_ = false;
    mutable std::vector<std::shared_ptr<SceneStaticData>> scenes_;
};
ENG_RECORD_DECLARE(PetStaticData)

} // namespace Game
