#pragma once

#include <memory>
#include <string>

#include "presentation/WarriorsStyleControl.h"

namespace Game {

class SkillStaticData;

// The default button policy: A walks the fighter's normal-attack combo (queuing the next step while a skill is
// in use, when the normal attacks' priority is 0 or 1), B uses the hot-key skill of the last normal attack's
// combo step, and every use feeds the skill-point display.
class NormalStylePolicy : public IWarriorsStylePolicy {
public:
    // The last normal attack used, remembered until _CacheSkillCTime.
    std::shared_ptr<SkillStaticData> CacheNormalAttackSkill;
    float _CacheSkillCTime = 0;

    explicit NormalStylePolicy(Game::WarriorsStyleControl* control) : warriorsStyleControl_(control) {}

    Game::WarriorsStyleControl* GetWarriorsStyleControl() const override { return warriorsStyleControl_; }
    void SetWarriorsStyleControl(Game::WarriorsStyleControl* control) override { warriorsStyleControl_ = control; }
    void Update() override;
    void OnAButtonDown() override;
    void OnBButtonDown() override;
    void OnBButtonUp() override {}
    void OnUseSkill(const UseSkillInfo& info) override;
    void OnClose() override {}
    void OnAIAttackUpdate() override;
    void OnAIStartMove() override {}

    // The skill id the B button would use.
    virtual std::string GetBSkillIDByAStep();
    virtual void DisplaySkillPoint(const UseSkillInfo& info);
    int GetCacheNormalAttackStep() const;
    Game::CharacterControl* CharacterControl() const;

private:
    Game::WarriorsStyleControl* warriorsStyleControl_;
};

} // namespace Game
