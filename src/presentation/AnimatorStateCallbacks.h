#pragma once

#include <string>

#include "engine/anim/StateBehaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

namespace Game {

// State callbacks that designers attach to the states of the fighters' (and stage objects') controllers, by the
// type names "OnIdle", "OnMove", "PauseOnEnd", "HideRenderer", "FadeOutRenderer" and "Sound".

// Entering an idle or move state forgets the light hits asked for before it.
class OnIdle : public eng::StateBehaviour {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};
class OnMove : public OnIdle {};

// Leaving the state stops the animator and holds the fighter in a hit pause for PauseTime seconds.
class PauseOnEnd : public eng::StateBehaviour {
public:
    float PauseTime = 0;

    void Configure(const nlohmann::ordered_json& fields) override;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

// The fighter on the animator's object is hidden while the state plays.
class HideRenderer : public eng::StateBehaviour {
public:
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

// WaitTime seconds after entering, every renderer under the animator's object (but those whose name holds
// ExceptionName) dissolves on copies of the fade material (a shader name) that keep each slot's main texture.
// Without an exception the breakable object above the animator, else the animator itself, is destroyed; the
// animator is switched off in every case.
class FadeOutRenderer : public eng::StateBehaviour {
public:
    float WaitTime = 1;
    std::string FadeoutMaterial;
    float FadeoutSpeed = 1;
    std::string ExceptionName;
    float EnterTime = 0;
    bool IsFadeout = false;

    void Configure(const nlohmann::ordered_json& fields) override;
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

private:
    void Fade(eng::Animator& animator);
};

// Entering the state plays one audio source shared by every Sound callback, made (at the origin) from the
// template AudioSourcePrefab of the first callback that runs while none exists.
class Sound : public eng::StateBehaviour {
public:
    std::string AudioSourcePrefab;
    static eng::Ref<eng::AudioSource> AudioSourceInstance;

    void Configure(const nlohmann::ordered_json& fields) override;
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

void RegisterAnimatorStateCallbacks();

} // namespace Game
