#pragma once

namespace Game {

// The steps of the client's start-up that the login report ("AccountHandler.LoginLog") names.
enum class LoginStep { OpenApp = 0, PlayCG = 1, HotPatch = 2, Logined = 3 };

} // namespace Game
