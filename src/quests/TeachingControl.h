#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class AccountManager;
class BattleHold;
class BattleStageControl;
class TeachingOverlay;
class TeachingStaticData;

// The tutorial runner on the client object: decides whether a tutorial may start, starts it in the tutorial
// overlay, remembers which one runs and chains the follow-up when it ends. Screens of other subsystems try the
// tutorials of a trigger list at fixed moments; the first that passes starts and blocks the others. While one
// runs, a cover check every CoverCheckPeriod real seconds (also while a step freezes game time) pauses the
// overlay when another screen covers its focused element and shows the step again when the cover goes.
class TeachingControl : public eng::Component {
public:
    TeachingControl();
    ~TeachingControl() override;

    // The battle in play as the battle's start and end tell the tutorial (its overlay asks it too); none outside
    // battles.
    BattleStageControl* Battle() const;

    // The running tutorial; 0 when none runs.
    int NowTeachingID() const { return _NowTeachingID; }
    bool IsInTeaching() const { return _NowTeachingID != 0; }
    // Marks a tutorial as running without a check or an overlay (a flow that shows one of its own, test set-ups).
    void SetNowTeachingID(int inTeachID) { _NowTeachingID = inTeachID; }

    // Tries the tutorial (logged): nothing when ActiveCheck fails; otherwise it runs from now on, the connecting
    // overlay shows with the flag "Teaching" and the tutorial overlay is asked for. An overlay that cannot open
    // ends the try: the running id and the flag are cleared.
    void StartTeach(int inTeachID);
    // The start conditions, in order; the first that fails answers false. A tutorial that another complete one
    // disables is saved as complete and fails.
    bool ActiveCheck(int inTeachID);
    // The overlay's end callback with the row of the step that ended the tutorial (or none): the tutorial stops
    // running and the row's ContinueTeachID, if any, is tried.
    void OnFinish(std::shared_ptr<TeachingStaticData> inRow);
    // Ends the running tutorial without touching the overlay.
    void ResetNowTeachingID() { _NowTeachingID = 0; }
    // Whether another screen covers the running step's focused element (only Operating steps, and never a step
    // on the lobby's top bar).
    bool IsAnyUICover() const;
    // The overlay is paused by a cover; it stays set after the tutorial ends, until the cover goes.
    bool IsPause() const { return _IsPause; }

    // The overlay of the running tutorial (quests' TeachingUIPanel, opened by its key); kept after it ends and reused
    // by the next one.
    eng::Ref<eng::Component> TeachingUIPanel;

    std::string_view TypeName() const override { return "TeachingControl"; }
    bool WantsUpdate() const override { return true; }
    void Update() override;

    static constexpr float CoverCheckPeriod = 0.5f;

    // The flag the connecting overlay is shown with while the tutorial overlay loads.
    static constexpr const char* ConnectionFlag = "Teaching";

private:
    // The held overlay as the runner drives it; null once it is gone.
    TeachingOverlay* Overlay() const;
    // The overlay could not be asked for or opened: logged, and the tutorial does not stay running.
    void NotOpened(int inTeachID);
    // The held account model; null before the client object holds one.
    static AccountManager* Account();

    std::shared_ptr<BattleHold> battle_;
    int _NowTeachingID = 0;
    // Real seconds to the next cover check.
    float _NextUpdateTime = 0;
    bool _IsPause = false;
};
ENG_REGISTER_COMPONENT(TeachingControl)

} // namespace Game
