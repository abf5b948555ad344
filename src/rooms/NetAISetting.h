#pragma once

namespace Game {

class CharacterControl;
class FSMAIControl;

// The AI settings of fighters that get a new mind during a battle (helpers placed again, revived or restarted
// after a camera sequence). So far every fighter keeps its own machine: the settings that pick another machine by
// a status the fighter carries land with the rooms. Main thread.
class NetAISetting {
public:
    static NetAISetting& Instance();

    // Replaces the fighter's AI runner with a new one on the fighter's own machine (its AIStateContainer, else the
    // machine of the runner it had) and starts it when the fighter is active; the old runner is stopped and
    // destroyed. Returns the new runner; none without a fighter.
    Game::FSMAIControl* SetNewAI(Game::CharacterControl* inCharacter);
};

} // namespace Game
