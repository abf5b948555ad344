/*
 * Gives asset types their display names and derives an asset's name from its path.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/AssetPath.h"

namespace eng {

std::string_view AssetTypeName(AssetType type) {
    switch (type) {
    case AssetType::Text:
        return "text";
    case AssetType::Template:
        return "template";
    case AssetType::Scene:
        return "scene";
    case AssetType::Settings:
        return "settings asset";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "asset";
}

std::string Asset::name() const {
    return std::string(AssetPath::FileName(path_));
}

} // namespace eng
