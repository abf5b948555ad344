#pragma once

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace Game {

// The lock cover of a feature button. Each time it is enabled it waits for the client object's GameReady, then
// shows LockObject exactly while the feature is closed: the account's level is below Level, or UnlockStage is
// set and not cleared. Remind is enabled exactly when the cover is hidden. Pressing the cover (a Button on it)
// explains the lock in an OK box. Without LockObject nothing is shown or explained.
class UILockControl final : public eng::Component {
public:
    eng::Ref<eng::GameObject> LockObject;
    eng::Ref<eng::ui::Image> Remind;
    int Level = 0;
    std::string UnlockStage;

    std::string_view TypeName() const override { return "UILockControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnEnable() override;

    // Whether the feature is open for the account as it stands.
    bool IsOpen() const;
    // Applies the lock at once.
    void Apply();
    // The cover's press.
    void OnLockClick();

private:
    eng::Routine WaitAndApply();
};
ENG_RECORD_DECLARE(UILockControl)
ENG_REGISTER_COMPONENT(UILockControl)

} // namespace Game
