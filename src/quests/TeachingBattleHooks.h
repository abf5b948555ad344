#pragma once

#include "stage/TeachingHooks.h"

namespace Game {

class ClientServices;
class TeachingControl;

// The tutorial's answer to the battle's hooks: the client object's TeachingControl starts the tutorials here; the
// battle overlay TeachingUIControl is answered by the tutorial screens' half (ui/TeachingBattleScreens.cpp), which
// Install sets. Installed by InstallQuests.
class TeachingBattleHooks : public TeachingHooks {
public:
    // Sets the whole answer, this half with the screens' one (defined with the screens).
    static void Install(ClientServices& services);

    void StartTeach(int teachId) override;
    void StartBattleTeachings() override;

protected:
    // The client object's tutorial runner; null without a client object.
    static TeachingControl* Teaching();
};

} // namespace Game
