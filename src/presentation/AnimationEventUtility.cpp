#include "presentation/AnimationEventUtility.h"

#include <string>

#include "combat/CharacterSkillControl.h"
#include "combat/SkillStaticData.h"
#include "combat/SkillTriggerStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game {

CharacterSkillControl* AnimationEventUtility::Runner() const {
    for (eng::Transform* t = &transform(); t; t = t->parent()) {
        if (auto* runner = t->gameObject().GetComponent<CharacterSkillControl>()) return runner;
    }
    return nullptr;
}

void AnimationEventUtility::OnFireMissile(int index) {
    if (CharacterSkillControl* runner = Runner()) runner->OnSkillTrigger(index);
}

void AnimationEventUtility::OnFireMissileLink(const std::string& missileName) {
    CharacterSkillControl* runner = Runner();
    if (!runner || !runner->NowSkillStaticData) return;
    for (const auto& trigger : SkillTriggerStaticData::GetTriggerStaticDataList(runner->NowSkillStaticData->ID)) {
        if (trigger->MISSILE_NAME == missileName) {
            runner->OnSkillTrigger(trigger->INDEX);
            return;
        }
    }
}

bool AnimationEventUtility::SendUpwards(std::string_view name, const eng::MessageArg& arg) const {
    for (eng::Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().SendMessage(name, arg)) return true;
    return false;
}

bool AnimationEventUtility::OnMessage(std::string_view name, const eng::MessageArg& arg) {
    if (name == "OnSound" || name == "OnEffectLink") return SendUpwards(name, arg);
    if (name == "OnFireMissile") {
        // An event without a number names trigger 0, as an unset integer argument does.
        const int* index = std::get_if<int>(&arg);
        const float* value = std::get_if<float>(&arg);
        OnFireMissile(index ? *index : value ? static_cast<int>(*value) : 0);
        return true;
    }
    if (name == "DeadSkillTriggerEvent") {
        if (CharacterSkillControl* runner = Runner(); runner && &runner->gameObject() != &gameObject())
            runner->gameObject().SendMessage(name, arg);
        return true;
    }
    if (name == "OnFireMissileLink") {
        if (const std::string* missile = std::get_if<std::string>(&arg)) OnFireMissileLink(*missile);
        return true;
    }
    return false;
}

} // namespace Game
