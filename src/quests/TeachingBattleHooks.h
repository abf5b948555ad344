#pragma once

#include "stage/TeachingHooks.h"

namespace Game {

class ClientServices;

// The tutorial's answer to the battle's hooks: the overlay TeachingUIControl and the client object's
// TeachingControl. Installed by InstallQuests.
class TeachingBattleHooks final : public TeachingHooks {
public:
    static void Install(ClientServices& services);

    void StartTeach(int teachId) override;
    void StartBattleTeachings() override;
    void ShowSkillPanel(bool newcomerScene) override;
    void SetOverlayShown(bool shown) override;
    void OnWaveStart(const std::string& waveName) override;
    void OnWaveEnd(const std::string& waveName) override;
    void OnSkillUse(const std::string& skillId) override;
};

} // namespace Game
