#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class AIPVPRecordContainer;
class WWWError;

// The stored-team fight records, a page of the stored-team fight page's template: one recycled row per past fight
// (the other player as a ranking row, its fight value as the value) with a crown telling a win, a draw or a loss.
class AIPVPRecordPanel final : public Panel<AIPVPRecordPanel> {
public:
    static constexpr const char* Name = "UI/AIPVP/AIPVPRecordPanel";

#define GC_AIPVP_RECORD_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::RecyclingList>, RecordList)                                                                    \
    F(eng::Ref<eng::GameObject>, RecordCell)                                                                           \
    F(eng::Ref<eng::ui::Button>, CloseRecords)
    ENG_DECLARE_FIELDS(GC_AIPVP_RECORD_PANEL_FIELDS)
    std::string WinSprite;
    std::string LoseSprite;
    std::string DrawSprite;
    std::shared_ptr<Game::AIPVPRecordContainer> AIPVPRecordContainer;

    // Each showing asks for the records again.
    void OnEnable() override;
    void FillCell(eng::GameObject& cell, int index);

protected:
    void OnAwake() override;

private:
    void OnRecords(std::shared_ptr<WWWError> error, std::shared_ptr<Game::AIPVPRecordContainer> records);
};
ENG_RECORD_DECLARE(AIPVPRecordPanel)
ENG_REGISTER_COMPONENT(AIPVPRecordPanel)

} // namespace Game
