#pragma once

#include <string>
#include <vector>

#include "presentation/NormalStylePolicy.h"

namespace Game {

// The style of a fighter whose character row names a collect skill: holding B starts the collect skill and
// gathers collection time (frame time x attack speed) through the row's thresholds, one step each; releasing B
// fires the hot-key skill of the step reached, and the last threshold releases by itself. A is the normal style's.
class CollectSkillStylePolicy : public NormalStylePolicy {
public:
    // The thresholds and per-step effect names of the latest fighter, replaced by every new policy from its row.
    static inline std::vector<float> SkillTimes;
    static inline std::vector<std::string> CollectEffects;

    // -1 while idle, else the collection time gathered so far.
    float _CollectionTime = -1;
    // Thresholds passed so far.
    int _NowSkillStep = 0;
    // The pip count at which the auto-fight releases B.
    int AIRandomStep = 2;

    explicit CollectSkillStylePolicy(Game::WarriorsStyleControl* control);

    // The step reached, at most the last hot-key index; -1 without hot-key skills.
    int NowSkillIndex() const;
    bool IsCollectStarted() const { return _CollectionTime >= 0; }
    bool IsCharacterInCollectionSkill() const;
    // How long the pips of the step just reached stay: the first threshold at step 0, else the gap between
    // this step's threshold and the one before, plus 0.1.
    float WaitTime() const;

    void OnBButtonDown() override;
    void OnBButtonUp() override;
    void OnUseSkill(const UseSkillInfo& info) override;
    void Update() override;
    void OnClose() override { StopCollect(); }
    void OnAIStartMove() override { OnBButtonUp(); }
    void OnAIAttackUpdate() override;

    void GotoNextStep();
    void StopCollect();

private:
    const std::vector<std::string>& HotKeys() const;

    std::string collectSkill_;
};

} // namespace Game
