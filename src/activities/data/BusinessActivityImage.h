#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// One picture of the event hub's buttons: its language, the feature-switch id of the event whose button shows it
// (`Version`) and the encoded picture as Base64 text.
class BusinessActivityImage {
public:
    std::string Lang;
    std::string Version;
    std::string ListImageBase64;
};
ENG_RECORD(BusinessActivityImage, ENG_FIELD(Lang), ENG_FIELD(Version), ENG_FIELD(ListImageBase64))

} // namespace Game
