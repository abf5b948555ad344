#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "events/data/LuckyCatRecords.h"
#include "events/ui/LuckyCatAutoScroll.h"

namespace Game {

class LuckyCatResult;

// The lucky-cat page of the event hub: the countdown, the balance, the next step's cost and top prize, the draws
// left and the recent winners (newest first). A draw pays the next step at once in the balance text; the amount won
// rolls in on five digit wheels, then the balance and the page are redrawn and the reward popup follows 0.5 s later.
class LuckyCatPanel final : public Panel<LuckyCatPanel> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/LuckyCat/LuckyCat";
    static constexpr int WheelCount = 5;
    static constexpr float PopupDelaySeconds = 0.5f;

#define GC_LUCKY_CAT_PANEL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::ui::Text>, Day, Hour, Min, Sec, Times, CostGold, NowGold, MaxGold, Message)                        \
    F(eng::Ref<eng::GameObject>, DisableButton)                                                                        \
    F(eng::Ref<eng::ui::Button>, PlayButton)                                                                           \
    F(std::vector<eng::Ref<Game::LuckyCatAutoScroll>>, LuckyCatNubers)
    ENG_DECLARE_FIELDS(GC_LUCKY_CAT_PANEL_FIELDS)

    // Opens the page; the callback gets it, or null.
    static void ShowPanel(std::function<void(LuckyCatPanel*)> inCallback);
    // The hub's lucky-cat selection: the variant by account age and switches, its table (held or asked), nothing
    // unless it is open now, then its record asked afresh, the page opened and drawn. The callback (may be empty)
    // gets the drawn page, or null when nothing opened.
    static void OpenChosenVariant(std::function<void(LuckyCatPanel*)> inCallback);

    // Draws the page for the table and record (the manager's own: a draw's step is seen at the redraw).
    void SetData(std::shared_ptr<LuckyCatTable> inTable, std::shared_ptr<LuckyCatRecord> inRecord);
    // The draw button.
    void Play();

    std::shared_ptr<LuckyCatTable> _NowTable;
    std::shared_ptr<LuckyCatRecord> _NowRecord;
    LuckyCatStepData _NextStepData;
    // The next step's index in the table, -1 when none.
    int _NextStepIndex = -1;
    bool _IsNewAccount = false;
    bool _IsPlaying = false;

    // The amount as the wheels show it, left to right: the decimal text padded to five with leading zeros (only
    // the first five characters of a longer one).
    static std::vector<std::string> WheelDigits(int amount);
    // A winners' line (shared with the slot page): "UI_LuckyCatRecordMsg" with the coloured name and amount.
    static std::string WinnerLine(const RewardRecordMsg& winner);

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    void Update() override;

protected:
    void OnAwake() override;

private:
    void FillWinners();
    void OnPlayed(std::shared_ptr<LuckyCatResult> result);
    eng::Routine Reveal(std::shared_ptr<LuckyCatResult> result);
};
ENG_RECORD_DECLARE(LuckyCatPanel)
ENG_REGISTER_COMPONENT(LuckyCatPanel)

} // namespace Game
