#pragma once

#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class AccountManager;

// The common cycle of the self-polling badges on the lobby's buttons: each frame while enabled, once the engine
// time reaches NextUpdateTime (0 at creation: the first frame checks), the next check is set a cadence later and,
// when the account test passes, Check shows or hides RedPoint. Nothing happens without a RedPoint. The badges keep
// no other state: everything is read fresh at each check. Main thread only.
class RedPointBadge : public eng::Component {
public:
    // The badge's object, set in the template.
    eng::Ref<eng::GameObject> RedPoint;
    // Engine time, in seconds, at which the next check is due; kept across a disable.
    float NextUpdateTime = 0;

    bool WantsUpdate() const override { return true; }
    void Update() override;

protected:
    // Which account data must exist before a check.
    enum class AccountTest {
        // The client object's account data.
        Client,
        // The account model's own account data.
        Model,
        // None: the check runs without account data.
        None
    };
    // Seconds between checks.
    virtual float Cadence() const { return 2; }
    virtual AccountTest NeedsAccount() const { return AccountTest::Client; }
    // Evaluates the badge's condition and sets RedPoint (the account test has passed).
    virtual void Check() = 0;

    // Shows or hides RedPoint.
    void Show(bool shown) const;
    // The client object's account model and account data; null without them.
    static Game::AccountManager* Model();
    static Game::AccountData* Account();
};
ENG_RECORD_DECLARE(RedPointBadge)

} // namespace Game
