#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class HeadPicStaticData;

// One picture of the head-picture picker: the picture, its name, the selection mark and, over a locked picture,
// the lock cover, whose tap tells what unlocks it (one box per condition, in the order quest, stage, item, role).
class HeadPicItem final : public Panel<HeadPicItem> {
public:
#define GC_HEAD_PIC_ITEM_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::ui::Image>, HeadPic)                                                                               \
    F(eng::Ref<eng::GameObject>, Select, Disable)                                                                      \
    F(eng::Ref<eng::ui::Text>, Name)                                                                                   \
    F(eng::Ref<eng::ui::Button>, ItemButton)
    ENG_DECLARE_FIELDS(GC_HEAD_PIC_ITEM_FIELDS)

    std::shared_ptr<HeadPicStaticData> NowHeadPicStaticData;
    std::function<void(HeadPicItem&)> OnItemClick;

    // Shows the row (nothing for none); the lock cover shows while the picture is locked.
    void SetData(std::shared_ptr<HeadPicStaticData> inRow);
    // The shown picture is unlocked for the account; false without a row.
    bool CheckEnable() const;
    void OnClick();
    void OnClickDisable();
    void ShowSelect(bool on);

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(HeadPicItem)
ENG_REGISTER_COMPONENT(HeadPicItem)

} // namespace Game
