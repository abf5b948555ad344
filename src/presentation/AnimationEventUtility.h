#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterControl;
class CharacterSkillControl;

// Sits beside a fighter's animator (its model), or a breakable object's, and receives the animation events that
// designers put on clips and in event assets, by function name: missiles and skills, effects, camera zooms,
// shakes and colour fringes, ground warnings, story shows, waves, statuses, hiding, head-bar height, materials,
// controllers and sounds. Without a fighter it works in object mode; there a stage object's "OnSound" and
// "OnEffectLink" go up to the nearest parent object that handles them (a breakable above its break animator)
// before the receiver handles them itself.
//
// An event carries one argument. Functions that take an object read it as text: the object's asset path (a
// template "Effect/FX_Hit", a controller "Animators/Fighter", a sound "Sound/hit_slash" that is a template when
// one exists at that path and else the clip of that name); a material, which has no asset of its own, is named by
// its shader. Event assets store that text in "objectReferenceParameter".
class AnimationEventUtility : public eng::Component {
public:
    // Designers switch the receiver off; the events that check it are then ignored.
    bool IsEnable = true;

    void OnFireMissile(int index);
    // The trigger of the running skill whose missile is the template (by the template's name).
    void OnFireMissileLink(const std::string& missileTemplate);
    void OnUseSkill(const std::string& skillId);
    void OnUseDeadSkill(const std::string& skillId);
    // "time_length[_height[_targetOffset]]": the main player's camera takes that key setting for the time.
    void OnZoom(const std::string& text);
    void OnShow(const std::string& showId);
    // "amplitude_period": the battle camera shakes by (0, amplitude, 0) at frequency 70.
    void OnShake(const std::string& text);
    void OnCallWave(const std::string& waveName);
    void OnFireEffect(int index);
    void OnEffect(const std::string& effectName);
    void OnNoBindEffect(const std::string& effectName);
    void OnEffectLink(const std::string& effectTemplate);
    void OnNoBindEffectLink(const std::string& effectTemplate);
    // "triggerIndex_size_angle": the running skill's ground warning for that trigger, for 1.5 s.
    void OnWarningEffect(const std::string& text);
    void MotionBlur(float seconds);
    void PlayerMotionBlur(float seconds);
    // One of the names joined by "," at random.
    void OnSound(const std::string& names);
    void OnSoundLink(const std::string& sound);
    // One of the fighter's role voices for the trigger ("StaticData/RoleSound"), through its sound player.
    void OnRoleSound(const std::string& trigger);
    void OnCameraAnimator(const std::string& objectTemplate);
    void OnMaterial(const std::string& shaderName);
    void OnSetVisible();
    void OnHideMainPlayer(float seconds);
    // Hides the fighter for the seconds scaled by its attack speed; 0 is an old key and only logs.
    void OnSetHidden(float seconds);
    void OnStatus(const std::string& statusId);
    void OnSetBloodHight(float height);
    void OnChangeAnimatorLink(const std::string& controllerPath);

    // The colour-fringe pulse of the battle camera: up toward 1.5 for the seconds, then down to 0; cut short by a
    // story show.
    static eng::Routine StartMotionBlur(float seconds);
    // Plays a clip, an audio-source template or a sound list named by the path.
    eng::Routine CoSoundLink(std::string sound);
    // Hides the fighter, waits the seconds of game time, shows it again.
    static eng::Routine ProcessVisible(eng::Ref<Game::CharacterControl> fighter, float seconds);

    // The fighter on this object, a parent or a child (fighter mode); looked up while none is found.
    Game::CharacterControl* Character();
    bool IsCharacter() { return Character() != nullptr; }
    // A battle stage with a main player, and this fighter is in its camp but is not the main player.
    bool IsSameCampPartner();
    // Object mode, or the player's setting shows this fighter's effects.
    bool CheckCharacterEffect();

    std::string_view TypeName() const override { return "AnimationEventUtility"; }
    bool WantsUpdate() const override { return false; }
    void Start() override { Character(); }
    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;

private:
    // With the animation-key switch on in the editor: "<object> > <event> ( <argument> )" to the error log.
    void KeyDebug(std::string_view event, std::string_view argument) const;
    CharacterSkillControl* Runner();
    // Sends the message to the parent objects, nearest first, until one handles it.
    bool SendUpwards(std::string_view name, const eng::MessageArg& arg) const;
    void UseSkill(const std::string& skillId, bool ignoreCheck);
    void Effect(const std::string& effectName, bool bind);
    void EffectLink(const std::string& effectTemplate, bool bind);
    // Plays an audio-source template under "Sound/": on the fighter, or as a pooled one-shot of the sound service.
    eng::Routine CoPlaySourceTemplate(std::string path);
    void PlayClip(const std::string& clipName);

    eng::Ref<Game::CharacterControl> character_;
    eng::RoutineHandle visibleRoutine_;
};
ENG_REGISTER_COMPONENT(AnimationEventUtility)

} // namespace Game
