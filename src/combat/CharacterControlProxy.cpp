/*
 * Runs breakable body parts, a material swap and the removal of dead fighters' objects, as three
 * components that work apart from each other. A part collects its owner and flash controls in
 * Start; from then on OnDamage drives it, adding up damage, flashing and calling Destroyed at the
 * limit, while Reset undoes the break. The material swap builds its list in Awake and applies it
 * from Update when its switch changes. Both the parts and the swap rely on FlashControl, one to
 * flash and the other to record the new look.
 */
#include "combat/CharacterControlProxy.h"

#include <algorithm>
#include <limits>

#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/DamageInfo.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "presentation/EffectControl.h"
#include "presentation/UVOffsetControl.h"

namespace Game {

namespace {

// Adding 1,000 to 2,147,483,000 would pass the 32-bit maximum, so the result stays at
// 2,147,483,647 instead of wrapping to a negative total.
std::int32_t SaturatingAdd(std::int32_t total, std::int64_t add) {
    // Any addend beyond 2^32 saturates anyway; clamping it first keeps the 64-bit sum from overflowing.
    constexpr std::int64_t kReach = std::int64_t{1} << 32;
    const std::int64_t sum = static_cast<std::int64_t>(total) + std::clamp(add, -kReach, kReach);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void CharacterControlProxy::Start() {
    CharacterControl.Reset(gameObject().GetComponentInParent<Game::CharacterControl>());
    // Emptied first so that running Start again does not list a control twice.
    _FlashControls.clear();
    for (const auto& ref : FlashSkinnedMeshRendererList)
        if (eng::Renderer* renderer = ref.Get())
            if (auto* flash = renderer->gameObject().GetComponent<FlashControl>()) _FlashControls.emplace_back(flash);
}

void CharacterControlProxy::OnDamage(const DamageInfo& inDamageInfo) {
    Game::CharacterControl* owner = CharacterControl.Get();
    // Until Start has found an owner, hits are ignored.
    if (!owner || inDamageInfo.Damage < 1) return;
    TotalDamage = SaturatingAdd(TotalDamage, inDamageInfo.Damage);
    Flash();
    // Tested after the total and the flash, so a broken part still counts damage and flashes but
    // does not break again.
    if (_IsBroken || !owner->CharacterData || !owner->CharacterData->Attr) return;
    // Compared in single precision, where a share like 0.05 of 10,000 is exactly 500.
    const float limit = BorkenLimitValue * static_cast<float>(owner->CharacterData->Attr->MAX_HP());
    // Reaching the limit exactly is enough: at 0.01 of 10,000 HP the limit is 100, and hits of 60
    // and 40 break the part.
    if (static_cast<float>(TotalDamage) >= limit) Destroyed();
}

void CharacterControlProxy::Flash() {
    for (const auto& ref : _FlashControls)
        if (FlashControl* flash = ref.Get()) flash->Flash();
}

// Does not test _IsBroken itself; OnDamage does that, so a direct call on a broken part plays the
// effect again.
void CharacterControlProxy::Destroyed() {
    _IsBroken = true;
    for (const auto& ref : BrokenPartList)
        if (eng::GameObject* part = ref.Get()) part->SetActive(false);
    if (!BrokenEffectName.empty()) EffectControl::ProcessEffect(BrokenEffectName, &gameObject(), true);
}

void CharacterControlProxy::Reset() {
    _IsBroken = false;
    // Must be cleared along with the flag, or the next hit would break the part at once.
    TotalDamage = 0;
    for (const auto& ref : BrokenPartList)
        if (eng::GameObject* part = ref.Get()) part->SetActive(true);
}

float CharacterControlProxy::DamageRate() const {
    return std::max(1.0f, ExtraDamageRate);
}

// ---- material swap ----

void CharacterMaterialsControl::Awake() {
    for (const auto& shader : MaterialShaders) {
        auto material = eng::Material::Make(shader, shader);
        // A shader that gives no material is left out, and those after it move up one place in the
        // list.
        if (!material) continue;
        // The neutral look of the fighters' shader: white, no flash.
        if (material->HasProperty("_Color")) material->SetColor("_Color", eng::Color::white);
        if (material->HasProperty("_Flash")) material->SetFloat("_Flash", 1);
        m_NewMaterial.push_back(std::move(material));
    }
}

void CharacterMaterialsControl::ChangeMaterials() {
    // With no replacements the renderers keep the materials they have.
    if (m_NewMaterial.empty()) return;
    UVList.clear();
    for (eng::SkinnedMeshRenderer* renderer : gameObject().GetComponentsInChildren<eng::SkinnedMeshRenderer>()) {
        // Each renderer gets the same complete list, whatever its number of materials was before.
        renderer->SetSharedMaterials(m_NewMaterial);
        if (auto* scroller = renderer->gameObject().GetComponent<UVOffsetControl>()) {
            scroller->SetEnabled(true);
            UVList.emplace_back(scroller);
        }
    }
    // Comes last because the flash control has to record the new materials, not the old ones. Only
    // the direct parent is asked.
    if (eng::GameObject* parent = gameObject().parent())
        if (auto* flash = parent->GetComponent<FlashControl>()) flash->SaveNowSetting();
}

void CharacterMaterialsControl::Update() {
    // Both flags start false, so nothing happens until Test is switched. Switching it back applies
    // the same list again and does not restore the former materials.
    if (Test == IsShow) return;
    IsShow = Test;
    ChangeMaterials();
}

// ---- removal of the dead ----

void DeadDestoryControl::Update() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    // An empty fighter reference leaves the object in place.
    if (fighter && fighter->IsDead()) eng::Destroy(gameObject());
}

// Only the authored fields are listed; running state such as TotalDamage and _IsBroken stays out
// of the record.
ENG_RECORD_DEFINE(CharacterControlProxy, ENG_FIELD(FlashSkinnedMeshRendererList), ENG_FIELD(BrokenPartList),
                  ENG_FIELD(BrokenEffectName), ENG_FIELD(ExtraCriticalRate), ENG_FIELD(ExtraDamageRate),
                  ENG_FIELD(BorkenLimitValue))
ENG_RECORD_DEFINE(CharacterMaterialsControl, ENG_FIELD(Test), ENG_FIELD(MaterialShaders))

} // namespace Game
