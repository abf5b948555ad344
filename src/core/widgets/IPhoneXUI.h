#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// A side inset for screens at least twice as wide as high (width / height in whole numbers), on an iPhone or
// with the build setting TestIphoneX: once, when first enabled, the element's left edge moves in by
// IphoneXOffset and its right edge by the same; its first direct child "BG" gets the opposite, so the
// background still fills the screen.
class IPhoneXUI final : public eng::Component {
public:
    std::string_view TypeName() const override { return "IPhoneXUI"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override;

    // Whether a screen of that size on that kind of device takes the inset.
    static bool Applies(int screenWidth, int screenHeight, bool isIPhone, bool testIphoneX);

private:
    bool applied_ = false;
};
ENG_REGISTER_COMPONENT(IPhoneXUI)

} // namespace Game
