#pragma once

namespace Game {
class GameControl;
}

// A hot-fix hook that nothing calls, and the marker types that would tag code for it. They carry no behaviour.
namespace HotFix {

class HotFixLoader {
public:
    static void InitHotFix(Game::GameControl&) {}
};

struct HotFixClassAttribute {};
struct HotFixExtraClassAttribute {};
struct HotFixInitMethodAttribute {};
struct NoHotFixMethodAttribute {};

} // namespace HotFix
