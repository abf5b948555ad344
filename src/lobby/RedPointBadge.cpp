/*
 * Runs the shared polling cycle of the badges: wait for the due time, test the account data, then
 * let the subclass decide in Check.
 */
#include "lobby/RedPointBadge.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "engine/core/Time.h"

namespace Game {

void RedPointBadge::Update() {
    const double now = eng::Time::time();
    if (now < NextUpdateTime || !RedPoint) return;
    // Set before the account test, so a failed test also waits a full cadence: at 10 s with a
    // cadence of 2, the next try is at 12 s. A missing RedPoint returns earlier and leaves the due
    // time alone.
    NextUpdateTime = static_cast<float>(now) + Cadence();
    switch (NeedsAccount()) {
    case AccountTest::Client:
        if (!Account()) return;
        break;
    case AccountTest::Model: {
        const Game::AccountManager* model = Model();
        if (!model || !model->AccountData) return;
        break;
    }
    case AccountTest::None:
        break;
    }
    Check();
}

// Const because it changes the badge's object, not the component's own fields.
void RedPointBadge::Show(bool shown) const {
    EngineHelper::SetActivity(RedPoint.Get(), shown);
}

Game::AccountManager* RedPointBadge::Model() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

Game::AccountData* RedPointBadge::Account() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData().get() : nullptr;
}

ENG_RECORD_DEFINE(RedPointBadge, ENG_FIELD(RedPoint), ENG_FIELD(NextUpdateTime))

} // namespace Game
