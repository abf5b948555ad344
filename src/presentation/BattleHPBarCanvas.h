#pragma once

#include <functional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace Game {

class BloodControl;
class BreakObjectControl;
class CharacterControl;
class DamageInfo;
class HitValueControl;
class ObjectBloodControl;

// The battle's canvas of floating HP bars and hit-number pools (the template "UI/Battle/BattleHPBarCanvas"), one
// per battle, made by the heads-up display. Its 40 numbers are made once by Init and reused in rotation: the first
// of a pool is shown and moved to its end. The bars are re-ordered by distance at most once a second so that the
// nearest fighter's bar is drawn on top.
class BattleHPBarCanvas : public eng::Component {
public:
    static constexpr const char* Name = "UI/Battle/BattleHPBarCanvas";
    static constexpr const char* HitValueName = "UI/Battle/HitValue";

    eng::Ref<eng::GameObject> HitValueRoot;
    std::vector<eng::Ref<Game::HitValueControl>> HitValueList;
    std::vector<eng::Ref<Game::HitValueControl>> CrtHitValueList;
    std::vector<eng::Ref<Game::HitValueControl>> PlayerHitValueList;
    eng::Ref<eng::GameObject> HPBarRoot;
    std::vector<eng::Ref<Game::BloodControl>> BloodList;
    eng::Ref<eng::GameObject> BloodUIPrefab;
    eng::Ref<eng::GameObject> ObjectBloodUIPrefab;
    // Game time before which the bars are not re-ordered again.
    float LastBloodSort = 0;

    // Loads and instantiates the canvas on the client object; calls back with none when it cannot be loaded.
    static void GetCanvas(std::function<void(BattleHPBarCanvas*)> inCallback);

    // Fills the pools: 20 normal, 10 critical and 10 main-player numbers.
    eng::Routine Init();
    // A floating bar for the fighter at the height; none without the bar template.
    Game::BloodControl* CreateBloodUI(Game::CharacterControl* inCharacterControl, float inShowHeight);
    // A breakable's bar; none without its template. Not kept in BloodList.
    Game::ObjectBloodControl* CreateBreakBloodUI(Game::BreakObjectControl* inBreakObject, float inShowHeight);
    // Drops the fighter's bar from BloodList (the bar object stays).
    void OnCharacterDestory(Game::CharacterControl* inCharacter);
    void BloodUISort();
    // Squared distance from the battle camera to the position.
    float BloodSqrMagnitude(eng::Vector3 inPosition) const;
    // The main player's pool for the main player, else the critical or the normal one.
    std::vector<eng::Ref<Game::HitValueControl>>& GetHitValueList(const Game::CharacterControl* inCharacter,
                                                                  bool isCritical);
    void OnShowHitText(const std::string& inText, Game::CharacterControl* inCharacter);
    // The number over the fighter, and a life-steal number over its source.
    void OnShowHitValue(const Game::DamageInfo& inDamageInfo, Game::CharacterControl* inCharacter);

    std::string_view TypeName() const override { return "BattleHPBarCanvas"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    Game::HitValueControl* TakeFirst(std::vector<eng::Ref<Game::HitValueControl>>& pool);
};
ENG_RECORD_DECLARE(BattleHPBarCanvas)
ENG_REGISTER_COMPONENT(BattleHPBarCanvas)

} // namespace Game
