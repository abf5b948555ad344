#include "presentation/AnimationEventUtility.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "character/CharacterData.h"
#include "character/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/SkillStaticData.h"
#include "combat/SkillTriggerStaticData.h"
#include "combat/UseSkillInfo.h"
#include "core/MathHelper.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "presentation/SoundControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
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
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

Game::CharacterControl* AnimationEventUtility::Character() {
    if (character_) return character_.Get();
    Game::CharacterControl* found = nullptr;
    for (eng::Transform* t = &transform(); t && !found; t = t->parent())
        found = t->gameObject().GetComponent<Game::CharacterControl>();
    if (!found) found = gameObject().GetComponentInChildren<Game::CharacterControl>(true);
    character_.Reset(found);
    return found;
}

CharacterSkillControl* AnimationEventUtility::Runner() {
    if (Game::CharacterControl* fighter = Character()) return fighter->CharacterSkillControl.Get();
    for (eng::Transform* t = &transform(); t; t = t->parent()) {
        if (auto* runner = t->gameObject().GetComponent<CharacterSkillControl>()) return runner;
    }
    return nullptr;
}

bool AnimationEventUtility::IsSameCampPartner() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    Game::CharacterControl* fighter = Character();
    return main && fighter && fighter != main && fighter->Camp == main->Camp;
}

void AnimationEventUtility::OnFireMissile(int index) {
    CharacterSkillControl* runner = Runner();
    if (!IsEnable || !runner || !CheckConditionControl::CanUseSkill()) return;
    runner->OnSkillTrigger(index);
}

void AnimationEventUtility::OnFireMissileLink(const std::string& missileName) {
    CharacterSkillControl* runner = Runner();
    if (!IsEnable || !runner || !runner->NowSkillStaticData || !CheckConditionControl::CanUseSkill()) return;
    for (const auto& trigger : SkillTriggerStaticData::GetTriggerStaticDataList(runner->NowSkillStaticData->ID)) {
        if (trigger->MISSILE_NAME == missileName) {
            runner->OnSkillTrigger(trigger->INDEX);
            return;
        }
    }
}

void AnimationEventUtility::UseSkill(const std::string& skillId, bool ignoreCheck) {
    Game::CharacterControl* fighter = Character();
    CharacterSkillControl* runner = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    if (!IsEnable || !runner || !CheckConditionControl::CanUseSkill()) return;
    const auto skill = SkillStaticData::GetStaticData(skillId);
    if (!skill) return;
    runner->UseSkill(std::make_shared<UseSkillInfo>(skillId, fighter->AttackDirection(skill.get())), false,
                     ignoreCheck);
}

void AnimationEventUtility::OnUseSkill(const std::string& skillId) {
    UseSkill(skillId, false);
}

void AnimationEventUtility::OnUseDeadSkill(const std::string& skillId) {
    UseSkill(skillId, true);
}

void AnimationEventUtility::OnShake(const std::string& text) {
    if (!IsEnable) return;
    const auto values = SplitAt(text, '_');
    if (values.size() < 2) return;
    const auto amplitude = ParseNumber(values[0]);
    const auto period = ParseNumber(values[1]);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!amplitude || !period || !stage) return;
    stage->StartShake(eng::Vector3(0, *amplitude, 0), 70, *period);
}

eng::Routine AnimationEventUtility::ProcessVisible(eng::Ref<Game::CharacterControl> fighter, float seconds) {
    if (!fighter) co_return;
    fighter->SetVisible(false);
    co_yield eng::WaitSeconds{seconds};
    if (fighter) fighter->SetVisible(true);
}

void AnimationEventUtility::OnSetHidden(float seconds) {
    if (seconds == 0) {
        eng::log::Error("格式已調整，請重新設key : {}", gameObject().name());
        return;
    }
    Game::CharacterControl* fighter = Character();
    if (!IsEnable || !fighter) return;
    if (fighter->CharacterStatusControl && !fighter->CharacterStatusControl->CanUseSkill() && seconds != 1) return;
    const auto& data = fighter->CharacterData;
    const float current = data && data->Attr ? data->Attr->ATK_SPEED() : 0;
    if (current != 0) {
        const auto row = data->CharacterStaticData();
        const auto attribute = row ? row->AttributeStaticData() : nullptr;
        seconds = seconds * ((attribute ? attribute->ATK_SPEED : 0) + 1) / current;
    }
    // Only the latest hide counts: an earlier one still waiting would show the fighter too soon.
    if (visibleRoutine_) {
        StopCoroutine(visibleRoutine_);
        fighter->SetVisible(true);
    }
    visibleRoutine_ = StartCoroutine(ProcessVisible(eng::Ref<Game::CharacterControl>(fighter), seconds));
}

void AnimationEventUtility::OnHideMainPlayer(float seconds) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !stage->MainPlayerControl) return;
    stage->StartCoroutine(ProcessVisible(stage->MainPlayerControl, seconds));
}

void AnimationEventUtility::OnSetVisible() {
    Game::CharacterControl* fighter = Character();
    if (!fighter) return;
    std::string clip;
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) {
        const auto names = animator->CurrentClipNames(0);
        if (!names.empty()) clip = names.front();
    }
    eng::log::Error("{}:{} > OnSetVisible (  )", gameObject().name(), clip);
}

void AnimationEventUtility::OnSound(const std::string& names) {
    if (eng::AudioListener::volume() == 0 || !IsEnable || IsSameCampPartner()) return;
    const auto list = SplitAt(names, ',');
    std::string name = list[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(list.size())))];
    SoundControl* sound = SoundControl::Instance();
    if (!sound || name.empty()) return;
    if (Game::CharacterControl* fighter = Character()) {
        StartCoroutine(sound->CoPlayCharacterSound(std::move(name), eng::Ref<Game::CharacterControl>(fighter)));
    } else {
        sound->PlaySound(name, &gameObject());
    }
}

bool AnimationEventUtility::SendUpwards(std::string_view name, const eng::MessageArg& arg) const {
    for (eng::Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().SendMessage(name, arg)) return true;
    return false;
}

bool AnimationEventUtility::OnMessage(std::string_view name, const eng::MessageArg& arg) {
    if ((name == "OnSound" || name == "OnEffectLink") && !IsCharacter() && SendUpwards(name, arg)) return true;
    if (name == "OnEffectLink") return false;
    const std::string* text = std::get_if<std::string>(&arg);
    const int* integer = std::get_if<int>(&arg);
    const float* number = std::get_if<float>(&arg);
    // An event without the parameter its function reads gets that kind's zero, as the stored events do.
    const std::string noText;
    const std::string& textArg = text ? *text : noText;
    const int intArg = integer ? *integer : number ? static_cast<int>(*number) : 0;
    const float floatArg = number ? *number : integer ? static_cast<float>(*integer) : 0.0f;
    if (name == "OnFireMissile") {
        OnFireMissile(intArg);
    } else if (name == "DeadSkillTriggerEvent") {
        if (CharacterSkillControl* runner = Runner(); runner && &runner->gameObject() != &gameObject())
            runner->gameObject().SendMessage(name, arg);
    } else if (name == "OnFireMissileLink") {
        OnFireMissileLink(textArg);
    } else if (name == "OnUseSkill") {
        OnUseSkill(textArg);
    } else if (name == "OnUseDeadSkill") {
        OnUseDeadSkill(textArg);
    } else if (name == "OnShake") {
        OnShake(textArg);
    } else if (name == "OnSetHidden") {
        OnSetHidden(floatArg);
    } else if (name == "OnHideMainPlayer") {
        OnHideMainPlayer(floatArg);
    } else if (name == "OnSetVisible") {
        OnSetVisible();
    } else if (name == "OnSound") {
        OnSound(textArg);
    } else {
        return false;
    }
    return true;
}

} // namespace Game
