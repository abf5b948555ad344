/*
 * Drives the "_Flash" and "_Color" shader parameters of a set of recorded renderers, either as a
 * short flash that fades or as a held tint. Both modes share FlashTime, FlashValue and
 * IsChangeColor: Flash only sets the start values and enables the component, and Update does the
 * fading, while a tint writes its values at once and blocks Update. The renderer records are built
 * on first use and must hold the look from before a tint, because ResetRenderer restores from
 * them.
 */
#include "combat/FlashControl.h"

#include <algorithm>

#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "core/MiscSetting.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "presentation/CharacterAnimatorControl.h"

namespace Game {

namespace {

constexpr const char* kColor = "_Color";
constexpr const char* kFlash = "_Flash";

} // namespace

void FlashControl::RegisterFighterShader() {
    eng::Shader::Register(FighterShader, {"_Color", "_MainTex", "_Flash", "_Amount"});
}

void FlashControl::Awake() {
    // Idle until something is to be animated.
    SetEnabled(false);
    if (auto* damage = gameObject().GetComponent<CharacterDamageControl>()) damage->ForgetFlashMiss();
}

// Without a "_Color" property the record keeps its default black, and without a material it also
// has no texture; ResetRenderer skips such a record.
FlashControl::SourceRenderer FlashControl::Record(eng::Renderer* renderer) const {
    SourceRenderer record;
    record.Renderer.Reset(renderer);
    record.Material = renderer->material();
    if (record.Material) {
        if (record.Material->HasProperty(kColor)) record.Color = record.Material->GetColor(kColor);
        record.MainTexture = record.Material->mainTexture();
    }
    return record;
}

void FlashControl::BuildTreeMap() {
    rendererMap_.clear();
    for (eng::Renderer* renderer : gameObject().GetComponentsInChildren<eng::Renderer>()) {
        eng::GameObject& object = renderer->gameObject();
        if (object.GetComponent<eng::ParticleSystem>() || object.name() == "Shadow") continue;
        const FlashControl* other = object.GetComponent<FlashControl>();
        // A renderer whose own object carries a different FlashControl is left to that component.
        if (other && other != this) continue;
        rendererMap_.push_back(Record(renderer));
    }
    mapBuilt_ = true;
}

const std::vector<FlashControl::SourceRenderer>& FlashControl::RendererMap() {
    if (mapBuilt_) return rendererMap_;
    if (CustomRenderMap.empty()) {
        BuildTreeMap();
        return rendererMap_;
    }
    for (const auto& ref : CustomRenderMap)
        if (eng::Renderer* renderer = ref.Get()) rendererMap_.push_back(Record(renderer));
    // Set even when no reference resolved, so an empty result is kept and not searched for again.
    mapBuilt_ = true;
    return rendererMap_;
}

void FlashControl::SaveNowSetting() {
    BuildTreeMap();
}

void FlashControl::SetFlashValue() {
    for (const SourceRenderer& record : RendererMap()) {
        eng::Renderer* renderer = record.Renderer.Get();
        if (!renderer) continue;
        for (const auto& material : renderer->materials())
            if (material) material->SetFloat(kFlash, FlashValue);
    }
}

void FlashControl::Flash() {
    if (IsTransparent || !gameObject().activeInHierarchy()) return;
    const MiscSetting& setting = MiscSetting::Instance();
    FlashTime = setting.FlashTime;
    // Nothing is written to the materials here; the next Update fades this value one step before
    // writing it.
    FlashValue = std::min(setting.FlashValue, MaxFlashValue);
    SetEnabled(true);
}

void FlashControl::Update() {
    // A tint leaves FlashTime at 0, so without this return the next frame would take the end
    // branch and clear the tint's flash value.
    if (IsChangeColor) return;
    FlashTime -= eng::Time::deltaTime();
    if (FlashTime <= 0) {
        FlashValue = 1;
        SetFlashValue();
        SetEnabled(false);
        return;
    }
    // Moves a share of the remaining way to 1: from 5 with a 0.05 s frame the share is 0.4, giving
    // 3.4. The cap of 1 keeps frames longer than 0.125 s from overshooting. The approach never has
    // to arrive, as the end branch sets exactly 1.
    FlashValue += (1 - FlashValue) * std::min(1.0f, eng::Time::deltaTime() * 8);
    SetFlashValue();
}

void FlashControl::Tint(const eng::Color& color, float flashValue) {
    SetEnabled(true);
    // On first use this call records the original colours, so it has to come before the first
    // SetColor.
    for (const SourceRenderer& record : RendererMap()) {
        eng::Renderer* renderer = record.Renderer.Get();
        if (!renderer) continue;
        for (const auto& material : renderer->materials())
            if (material) material->SetColor(kColor, color);
    }
    FlashValue = flashValue;
    SetFlashValue();
    FlashTime = 0;
    IsChangeColor = true;
}

void FlashControl::Freeze() {
    const MiscSetting& setting = MiscSetting::Instance();
    Tint(setting.FreezeColor, setting.FreezeFlashValue);
    if (auto* control = gameObject().GetComponent<CharacterAnimatorControl>())
        if (eng::Animator* animator = control->Animator()) animator->SetTrigger("ForceExit");
}

void FlashControl::PowerBody() {
    const MiscSetting& setting = MiscSetting::Instance();
    Tint(setting.PowerBodyColor, setting.PowerBodyFlashValue);
}

void FlashControl::ResetRenderer() {
    for (const SourceRenderer& record : RendererMap()) {
        eng::Renderer* renderer = record.Renderer.Get();
        if (!renderer || !record.Material) continue;
        // The recorded material goes back first, then its own texture and colour are restored,
        // since a tint changes the material itself and not a copy.
        renderer->SetMaterial(record.Material);
        record.Material->SetMainTexture(record.MainTexture);
        record.Material->SetColor(kColor, record.Color);
    }
    SetEnabled(false);
    IsChangeColor = false;
    FlashTime = 0;
}

void FlashControl::OnDisable() {
    // With no map nothing was ever written through it, so disabling does not build one.
    if (!mapBuilt_) return;
    FlashValue = 1;
    SetFlashValue();
}

FlashControl* FlashControl::ResetFlashControl(Game::CharacterControl* inCharacterControl) {
    if (!inCharacterControl) return nullptr;
    eng::GameObject& object = inCharacterControl->gameObject();
    if (FlashControl* old = object.GetComponent<FlashControl>()) {
        old->SetEnabled(false);
        eng::Destroy(old);
    }
    return object.AddComponent<FlashControl>();
}

ENG_RECORD_DEFINE(FlashControl, ENG_FIELD(IsTransparent), ENG_FIELD(CustomRenderMap), ENG_FIELD(MaxFlashValue))

} // namespace Game
