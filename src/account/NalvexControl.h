#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Game {

enum class NalvexChannel;
class NalvexLogin;
class NalvexUser;

// The portal edition's login controller: signs the player in to the portal's web service before the game-server
// login and keeps the portal user and access token for the login body. The client object always holds one: a
// detached controller made with it, replaced by a component on its scene object when the build allows the portal
// login. Main thread only.
class NalvexControl : public eng::Component {
public:
    // Which of the portal's deployments the client talks to (the build setting of the same name).
    using NalvexChannel = Game::NalvexChannel;

    // The last token reply; none until a token request has succeeded.
    std::shared_ptr<NalvexLogin> nalvexLogin;
    // The last user-query reply; none until a user query has succeeded.
    std::shared_ptr<NalvexUser> nalvexUser;
    // A token request and the user query after it have both succeeded; never cleared during the process.
    bool isFinish = false;

    bool WantsUpdate() const override { return false; }
};

} // namespace Game
