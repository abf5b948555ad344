#pragma once

namespace Game {

// Tells the player, once per session, that nothing of the game can be kept: the persistent data folder cannot be
// written, or the stored settings cannot save (they live on in memory for the session). A new guest account, the
// chosen language and every other setting would be lost at exit without a word otherwise. Logged as an error and
// shown as an OK box ("UI_MsgBox_CannotSave"); play goes on. Main thread.
class SaveFailureNotice {
public:
    static constexpr const char* TitleKey = "UI_MsgBox_Msg";
    static constexpr const char* TextKey = "UI_MsgBox_CannotSave";

    SaveFailureNotice() = delete;

    // Probes the data folder and asks the settings; tells when saving does not work. True when it has told.
    static bool Check();
    // Asks only the settings (cheap enough for every frame): a write that failed later, a full disk.
    static bool CheckSettings();
    // Whether the notice was given this session (this run: a new run may tell again).
    static bool Told();
};

} // namespace Game
