/*
 * Plays a timed overlay after an equipment upgrade. Both entry points go through Begin, which
 * stores the callback and loads the icon while it is inactive, then start a routine that turns the
 * icon on and steps through its waits. The level-up routine fills a list of flying effects that
 * Update moves toward the icon, and starts a separate hit routine for each material. The normal
 * end and a skip meet in Finish.
 */
#include "equipment/ui/EquipAddLevelShowUI.h"

#include "core/MiscSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "equipment/ui/EquipmentItem.h"
#include "presentation/EffectControl.h"
#include "presentation/ShakeObject.h"

namespace Game {

namespace {

eng::GameObject* Effect(const std::string& effectTemplate, eng::Vector3 position, eng::GameObject* parent = nullptr) {
    // An empty template name yields null and no effect, so callers must be ready for a null
    // result.
    if (effectTemplate.empty()) return nullptr;
    return EffectControl::CreateEffectByPrefab(effectTemplate, position, eng::Quaternion::identity, parent);
}

} // namespace

void EquipAddLevelShowUI::OnAwake() {
    Listen(SkipButton, &EquipAddLevelShowUI::OnSkip);
    if (!ItemIcon && ItemIconAnchor)
        ItemIcon.Reset(EquipmentItem::MakeIcon(ItemIconAnchor.Get(), ItemIconPrefab, Name));
}

void EquipAddLevelShowUI::OnEnable() {
    DropClassEffect();
}

void EquipAddLevelShowUI::OnDisable() {
    DropClassEffect();
}

void EquipAddLevelShowUI::DropClassEffect() {
    // Resetting the reference after the destroy lets this run on both enable and disable; a second
    // call finds nothing to remove.
    if (eng::GameObject* effect = theDelEffect.Get()) eng::Destroy(effect);
    theDelEffect.Reset(nullptr);
}

void EquipAddLevelShowUI::Update() {
    if (_EffectObject.empty() || !ItemIcon || !ItemIcon->ItemData()) return;
    const eng::Vector3 target = ItemIcon->transform().position();
    // Each frame covers a share of the distance left, so the steps shrink: with FlySpeed 0.1, a
    // distance of 100 becomes 90, then 81. The share is not scaled by frame time.
    for (const auto& effect : _EffectObject)
        if (eng::GameObject* flying = effect.Get())
            flying->transform().SetPosition(eng::Vector3::Lerp(flying->transform().position(), target, FlySpeed));
}

// Inside the class this method's name hides the type of the same name, so the type has to be
// written as Game::ShakeObject.
Game::ShakeObject* EquipAddLevelShowUI::ShakeObject() {
    return ItemIcon ? ItemIcon->gameObject().GetOrAddComponent<Game::ShakeObject>() : nullptr;
}

void EquipAddLevelShowUI::Begin(const std::shared_ptr<ItemData>& item, std::function<void()> callback) {
    // The callback is stored before the icon check, so a show without an icon still runs its waits
    // and reports its end through Finish.
    onSkip = std::move(callback);
    if (!ItemIcon) return;
    ItemIcon->gameObject().SetActive(false);
    ItemIcon->SetItemData(item);
    ItemIcon->SetOnClick({});
}

void EquipAddLevelShowUI::SetData_AddExp(const std::shared_ptr<ItemData>& item,
                                         const std::vector<eng::GameObject*>& materials,
                                         std::function<void()> callback) {
    Begin(item, std::move(callback));
    std::vector<eng::Ref<eng::GameObject>> kept(materials.begin(), materials.end());
    StartCoroutine(LevelUpShow(std::move(kept)));
}

void EquipAddLevelShowUI::SetData_AddClass(const std::shared_ptr<ItemData>& item, std::function<void()> callback) {
    Begin(item, std::move(callback));
    StartCoroutine(ClassUpShow());
}

// The list is taken by value because the routine outlives the call that starts it; a reference
// would dangle after the first wait. With the default settings and two materials, the flashes come
// at about 0.5 s and 0.7 s, the hits at 0.9 s and 1.1 s, the closing shake at 1.1 s, the finishing
// effect at 1.5 s and the end at 1.9 s.
eng::Routine EquipAddLevelShowUI::LevelUpShow(std::vector<eng::Ref<eng::GameObject>> materials) {
    if (ItemIcon) ItemIcon->gameObject().SetActive(true);
    _EffectObject.clear();
    if (Animator) Animator->SetTrigger("Fly");
    co_yield eng::WaitSeconds{0.5f};
    const MiscSetting& settings = MiscSetting::Instance();
    for (const auto& material : materials) {
        if (eng::GameObject* source = material.Get()) {
            const eng::Vector3 at = source->transform().position();
            Effect(settings.FX_UI_ItemUP, at);
            // An effect that could not be made is left out; the show goes on.
            if (eng::GameObject* flying = Effect(settings.FX_UI_ItemUP_2, at)) {
                if (auto* control = flying->GetComponent<EffectControl>()) control->LiveTime = FlyTime;
                _EffectObject.emplace_back(flying);
            }
        }
        // The wait and the hit stand outside the check, so a material whose object is gone still
        // takes its beat and still shakes the icon.
        co_yield eng::WaitSeconds{FlashInterval};
        StartCoroutine(IconHit());
    }
    co_yield eng::WaitSeconds{0.2f};
    if (Game::ShakeObject* shake = ShakeObject()) shake->StartShake({10.02f, 10.05f, 0.02f}, 100.0f, 0.5f);
    co_yield eng::WaitSeconds{0.4f};
    co_yield eng::WaitEndOfFrame{};
    if (ItemIcon) Effect(settings.FX_UI_ItemUP_4, ItemIcon->transform().position());
    co_yield eng::WaitSeconds{FinishTime};
    Finish();
}

eng::Routine EquipAddLevelShowUI::IconHit() {
    co_yield eng::WaitSeconds{FlyTime};
    if (Game::ShakeObject* shake = ShakeObject()) shake->StartShake({10.01f, 10.03f, 0.01f}, 100.0f, 0.15f);
    if (ItemIcon) Effect(MiscSetting::Instance().FX_UI_ItemUP_3, ItemIcon->transform().position());
}

eng::Routine EquipAddLevelShowUI::ClassUpShow() {
    if (ItemIcon) ItemIcon->gameObject().SetActive(true);
    _EffectObject.clear();
    if (Animator) Animator->SetTrigger("Fly");
    co_yield eng::WaitSeconds{0.5f};
    if (ItemIcon) theDelEffect.Reset(Effect(MiscSetting::Instance().FX_UI_ClassUP, {}, &ItemIcon->gameObject()));
    co_yield eng::WaitSeconds{1.8f};
    Finish();
}

void EquipAddLevelShowUI::Finish() {
    // The callback runs from a local copy, so it may replace onSkip without destroying the
    // function being run.
    if (auto done = onSkip) done();
    Hide();
}

void EquipAddLevelShowUI::OnSkip() {
    // Hiding ends the show's routines, so its own end does not call back a second time.
    Finish();
}

ENG_RECORD_DEFINE(EquipAddLevelShowUI, ENG_FIELD(ItemIcon), ENG_FIELD(ItemIconAnchor), ENG_FIELD(ItemIconPrefab),
                  ENG_FIELD(Animator), ENG_FIELD(SkipButton),
                  ENG_FIELD_EX(FlySpeed, "飛行特效速度", ::eng::reflect::FieldFlags::None),
                  ENG_FIELD_EX(FlyTime, "特效飛行時間", ::eng::reflect::FieldFlags::None),
                  ENG_FIELD_EX(FlashInterval, "材料特效閃光間隔", ::eng::reflect::FieldFlags::None),
                  ENG_FIELD_EX(FinishTime, "升級完成特效接資訊UI時間", ::eng::reflect::FieldFlags::None))

} // namespace Game
