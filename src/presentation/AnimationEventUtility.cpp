/*
 * Carries out the events stored in animation clips: missiles, skills, effects, sounds, camera
 * moves, hiding and status changes. OnMessage looks the event name up in a table, converts the
 * argument to the kind the handler takes and calls it. Handlers find their fighter through
 * Character() or their skill runner through Runner(), and commonly return quietly when a needed
 * object is missing or the text does not parse. Work that spans frames runs as a coroutine, either
 * on this component or on the battle stage when it has to outlast this object.
 */
#include "presentation/AnimationEventUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FlashControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/RoleSoundStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "content/FileSystem.h"
#include "core/CustomSetting.h"
#include "core/DebugInfoSetting.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverride.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"
#include "presentation/AudioSourceControl.h"
#include "presentation/BloodControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/CharacterSoundControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/OnSoundList.h"
#include "presentation/PostProcessingControl.h"
#include "presentation/SoundControl.h"
#include "rooms/GNetCharacter.h"
#include "stage/BattleStageControl.h"
#include "stage/ShowPanel.h"
#include "stage/data/DialogStaticData.h"

namespace Game {

namespace {

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The loop runs one step past the end so that the last piece is emitted too. "a__b" gives "a",
    // "" and "b", and an empty text gives one empty piece, so the result has at least one element;
    // OnSound relies on that when it picks an index.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// A number written with a decimal point, the whole text or nothing.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    // from_chars ignores the locale and accepts neither leading spaces nor a plus sign. "0.5"
    // gives 0.5, while "0.5s" stops before the end and is refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    // "2.5" is refused because parsing stops at the point, and a number too large for int is
    // refused through `ec`.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The slot of a component type on a template's root object, or null.
const eng::Template::Slot* RootSlot(const eng::Template& objectTemplate, std::string_view type) {
    for (const auto& slot : objectTemplate.root().components)
        if (slot.typeName == type) return &slot;
    return nullptr;
}

// The texts of a list field of a template slot.
std::vector<std::string> TextList(const eng::Template::Slot& slot, const char* field) {
    std::vector<std::string> out;
    // The field has to be known to exist before it is indexed, because indexing a const JSON
    // object with a missing key is undefined. Non-text entries are skipped below, so the result
    // can be shorter than the stored array.
    if (!slot.fields || !slot.fields->contains(field) || !(*slot.fields)[field].is_array()) return out;
    for (const auto& entry : (*slot.fields)[field])
        if (entry.is_string()) out.push_back(entry.get<std::string>());
    return out;
}

template <class T> const T* PickAtRandom(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    // The list size is passed as the upper bound, so the draw must leave that bound out. The
    // pointer refers into `list` and is valid only while the caller keeps that vector alive and
    // unchanged.
    return &list[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(list.size())))];
}

std::shared_ptr<const eng::Template> TemplateAt(const std::string& path) {
    // Null also means "no template at this path", which CoSoundLink uses to tell a template from a
    // plain clip.
    if (path.empty() || !eng::Resources::Exists(path, eng::AssetType::Template)) return nullptr;
    return eng::Resources::LoadTemplate(path);
}

// The name after the last "/" of an asset path.
std::string_view AssetName(std::string_view path) {
    const auto slash = path.rfind('/');
    // "Fx/Fire/Ball" gives "Ball". The view points into the caller's text and must not outlive it.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A path under the sound folder without that folder; the whole path otherwise.
std::string UnderSoundFolder(std::string_view path) {
    const std::string_view folder = SoundControl::SoundFolder;
    // Taking substr(0, n) of a shorter path just gives the whole path, so the comparison fails
    // without reading past the end.
    return std::string(path.substr(0, folder.size()) == folder ? path.substr(folder.size()) : path);
}

constexpr float kWarningLiveTime = 1.5f;

} // namespace

Game::CharacterControl* AnimationEventUtility::Character() {
    // The fighter found first is kept, so later events skip the search. A failed search stores
    // null and is repeated on the next event, which lets a fighter attached later be found.
    if (character_) return character_.Get();
    Game::CharacterControl* found = nullptr;
    // This object and its ancestors are tried before its children, so a model nested under a
    // fighter finds its owner. The child search includes inactive objects.
    for (eng::Transform* t = &transform(); t && !found; t = t->parent())
        found = t->gameObject().GetComponent<Game::CharacterControl>();
    if (!found) found = gameObject().GetComponentInChildren<Game::CharacterControl>(true);
    character_.Reset(found);
    return found;
}

CharacterSkillControl* AnimationEventUtility::Runner() {
    // Once there is a fighter its own skill control is the answer, even when that is null; the
    // walk up the parents serves only objects without a fighter.
    if (Game::CharacterControl* fighter = Character()) return fighter->CharacterSkillControl.Get();
    for (eng::Transform* t = &transform(); t; t = t->parent()) {
        if (auto* runner = t->gameObject().GetComponent<CharacterSkillControl>()) return runner;
    }
    return nullptr;
}

void AnimationEventUtility::KeyDebug(std::string_view event, std::string_view argument) const {
    // Nothing is logged unless the debug setting is on and the device reports the editor. Handlers
    // call this before their own checks, so an event that is then refused still appears in the
    // log.
    if (!DebugInfoSetting::Instance().ShowAnimationKeyDebug || !eng::device::Services::Get().device().IsEditor())
        return;
    eng::log::Error("{} > {} ( {} )", gameObject().name(), event, argument);
}

bool AnimationEventUtility::IsSameCampPartner() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    Game::CharacterControl* fighter = Character();
    // True for another fighter on the main player's side, false for the main player itself and
    // when there is no stage. The sound events use it to keep partners silent.
    return main && fighter && fighter != main && fighter->Camp == main->Camp;
}

void AnimationEventUtility::OnFireMissile(int index) {
    KeyDebug("OnFireMissile", std::to_string(index));
    CharacterSkillControl* runner = Runner();
    // The runner may belong to a parent without any fighter, so this event also works on objects
    // that only carry a skill control.
    if (!IsEnable || !runner || !CheckConditionControl::CanUseSkill()) return;
    runner->OnSkillTrigger(index);
}

void AnimationEventUtility::OnFireMissileLink(const std::string& missileTemplate) {
    CharacterSkillControl* runner = Runner();
    if (!IsEnable || !runner || !runner->NowSkillStaticData || !CheckConditionControl::CanUseSkill()) return;
    // A template found at the path must be a missile; the trigger rows name missiles by template name.
    if (const auto found = TemplateAt(missileTemplate); found && !RootSlot(*found, "MissileControl")) return;
    const std::string_view name = AssetName(missileTemplate);
    // The first row of the current skill whose missile name matches wins, and its INDEX is fired
    // as OnFireMissile would. With "Missiles/Arrow" the row naming "Arrow" is used; without a
    // match nothing fires.
    for (const auto& trigger : SkillTriggerStaticData::GetTriggerStaticDataList(runner->NowSkillStaticData->ID)) {
        if (trigger->MISSILE_NAME == name) {
            runner->OnSkillTrigger(trigger->INDEX);
            return;
        }
    }
}

void AnimationEventUtility::UseSkill(const std::string& skillId, bool ignoreCheck) {
    Game::CharacterControl* fighter = Character();
    // Runner() is not used here because the attack direction has to come from a fighter.
    CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    if (!IsEnable || !runner || !CheckConditionControl::CanUseSkill()) return;
    const auto skill = SkillStaticData::GetStaticData(skillId);
    if (!skill) return;
    // The direction is worked out when the event fires, so it follows where the fighter is aiming
    // at that moment of the clip.
    runner->UseSkill(std::make_shared<UseSkillInfo>(skillId, fighter->AttackDirection(skill.get())), false,
                     ignoreCheck);
}

void AnimationEventUtility::OnUseSkill(const std::string& skillId) {
    UseSkill(skillId, false);
}

void AnimationEventUtility::OnUseDeadSkill(const std::string& skillId) {
    KeyDebug("OnDeadSkill", skillId);
    // The third argument of the runner's UseSkill is true only on this path; OnUseSkill passes
    // false.
    UseSkill(skillId, true);
}

void AnimationEventUtility::OnShake(const std::string& text) {
    KeyDebug("StartShake", text);
    if (!IsEnable) return;
    // "0.3_0.05" shakes along the vertical axis with amplitude 0.3 and period 0.05. Fewer than two
    // parts, or a part that is not a number, cancels the shake; further parts are ignored.
    const auto values = SplitAt(text, '_');
    if (values.size() < 2) return;
    const auto amplitude = ParseNumber(values[0]);
    const auto period = ParseNumber(values[1]);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!amplitude || !period || !stage) return;
    stage->StartShake(eng::Vector3{0, *amplitude, 0}, 70, *period);
}

// The fighter is passed as a Ref by value because it may be destroyed during the wait; the
// reference is therefore tested again before it is shown.
eng::Routine AnimationEventUtility::ProcessVisible(eng::Ref<Game::CharacterControl> fighter, float seconds) {
    if (!fighter) co_return;
    fighter->SetVisible(false);
    co_yield eng::WaitSeconds{seconds};
    if (fighter) fighter->SetVisible(true);
}

void AnimationEventUtility::OnSetHidden(float seconds) {
    // A zero duration is reported as a key in an outdated format and hides nothing.
    if (seconds == 0) {
        eng::log::Error("格式已調整，請重新設key : {}", gameObject().name());
        return;
    }
    Game::CharacterControl* fighter = Character();
    if (!IsEnable || !fighter) return;
    // A fighter whose status forbids skills is not hidden, except when the key holds exactly 1,
    // which gets past this check. The test uses the key's own value, before scaling.
    if (fighter->CharacterStatusControl && !fighter->CharacterStatusControl->CanUseSkill() && seconds != 1) return;
    const auto& data = fighter->CharacterData;
    const float current = data && data->Attr ? data->Attr->ATK_SPEED() : 0;
    if (current != 0) {
        const auto row = data->CharacterStaticData();
        const auto attribute = row ? row->AttributeStaticData() : nullptr;
        // The hide time shrinks as the current attack speed grows: a key of 2 with a base
        // ATK_SPEED of 0.5 and a current value of 3 gives 2 * 1.5 / 3 = 1 second. A current speed
        // of 0 skips the division and keeps the key's value, and a missing base counts as 0.
        seconds = seconds * ((attribute ? attribute->ATK_SPEED : 0) + 1) / current;
    }
    // Only the latest hide counts: an earlier one still waiting would show the fighter too soon.
    if (visibleRoutine_) {
        // The stopped routine will not reach its own SetVisible(true), so that call is made here
        // before the new hide begins.
        StopCoroutine(visibleRoutine_);
        fighter->SetVisible(true);
    }
    visibleRoutine_ = StartCoroutine(ProcessVisible(eng::Ref<Game::CharacterControl>(fighter), seconds));
}

void AnimationEventUtility::OnHideMainPlayer(float seconds) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !stage->MainPlayerControl) return;
    // The routine runs on the stage, so it goes on when the object that sent the event is removed.
    // The key is taken as plain seconds, without the attack speed scaling of OnSetHidden.
    stage->StartCoroutine(ProcessVisible(stage->MainPlayerControl, seconds));
}

void AnimationEventUtility::OnSetVisible() {
    Game::CharacterControl* fighter = Character();
    if (!fighter) return;
    std::string clip;
    // This event only logs the object's name and the first clip playing on layer 0; showing the
    // fighter again is left to ProcessVisible.
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) {
        const auto names = animator->CurrentClipNames(0);
        if (!names.empty()) clip = names.front();
    }
    eng::log::Error("{}:{} > OnSetVisible (  )", gameObject().name(), clip);
}

void AnimationEventUtility::OnSound(const std::string& names) {
    if (eng::AudioListener::volume() == 0 || !IsEnable || IsSameCampPartner()) return;
    const auto list = SplitAt(names, ',');
    // One name is drawn from the comma list. A repeated name raises its share, and an empty piece,
    // as in "hit,", makes that draw silent.
    std::string name = list[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(list.size())))];
    SoundControl* sound = SoundControl::Instance();
    if (!sound || name.empty()) return;
    if (Game::CharacterControl* fighter = Character()) {
        // With a fighter the sound service's own routine plays the sound for that character;
        // otherwise it is played at this object.
        StartCoroutine(sound->CoPlayCharacterSound(std::move(name), eng::Ref<Game::CharacterControl>(fighter)));
    } else {
        sound->PlaySound(name, &gameObject());
    }
}

bool AnimationEventUtility::CheckCharacterEffect() {
    Game::CharacterControl* fighter = Character();
    // Objects without a fighter may show effects, since the setting is only asked about fighters.
    return !fighter || CustomSetting().CanShowEffect(fighter);
}

void AnimationEventUtility::OnZoom(const std::string& text) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!CustomSetting().AnimationZoom() || !IsEnable || !stage || !stage->GameCameraControl) return;
    // The null test matters: with neither a fighter nor a main player the comparison alone would
    // see two nulls as equal and let the zoom through.
    if (!Character() || Character() != stage->MainPlayerControl.Get()) return;
    const auto values = SplitAt(text, '_');
    if (values.size() < 2) return;
    const auto time = ParseNumber(values[0]);
    const auto length = ParseNumber(values[1]);
    if (!time || !length) return;
    const Battle::CameraSetting& fallback = MiscSetting::Instance().CameraSetting;
    // Height and offset are optional, and a part that does not parse counts as left out. "0.5_2_3"
    // gives time 0.5, length 2 and height 3, with the offset from the camera setting.
    const auto height = values.size() > 2 ? ParseNumber(values[2]) : std::nullopt;
    const auto offset = values.size() > 3 ? ParseNumber(values[3]) : std::nullopt;
    stage->GameCameraControl->SetKeyCameraControl(*time, *length, height.value_or(fallback.Height),
                                                  offset.value_or(fallback.TargetOffset));
}

void AnimationEventUtility::OnShow(const std::string& showId) {
    if (auto show = DialogStaticData::GetShowData(showId))
        ShowPanel::BeginShow(std::move(show), [](const std::string&) {});
}

void AnimationEventUtility::OnCallWave(const std::string& waveName) {
    KeyDebug("CallWave", waveName);
    BattleStageControl* stage = BattleStageControl::Instance();
    // Waves can be called only while the battle is running, so a clip that plays on after its end
    // triggers none.
    if (!IsEnable || !stage || !BattleStageControl::IsBattleGameing()) return;
    stage->CallWave(waveName);
}

void AnimationEventUtility::OnFireEffect(int index) {
    Game::CharacterControl* fighter = Character();
    // An index has meaning only to a skill control, so unlike Effect there is no fallback for
    // objects without one.
    if (!IsEnable || !CheckCharacterEffect() || !fighter || !fighter->CharacterSkillControl) return;
    if (CheckConditionControl::CanUseSkill()) fighter->CharacterSkillControl->EffectTriggerEvent(index, true);
}

void AnimationEventUtility::Effect(const std::string& effectName, bool bind) {
    KeyDebug("OnEffect", effectName);
    if (!IsEnable || !CheckCharacterEffect()) return;
    Game::CharacterControl* fighter = Character();
    // A fighter's effect goes through its skill control. When skills are not allowed the event
    // ends here and does not fall through to the plain effect below.
    if (fighter && fighter->CharacterSkillControl) {
        if (CheckConditionControl::CanUseSkill()) fighter->CharacterSkillControl->EffectTriggerEvent(effectName, bind);
        return;
    }
    EffectControl::ProcessEffect(effectName, &gameObject(), bind);
}

void AnimationEventUtility::OnEffect(const std::string& effectName) {
    Effect(effectName, true);
}

void AnimationEventUtility::OnNoBindEffect(const std::string& effectName) {
    Effect(effectName, false);
}

void AnimationEventUtility::EffectLink(const std::string& effectTemplate, bool bind) {
    KeyDebug("OnEffectLink", effectTemplate);
    if (!IsEnable || !CheckCharacterEffect()) return;
    const auto found = TemplateAt(effectTemplate);
    if (!found) return;
    Game::CharacterControl* fighter = Character();
    const bool hasEffect = RootSlot(*found, "EffectControl") != nullptr;
    eng::GameObject* made = nullptr;
    // Unbound effects of a fighter with a skill control are made by that control, and only they
    // are subject to the skill check. Other cases need an EffectControl on the template's root. An
    // unbound effect without a fighter makes nothing.
    if (!bind && fighter && fighter->CharacterSkillControl) {
        if (!CheckConditionControl::CanUseSkill()) return;
        made = fighter->CharacterSkillControl->EffectTriggerEventByPrefab(found.get(), false);
    } else if (hasEffect && (bind || fighter)) {
        made = EffectControl::ProcessEffectByPrefab(found.get(), &gameObject(), bind);
    }
    // Only effects of a fighter with a skill control are scaled to the fighter's size; others keep
    // the template's own scale.
    if (!made || !fighter || !fighter->CharacterSkillControl) return;
    if (auto* effect = made->GetComponent<EffectControl>())
        effect->ScaleParticle(fighter->ParticleScale(), fighter->ModelScale);
}

void AnimationEventUtility::OnEffectLink(const std::string& effectTemplate) {
    EffectLink(effectTemplate, true);
}

void AnimationEventUtility::OnNoBindEffectLink(const std::string& effectTemplate) {
    EffectLink(effectTemplate, false);
}

void AnimationEventUtility::OnWarningEffect(const std::string& text) {
    Game::CharacterControl* fighter = Character();
    if (!fighter) return;
    const auto values = SplitAt(text, '_');
    // "2_3.5_90" takes the trigger row 2 of the current skill, a projector size of 3.5 and an
    // angle of 90. The index must be a whole number, so "2.0" cancels the warning.
    if (values.size() < 3) return;
    const auto index = ParseInt(values[0]);
    const auto size = ParseNumber(values[1]);
    const auto angle = ParseNumber(values[2]);
    CharacterSkillControl* runner = fighter->CharacterSkillControl.Get();
    if (!index || !size || !angle || !IsEnable || !runner || !runner->NowSkillStaticData) return;
    const auto trigger = SkillTriggerStaticData::GetStaticData(runner->NowSkillStaticData->ID, *index);
    if (!trigger || trigger->WARNINGEFFECT.empty()) return;
    // Only these two effect names have a projector template; a row with another name shows no
    // warning.
    const char* path = trigger->WARNINGEFFECT == "FX_Warning_circle" ? "Projector/WarningProjector"
                       : trigger->WARNINGEFFECT == "FX_Warning_fan"  ? "Projector/WarningProjector_2"
                                                                     : nullptr;
    if (!path || !CustomSetting().IsShowEffect()) return;
    const auto found = TemplateAt(path);
    if (!found) return;
    // Turned about the world's right axis so that it projects downward.
    eng::GameObject* warning =
        eng::Instantiate(*found, runner->GetMissilePos(*index), eng::Quaternion::AngleAxis(90, {1, 0, 0}));
    if (!warning) return;
    // The component is added when the template lacks one, so that the live time applies in both
    // cases.
    warning->GetOrAddComponent<EffectControl>()->LiveTime = kWarningLiveTime;
    if (auto* projector = warning->GetComponent<eng::Projector>()) projector->orthographicSize = *size;
    warning->SetParent(&runner->gameObject(), true);
    // The angle is set after parenting, so it counts from the runner's own facing. Only the y part
    // changes; x and z keep the downward turn.
    const eng::Vector3 local = warning->transform().localEulerAngles();
    warning->transform().SetLocalEulerAngles({local.x, *angle, local.z});
}

eng::Routine AnimationEventUtility::StartMotionBlur(float seconds) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !stage->GameCameraControl) co_return;
    // The camera can be destroyed between frames, so it is held as a Ref and tested after each
    // wait.
    eng::Ref<GameCameraControl> camera = stage->GameCameraControl;
    float value = 0.3f;
    const auto end = eng::Time::time() + seconds;
    // The clamp keeps a long frame from overshooting: a step of 0.5 s times 4 would give 2, but is
    // cut to 1 and lands on the target.
    const auto lerp = [](float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); };
    // The strength climbs toward 1.5. With frames of 0.05 s each step covers a fifth of the
    // distance: 0.3, 0.54, 0.732. With zero seconds this loop is skipped and the fade starts from
    // 0.3. An open show panel ends both loops early.
    while (eng::Time::time() < end && !ShowPanel::IsShow()) {
        co_yield eng::WaitEndOfFrame{};
        if (!camera) co_return;
        value = lerp(value, 1.5f, static_cast<float>(eng::Time::deltaTime()) * 4);
        camera->PostProcessingControl().ChromaticAberration(true, value);
    }
    // Each step takes only a part of what remains, so the value nears 0 without a clear end; 0.05
    // is the cut-off.
    while (value > 0.05f && !ShowPanel::IsShow()) {
        co_yield eng::WaitEndOfFrame{};
        if (!camera) co_return;
        value = lerp(value, 0, static_cast<float>(eng::Time::deltaTime()) * 2);
        camera->PostProcessingControl().ChromaticAberration(true, value);
    }
    // Both loops can end with the effect still on, so it is switched off here.
    if (camera) camera->PostProcessingControl().ChromaticAberration(false, 0);
}

void AnimationEventUtility::MotionBlur(float seconds) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!IsEnable || !stage) return;
    // Remote players' clips do not blur this player's screen.
    if (NetRoleOf(Character()) == ENetCharacterType::RemotePlayer) return;
    // Running on the stage lets the fade and the final switch-off happen even if this object is
    // removed during the blur.
    stage->StartCoroutine(StartMotionBlur(seconds));
}

void AnimationEventUtility::PlayerMotionBlur(float seconds) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !Character() || stage->MainPlayerControl.Get() != Character()) return;
    // Only the main player's own clip gets this far; IsEnable is checked by MotionBlur.
    MotionBlur(seconds);
}

void AnimationEventUtility::PlayClip(const std::string& clipName) {
    SoundControl::PlaySound(clipName, IsCharacter() ? &gameObject() : nullptr);
}

eng::Routine AnimationEventUtility::CoPlaySourceTemplate(std::string path) {
    SoundControl* sound = SoundControl::Instance();
    if (!sound) co_return;
    eng::AudioSource* found = nullptr;
    // The path is held by value and `found` lives in the coroutine's frame, so both last through
    // the wait. The callback writes to `found`, which is read only once the load has finished.
    co_yield sound->GetAudioSourcePrefab(UnderSoundFolder(path), [&found](eng::AudioSource* s) { found = s; });
    if (!found) co_return;
    if (Game::CharacterControl* fighter = Character()) {
        // A fighter without a sound control stays silent; the sound service is used only when
        // there is no fighter at all.
        if (fighter->CharacterSoundControl) fighter->CharacterSoundControl->Play(*found);
    } else if (SoundControl* service = SoundControl::Instance()) {
        Util::AudioSourceControl::CreateAudioSource(found, service->gameObject());
    }
}

// The link is resolved in order: a path that is no template is a clip, a template with an
// AudioSource is played as it is, and one with an OnSoundList has an entry drawn from it. A
// template with neither is looked up again by name in the player sound folder.
eng::Routine AnimationEventUtility::CoSoundLink(std::string sound) {
    auto found = TemplateAt(sound);
    if (!found) {
        // Not a template: a clip of the sound folder.
        if (!sound.empty()) PlayClip(UnderSoundFolder(sound));
        co_return;
    }
    if (RootSlot(*found, "AudioSource")) {
        co_yield CoPlaySourceTemplate(sound);
        co_return;
    }
    const eng::Template::Slot* list = RootSlot(*found, "OnSoundList");
    if (!list) {
        // A template whose root is named "Hit" is looked for again at "Sound/player/Hit". The
        // asynchronous load is used when a file system exists, the direct load otherwise.
        const std::string reload = "Sound/player/" + found->root().name;
        eng::log::Warning("{}: SoundList( {} ) script missing... Reload path: {}", gameObject().name(),
                          found->root().name, reload);
        std::shared_ptr<const eng::Template> reloaded;
        if (FileSystem* files = FileSystem::Instance())
            co_yield files->CoLoadGameObjectAsync(
                reload, [&reloaded](std::shared_ptr<const eng::Template> t) { reloaded = std::move(t); }, false, true);
        else
            reloaded = TemplateAt(reload);
        // `list` is reassigned inside the condition; if the second template has no list either,
        // the event stays silent.
        if (!reloaded || !(list = RootSlot(*reloaded, "OnSoundList"))) co_return;
        // `list` points into the reloaded template, and `reloaded` ends with this block. Keeping
        // it in `found` holds that template alive for the reads below.
        found = reloaded;
    }
    const auto sources = TextList(*list, "SourceList");
    const auto clips = TextList(*list, "SoundList");
    // Sources take precedence: clips are drawn only when SourceList has no text entries. The lists
    // are locals of the coroutine, so `source` stays valid while the nested routine runs.
    if (const std::string* source = PickAtRandom(sources)) {
        eng::log::Warning("{}: PlaySound( {} ) as AudioSource", gameObject().name(), AssetName(*source));
        co_yield CoPlaySourceTemplate(*source);
    } else if (const std::string* clip = PickAtRandom(clips)) {
        eng::log::Warning("{}: PlaySound( {} ) as AudioClip", gameObject().name(), AssetName(*clip));
        PlayClip(UnderSoundFolder(*clip));
    }
}

void AnimationEventUtility::OnRoleSound(const std::string& trigger) {
    if (eng::AudioListener::volume() == 0 || !IsEnable || IsSameCampPartner()) return;
    Game::CharacterControl* fighter = Character();
    if (!fighter || !fighter->CharacterData) return;
    const auto character = fighter->CharacterData->CharacterStaticData();
    if (!character) return;
    const auto row = RoleSoundStaticData::GetStaticData(character->ID, trigger);
    if (!row) return;
    // The row is chosen by character and trigger and then gives one of its sounds. The path is
    // played as an audio source template, with no fallback to a clip.
    std::string path = row->GetRandomSound(*character);
    if (path.empty()) return;
    StartCoroutine(CoPlaySourceTemplate(std::move(path)));
}

void AnimationEventUtility::OnSoundLink(const std::string& sound) {
    if (eng::AudioListener::volume() == 0 || !IsEnable || sound.empty() || IsSameCampPartner()) return;
    // The routine takes the text by value, since the event's argument is gone before the first
    // load completes.
    StartCoroutine(CoSoundLink(sound));
}

void AnimationEventUtility::OnCameraAnimator(const std::string& objectTemplate) {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    // Only the object that itself carries the main player's control qualifies; a child model of
    // the main player does not.
    if (!main || &main->gameObject() != &gameObject()) return;
    const auto found = TemplateAt(objectTemplate);
    if (!found) return;
    // Instantiate under a parent keeps the template's local placement.
    eng::Instantiate(*found, &gameObject());
}

void AnimationEventUtility::OnMaterial(const std::string& shaderName) {
    Game::CharacterControl* fighter = Character();
    if (!fighter || shaderName.empty() || !fighter->CharacterDamageControl) return;
    FlashControl* flash = fighter->CharacterDamageControl->FlashControl();
    if (!flash) return;
    const auto material = eng::Material::Make(shaderName, shaderName);
    // A material without a shader would replace the fighter's look with nothing usable, so the
    // renderers are left alone.
    if (!material->shader()) return;
    for (const auto& entry : flash->RendererMap()) {
        eng::Renderer* renderer = entry.Renderer.Get();
        if (!renderer) continue;
        // Every slot gets the same material object. The slot count is kept, with at least one, so
        // a renderer with three materials ends up with three references to this one.
        renderer->SetSharedMaterials(std::vector<std::shared_ptr<eng::Material>>(
            std::max<std::size_t>(1, renderer->sharedMaterials().size()), material));
    }
}

void AnimationEventUtility::OnStatus(const std::string& statusId) {
    Game::CharacterControl* fighter = Character();
    if (!fighter || statusId.empty() || !CheckConditionControl::CanUseSkill() || !fighter->CharacterStatusControl)
        return;
    // An unknown status id is dropped before a StatusData is built or anything is sent over the
    // network.
    if (!StatusStaticData::GetStaticData(statusId)) return;
    fighter->CharacterStatusControl->AddStatusWithNetSync(std::make_shared<StatusData>(fighter, statusId, ""));
}

void AnimationEventUtility::OnSetBloodHight(float height) {
    Game::CharacterControl* fighter = Character();
    if (!fighter || !fighter->BloodUI) return;
    fighter->BloodUI->Height = height;
    // The height is kept on the fighter as well as on the bar, so both must change together.
    fighter->BloodUIHeight = height;
    BattleStageControl* stage = BattleStageControl::Instance();
    // The same target is set again after the new height has been stored, and only when the camera
    // already follows this fighter; a camera on another target is not moved.
    if (GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
        camera && camera->FocusTarget() == fighter)
        camera->SetFocusTarget(fighter);
}

void AnimationEventUtility::OnChangeAnimatorLink(const std::string& controllerPath) {
    Game::CharacterControl* fighter = Character();
    CharacterAnimatorControl* control = fighter ? fighter->CharacterAnimatorControl() : nullptr;
    if (!control || controllerPath.empty()) return;
    const auto controller = eng::Resources::LoadController(controllerPath);
    if (!controller) return;
    // The controller is wrapped in a new override object, so the loaded asset itself is not handed
    // over as the default. A path that loads nothing leaves the current controller in place.
    control->SetDefaultAnimatorControl(std::make_shared<eng::AnimatorOverride>(controller));
    // The new controller is started in its "Idle" state on layer 0.
    if (eng::Animator* animator = control->Animator()) animator->Play("Idle", 0);
}

bool AnimationEventUtility::SendUpwards(std::string_view name, const eng::MessageArg& arg) const {
    // The walk starts at the parent, so the message is not sent back to this object, and it stops
    // at the first ancestor that handles it.
    for (eng::Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().SendMessage(name, arg)) return true;
    return false;
}

namespace {

// An event's argument as each parameter kind reads it; a missing kind reads as that kind's zero, as the stored
// events do.
struct EventArgument {
    std::string text;
    int integer = 0;
    float number = 0;
};

// A float argument read by an integer parameter: cut toward zero, saturating at the int range (an asset may hold
// any float; converting one out of range would be undefined), NaN giving 0.
int TruncatedInt(float value) {
    // Floor gives 2 for 2.7, but would give -3 for -2.7, so negative values use ceil and give -2.
    // NaN fails the comparison and takes the ceil branch.
    return value >= 0 ? eng::Mathf::FloorToInt(value) : eng::Mathf::CeilToInt(value);
}

using EventFunction = void (*)(AnimationEventUtility&, const EventArgument&);
// The method is a template argument, so each wrapper is a plain function with one common signature
// and the table can hold simple pointers.
template <void (AnimationEventUtility::*F)(const std::string&)>
void TextEvent(AnimationEventUtility& r, const EventArgument& a) {
    (r.*F)(a.text);
}
template <void (AnimationEventUtility::*F)(int)> void IntEvent(AnimationEventUtility& r, const EventArgument& a) {
    (r.*F)(a.integer);
}
template <void (AnimationEventUtility::*F)(float)> void FloatEvent(AnimationEventUtility& r, const EventArgument& a) {
    (r.*F)(a.number);
}

using U = AnimationEventUtility;
// The names are matched exactly against those stored in the clips, so a key must keep its spelling
// even if the method behind it is renamed. The wrapper must fit the method's parameter; a method
// not listed cannot be reached by an event.
const std::pair<std::string_view, EventFunction> kEventFunctions[] = {
    {"OnFireMissile", IntEvent<&U::OnFireMissile>},
    {"OnFireMissileLink", TextEvent<&U::OnFireMissileLink>},
    {"OnUseSkill", TextEvent<&U::OnUseSkill>},
    {"OnUseDeadSkill", TextEvent<&U::OnUseDeadSkill>},
    {"OnZoom", TextEvent<&U::OnZoom>},
    {"OnShow", TextEvent<&U::OnShow>},
    {"OnShake", TextEvent<&U::OnShake>},
    {"OnCallWave", TextEvent<&U::OnCallWave>},
    {"OnFireEffect", IntEvent<&U::OnFireEffect>},
    {"OnEffect", TextEvent<&U::OnEffect>},
    {"OnNoBindEffect", TextEvent<&U::OnNoBindEffect>},
    {"OnEffectLink", TextEvent<&U::OnEffectLink>},
    {"OnNoBindEffectLink", TextEvent<&U::OnNoBindEffectLink>},
    {"OnWarningEffect", TextEvent<&U::OnWarningEffect>},
    {"MotionBlur", FloatEvent<&U::MotionBlur>},
    {"PlayerMotionBlur", FloatEvent<&U::PlayerMotionBlur>},
    {"OnSound", TextEvent<&U::OnSound>},
    {"OnSoundLink", TextEvent<&U::OnSoundLink>},
    {"OnRoleSound", TextEvent<&U::OnRoleSound>},
    {"OnCameraAnimator", TextEvent<&U::OnCameraAnimator>},
    {"OnMaterial", TextEvent<&U::OnMaterial>},
    {"OnSetVisible", [](U& r, const EventArgument&) { r.OnSetVisible(); }},
    {"OnHideMainPlayer", FloatEvent<&U::OnHideMainPlayer>},
    {"OnSetHidden", FloatEvent<&U::OnSetHidden>},
    {"OnStatus", TextEvent<&U::OnStatus>},
    {"OnSetBloodHight", FloatEvent<&U::OnSetBloodHight>},
    {"OnChangeAnimatorLink", TextEvent<&U::OnChangeAnimatorLink>},
};

} // namespace

bool AnimationEventUtility::OnMessage(std::string_view name, const eng::MessageArg& arg) {
    // An object that is not a character offers these two events to its ancestors first, and
    // handles them itself only when none of them does.
    if ((name == "OnSound" || name == "OnEffectLink") && !IsCharacter() && SendUpwards(name, arg)) return true;
    if (name == "DeadSkillTriggerEvent") {
        // The event is forwarded only to a runner on another object, because sending it to this
        // one would bring it straight back here. It counts as handled even when there is no
        // runner.
        if (CharacterSkillControl* runner = Runner(); runner && &runner->gameObject() != &gameObject())
            runner->gameObject().SendMessage(name, arg);
        return true;
    }
    const auto entry = std::find_if(std::begin(kEventFunctions), std::end(kEventFunctions),
                                    [name](const auto& e) { return e.first == name; });
    if (entry == std::end(kEventFunctions)) return false;
    // A whole number fills both numeric fields, so 3 reads as 3 and 3.0, and 2.7 reads as 2.7 and
    // 2. Text is not parsed into numbers: "2" sent to OnSetHidden arrives as 0.
    EventArgument argument;
    if (const auto* text = std::get_if<std::string>(&arg)) argument.text = *text;
    if (const auto* integer = std::get_if<int>(&arg))
        argument.integer = *integer, argument.number = static_cast<float>(*integer);
    if (const auto* number = std::get_if<float>(&arg))
        argument.number = *number, argument.integer = TruncatedInt(*number);
    entry->second(*this, argument);
    // True means the name is known, not that the handler did anything; a handler that returned
    // early still ends the search in SendUpwards.
    return true;
}

} // namespace Game
