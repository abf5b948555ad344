#pragma once

#include <string>

#include "core/widgets/Gradient.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

class CharacterControl;
class DamageInfo;

// One pooled floating number or text (the template "UI/Battle/HitValue"): placed over a fighter with a little
// random spread, scaled, coloured and shown; its own animation hides it again. Hidden (also through its parent),
// it deactivates itself so that it stays hidden until it is shown again.
class HitValueControl : public eng::Component {
public:
    eng::Ref<eng::ui::Text> ValueText;
    eng::Ref<Game::Gradient> Gradient;

    // A status name or notice over the fighter, in HitColor.
    void OnShow(const std::string& inText, Game::CharacterControl* inCharacter);
    // A damage or heal number over the fighter; nothing but hiding for a damage of exactly 0.
    void OnShow(const Game::DamageInfo& inDamageInfo, Game::CharacterControl* inCharacter);

    // The absolute value as a 32-bit float in general format: at most 7 significant digits, exponent form from
    // ten million upward.
    static std::string FormatValue(std::int64_t inValue);

    std::string_view TypeName() const override { return "HitValueControl"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;

private:
    // Places and shows the text; false without a battle camera.
    bool Place(const std::string& inText, Game::CharacterControl* inCharacter);
    void SetScale(eng::Vector3 inScale);
};
ENG_RECORD_DECLARE(HitValueControl)
ENG_REGISTER_COMPONENT(HitValueControl)

// The float-up of a hit number: each time it is shown it rises RiseSpeed units a second and hides itself after
// Seconds of game time.
class HitValueFloatUp : public eng::Component {
public:
    float RiseSpeed = 0.5f;
    float Seconds = 0.8f;

    std::string_view TypeName() const override { return "HitValueFloatUp"; }
    void OnEnable() override { shownFor_ = 0; }
    void Update() override;

private:
    float shownFor_ = 0;
};
ENG_RECORD_DECLARE(HitValueFloatUp)
ENG_REGISTER_COMPONENT(HitValueFloatUp)

} // namespace Game
