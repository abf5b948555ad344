#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Game {

// The tutorial runner on the client object. So far whether a tutorial step runs, starting one and ending it.
class TeachingControl : public eng::Component {
public:
    // The running tutorial step; 0 when none runs.
    int NowTeachingID = 0;

    bool IsInTeaching() const { return NowTeachingID != 0; }
    // Starts the tutorial when its activation check passes. The tutorial table lands with the tutorial, so
    // far every check fails and the call is only logged.
    void StartTeach(int inTeachID);
    // Ends the running tutorial (NowTeachingID 0).
    void ResetNowTeachingID() { NowTeachingID = 0; }

    std::string_view TypeName() const override { return "TeachingControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(TeachingControl)

} // namespace Game
