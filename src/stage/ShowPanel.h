#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "presentation/RenderToTexturePuppetModel.h"
#include "stage/ShowEffectList.h"

namespace Game {

class DialogStaticData;
class ShowData;

// The story player ("UI/Show/ShowPanel"): plays one show line by line over a paused game: a dialog frame with
// the speaker and the line, a narration panel or a black panel; up to three role pictures (a role model drawn to
// a texture, or a still monster picture) with tint, scale, motions and effects; a background picture; shakes;
// dialogue music and voices; a skip button that jumps to the next row that may not be skipped; and a log of the
// lines shown. It also keeps the random default names offered when the player names a role.
//
// Each row runs as a routine on the panel. Rows are numbered: a row's routine whose row is no longer the current
// one (skipped, advanced past, or the show closed) stops at its next step and drops what it loaded, so a slow load
// of a skipped row never draws over the row that replaced it.
class ShowPanel final : public Panel<ShowPanel> {
public:
    static constexpr const char* Name = "UI/Show/ShowPanel";
    // The name a run without a player answers: "next" advances each row once it is ready, "skip" skips where the
    // skip button shows and advances elsewhere.
    static constexpr std::string_view PanelName = "ShowPanel";
    static constexpr const char* DefaultDialogFrame = "UI/Show/HCG/DialogBG";
    static constexpr const char* EffectLibraryPath = "UI/Show/ShowEffectList";
    static constexpr const char* MonsterImageFolder = "UI/MonsterImage/";
    // Frames a row keeps its advance marker hidden (and advancing locked).
    static constexpr int NextLockFrames = 15;
    // Height of one log line.
    static constexpr float LogLineHeight = 32;

    using FinishCallbackType = std::function<void(const std::string& showId)>;

    // Parts of the template.
#define GC_SHOW_PANEL_FIELDS(F)                                                                                        \
    F(eng::Ref<eng::GameObject>, NowDialogPanel)                                                                       \
    F(eng::Ref<eng::ui::Text>, NowDialogText, NowSpeaker)                                                              \
    F(eng::Ref<eng::GameObject>, NowNextButton)                                                                        \
    F(eng::Ref<eng::ui::Text>, DramaDialog)                                                                            \
    F(eng::Ref<eng::GameObject>, DialogParent, DramaPanel)                                                             \
    F(eng::Ref<eng::ui::RawImage>, Role1, Role2, Role3, MonsterImage1, MonsterImage2, MonsterImage3)                   \
    F(std::vector<eng::Ref<eng::Animator>>, RoleAnimators)                                                             \
    F(eng::Ref<eng::GameObject>, SkipButton, DialogImageTransfrom, BlackPanel)                                         \
    F(eng::Ref<eng::ui::Text>, BlackText)                                                                              \
    F(eng::Ref<eng::GameObject>, BlackPanel_Title)                                                                     \
    F(eng::Ref<eng::ui::Text>, BlackTitleText)                                                                         \
    F(eng::Ref<eng::GameObject>, LogPanel)                                                                             \
    F(eng::Ref<eng::ui::RectTransform>, LogParent)                                                                     \
    F(eng::Ref<eng::ui::Text>, LogText)                                                                                \
    /* The controls bound to Next, OnLog and OnLogClose (the skip button is SkipButton's own). */                      \
    F(eng::Ref<eng::ui::Button>, NextArea, LogButton, LogCloseButton)
    ENG_DECLARE_FIELDS(GC_SHOW_PANEL_FIELDS)

    // Run-time state.
    std::string PreviousPath = "init";
    FinishCallbackType FinishCallback;
    std::array<eng::Ref<RenderToTexturePuppetModel>, 3> RoleModels;
    std::string NowBackgroudMusic;
    std::shared_ptr<DialogStaticData> NowDialog;
    eng::Ref<eng::GameObject> NowEffect;
    // Effect objects and the unscaled time at which each is removed.
    std::vector<std::pair<eng::Ref<eng::GameObject>, double>> RunEffectMap;
    eng::Ref<Game::ShowEffectList> ShowEffectList;

    // Opens the panel (main canvas in a battle, else the top canvas), pauses the game and plays the show; the
    // callback gets the show id when it ends. Without a show the callback runs at once and nothing pauses. A show
    // begun while another plays follows it.
    static void BeginShow(std::shared_ptr<Game::ShowData> beginShowData, FinishCallbackType inFinishCallback);
    // A routine form for the stage's callers: begins the show and ends once its callback has come (tested at once,
    // then every `pollSeconds` of game time, which stands still while the show plays); `then` runs in the callback.
    // Without a show it ends at once.
    static eng::Routine CoBeginShow(std::shared_ptr<Game::ShowData> show, float pollSeconds,
                                    FinishCallbackType then = nullptr);
    // The main canvas holds a shown panel of this name.
    static bool IsShow();

    // The show being played; setting one starts it (a show without rows closes at once).
    const std::shared_ptr<Game::ShowData>& ShowData() const {
        return showData_;
    }
    void SetShowData(std::shared_ptr<Game::ShowData> inShowData);

    // Advances: completes a row whose line is not written yet, else (once the row's advance marker shows) goes
    // to the next row or closes after the last.
    void Next();
    // Goes to the first row from the current one that may not be skipped; closes the show when none is left (in a
    // battle marking the story as skipped).
    void OnSkip();
    void OnLog();
    void OnLogClose();

    // The random default names: role 1's then role 2's (a new list each call); by index (0 role 1, else role 2);
    // the preset names. Filled from the texts "UI_Role1Name1", ... on first use and kept for the run.
    static std::vector<std::string> GetAllRandomNames();
    static const std::vector<std::string>& GetRandomNames(int inIndex);
    static const std::vector<std::string>& PreRoleRandomNames();

    // The current row's routine has run to its end (its advance marker shows, or its black panel does).
    bool IsRowReady() const {
        return NowDialog && readySerial_ == rowSerial_;
    }
    // The current row asks for a role name.
    bool IsInputShowType() const;
    static std::string GetTextByReplace(std::string text) {
        return text;
    }
    // Appends text from `index` to `builder` up to and including the second '>', stopping early once the
    // current line shows the whole text; the index of the last character appended (index - 1 when none was).
    int AppendToTag(std::string& builder, const std::string& text, int index) const;

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    // Starts the row as the current one (a new number).
    void PlayRow(std::shared_ptr<DialogStaticData> row);
    bool IsCurrent(int serial) const {
        return serial == rowSerial_ && gameObject().activeInHierarchy();
    }
    eng::Routine RowRoutine(std::shared_ptr<DialogStaticData> row, int serial);
    eng::Routine LoadDialogFrame(std::shared_ptr<DialogStaticData> row, int serial);
    eng::Routine SetRole(std::shared_ptr<DialogStaticData> row, int place, int serial);
    eng::Routine SetBackground(std::shared_ptr<DialogStaticData> row, int serial);
    eng::Routine PlayEffect(eng::ui::RawImage* image, std::string effectName, int serial);
    eng::Routine ShowLine(std::shared_ptr<DialogStaticData> row, float soundTime);
    // Shows a black panel row; false when the row is no black row.
    bool ShowBlackRow(const DialogStaticData& row);
    void ApplyShakes(const DialogStaticData& row);
    void SortRoleImages();
    void AppendLog(const std::string& line);
    void ReleaseModel(int place);
    void CloseShow();
    void ResetPanel();
    eng::ui::RawImage* RoleImage(int place) const;
    eng::ui::RawImage* MonsterImage(int place) const;

    std::shared_ptr<Game::ShowData> showData_;
    int rowSerial_ = 0;
    // The number of the last row whose routine has run to its end.
    int readySerial_ = 0;
    // A show is playing (set when its first row starts, cleared by the close).
    bool playing_ = false;
    // Shows begun while another played, in order, with their callbacks.
    std::deque<std::pair<std::shared_ptr<Game::ShowData>, FinishCallbackType>> pending_;
    eng::RoutineHandle lineRoutine_;
};
ENG_RECORD_DECLARE(ShowPanel)
ENG_REGISTER_COMPONENT(ShowPanel)

} // namespace Game
