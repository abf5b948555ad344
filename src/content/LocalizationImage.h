#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of the design table "StaticData/LocalizationImage": per language, the asset path of an image that
// contains text. Languages without a column of their own read ENG. The rows (first row of an id wins) and the
// id-to-path map of the current language are process-wide; the map may be built on the table worker thread.
class LocalizationImage {
public:
    static constexpr std::string_view TableName = "StaticData/LocalizationImage";

    std::string ID;
    std::string CHT;
    std::string CHS;
    std::string ENG;
    std::string JPN;
    std::string RUS;

    // Without force, does nothing when rows are held; otherwise replaces them and calls ChangeLanguage.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // Rebuilds the id-to-path map from the column of LocalizationText's current language.
    static void ChangeLanguage();
    // The path for the current language; empty for an empty id or one the table lacks.
    static std::string Get(std::string_view id);
    static void Clear();
};

ENG_RECORD_DECLARE(LocalizationImage)

} // namespace Game
