#pragma once

#include <string>

#include "core/ui/LoginReturn.h"
#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

class ClientServices;

// The login scene's screen. On the first entry of a process it asks for the client object, whose start-up
// routine (bulletin, patching, tables, login) it shows as a progress bar until GameReady. On every later entry
// (IsReEnter) it builds a new account model and runs only the client object's login routine. Once the account
// is ready it passes the terms step (never in the Korea area) and enters the game: the first tutorial stage for
// a player who has not cleared it, the lobby otherwise. It never drives a login step itself.
class LoginUIControl final : public Panel<LoginUIControl> {
public:
    // Set by every road back to the login scene; never cleared. Selects the restart at the next creation.
    static inline bool IsReEnter = false;

#define GC_LOGIN_UI_CONTROL_FIELDS(F)                                                                                  \
    F(std::string, BGM)                                                                                                \
    F(eng::Ref<eng::GameObject>, LoadingObject, StartButton, OPButton)                                                 \
    F(eng::Ref<eng::ui::Text>, VersionText)                                                                            \
    F(eng::Ref<eng::GameObject>, ReloginButton)                                                                        \
    F(eng::Ref<eng::ui::Image>, ProgressBar)                                                                           \
    F(eng::Ref<eng::ui::Button>, ExitButton)
    ENG_DECLARE_FIELDS(GC_LOGIN_UI_CONTROL_FIELDS)
    float LoadProgress = 0.01f;
    float Speed = 5.0f;

    // Registers the login road's components and makes start-up use the bulletin panel.
    static void Install(ClientServices& services);
    // The language change's return to the login scene: a re-entry of this screen (the LoginReturn service the
    // account folder installs).
    class Return final : public LoginReturn {
    public:
        void SetLoginReEnter() override;
        void BackToLogin() override;
    };

    bool WantsUpdate() const override {
        return true;
    }
    void OnAwake() override;
    void Start() override;
    void Update() override;

    // The first entry of the process.
    eng::Routine CoStart();
    // Any later entry.
    eng::Routine CoReStart();
    // The terms step, then the first stage or the lobby.
    eng::Routine CoEnterGame();
    // Ends once the terms were accepted; opens the terms panel when they were not (never in the Korea area).
    eng::Routine PrcoessNormalContractUI();

    void OnStartButtonClick();
    void OnExitButtonClick();
    // Has no effect (the re-login of the channel edition is always off).
    void OnRelogin();
    // Writes the path of every file under a folder to the log, a folder's files before its sub-folders.
    static void PrintDirectory(const std::string& inPath);

private:
    bool entering_ = false;
};
ENG_RECORD_DECLARE(LoginUIControl)
ENG_REGISTER_COMPONENT(LoginUIControl)

} // namespace Game
