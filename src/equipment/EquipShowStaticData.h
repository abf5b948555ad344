#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// How an equipment piece shows: its equipment names and its 2D-model part names.
class EquipShowStaticData {
public:
    std::string ID;
    std::string EquipName;
    std::string PuppetPartNames;

    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<EquipShowStaticData> GetStaticData(const std::string& id);
    // EquipName split at "-".
    std::vector<std::string> EquipNameList() const;
};
ENG_RECORD_DECLARE(EquipShowStaticData)

} // namespace Game
