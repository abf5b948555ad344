#pragma once

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game {

class CharacterControl;

// One of the heads-up display's large HP bars (the main player's and the boss's). A fighter with two or more HP
// layers and a layer image shows one layer at a time, coloured from the display's BossHPBarColors, with the next
// lower layer's colour behind it. Also the trailing follow fill, the shield and the power-skill boost.
class HPBarControl : public eng::Component {
public:
    eng::Ref<eng::ui::Slider> HPSlider;
    eng::Ref<eng::ui::Slider> FollowHPSlider;
    eng::Ref<eng::ui::Slider> ShellSlider;
    eng::Ref<eng::ui::Slider> BoostSlider;
    eng::Ref<eng::ui::Text> Name;
    eng::Ref<eng::ui::Image> BossBarImage;
    eng::Ref<eng::ui::Image> BossBackgroundImage;

    Game::CharacterControl* CharacterControl() const { return _CharacterControl.Get(); }
    // Shows the fighter (its role name when it is the main player, else its character name) at once; a new
    // fighter's follow fill jumps to its HP.
    void SetCharacterControl(Game::CharacterControl* inCharacter);

    // One layered bar: the fill of the current layer, the layer's colour and the colour behind it. With no
    // colours the bar is the plain single-layer bar (fill = HP rate, colours untouched).
    struct Layered {
        float fill = 0;
        bool layered = false;
        eng::Color bar{};
        eng::Color background{};
    };
    static Layered LayeredBar(std::int64_t inHP, std::int64_t inMaxHP, int inLayers,
                              const std::vector<eng::Color>& inColors);

    std::string_view TypeName() const override { return "HPBarControl"; }
    void Update() override;

private:
    void UpdateBar();

    eng::Ref<Game::CharacterControl> _CharacterControl;
};
ENG_RECORD_DECLARE(HPBarControl)
ENG_REGISTER_COMPONENT(HPBarControl)

// A light riding on a bar's fill edge: placed at the bar's width times its fill amount.
class HPBarLightControl : public eng::Component {
public:
    eng::Ref<eng::ui::Image> HPBar;
    eng::Ref<eng::ui::Image> SelfImage;
    float HPBarWidth = 0;

    std::string_view TypeName() const override { return "HPBarLightControl"; }
    void Awake() override;
    void Update() override;
};
ENG_RECORD_DECLARE(HPBarLightControl)
ENG_REGISTER_COMPONENT(HPBarLightControl)

} // namespace Game
