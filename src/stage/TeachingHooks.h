#pragma once

#include <string>
#include <string_view>

namespace Game {

// What a battle tells the newcomer tutorial: a wave starts or ends, the player uses a skill, a dialog or camera show
// hides the tutorial's overlay, the stage wants the tutorial's skill panel, a wave or a story's end starts tutorial
// steps. The battle declares it; the quests folder installs what the tutorial does (its overlay and steps). A client
// service (ClientServices). Main thread only.
class TeachingHooks {
public:
    static constexpr std::string_view ServiceName = "TeachingHooks";
    class Default;

    virtual ~TeachingHooks() = default;
    // Starts the tutorial step of that id (a wave's begin step).
    virtual void StartTeach(int teachId) = 0;
    // Starts every tutorial step that runs in battle (the first story's reward has been shown).
    virtual void StartBattleTeachings() = 0;
    // Opens the tutorial's skill panel beneath the other panels; on the newcomer scene without its tips.
    virtual void ShowSkillPanel(bool newcomerScene) = 0;
    // Shows or hides the tutorial overlay of the running scene, when there is one.
    virtual void SetOverlayShown(bool shown) = 0;
    virtual void OnWaveStart(const std::string& waveName) = 0;
    virtual void OnWaveEnd(const std::string& waveName) = 0;
    // The controlled fighter used the skill of that id.
    virtual void OnSkillUse(const std::string& skillId) = 0;
};

// No tutorial: nothing happens.
class TeachingHooks::Default final : public TeachingHooks {
public:
    void StartTeach(int) override {}
    void StartBattleTeachings() override {}
    void ShowSkillPanel(bool) override {}
    void SetOverlayShown(bool) override {}
    void OnWaveStart(const std::string&) override {}
    void OnWaveEnd(const std::string&) override {}
    void OnSkillUse(const std::string&) override {}
};

} // namespace Game
