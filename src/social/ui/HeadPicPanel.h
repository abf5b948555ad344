#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class HeadPicItem;
class HeadPicStaticData;

// The head-picture picker, in two modes: the settings panel's, which sets the account's head picture (every
// picture, the current one selected), and the forging screen's, where a picture the account owns stands for the
// role or pet whose fragments are to be made. Closing only hides it, so its row lists and selection survive.
class HeadPicPanel final : public Panel<HeadPicPanel> {
public:
    static constexpr const char* Name = "UI/HeadPic/HeadPicPanel";

#define GC_HEAD_PIC_PANEL_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::RecyclingList>, HeadPicList)                                                                   \
    F(eng::Ref<eng::GameObject>, ItemCell)                                                                             \
    F(eng::Ref<eng::ui::Button>, OkButton, CancelButton)
    ENG_DECLARE_FIELDS(GC_HEAD_PIC_PANEL_FIELDS)

    using Rows = std::vector<std::shared_ptr<HeadPicStaticData>>;

    // Called after a head-picture request was answered (whether it succeeded or not).
    std::function<void()> onHeadPicChange;
    // The selected picture, and the role or pet it stands for in the forging mode.
    std::string _NowSelectID;
    std::string _NowSelectRoleID;
    std::string _NowSelectPetID;
    // True in the head-picture setting mode, false in the forging mode.
    bool ChangeIcon = true;

    // Every picture whose feature switch is on, by Order; built on first use while empty.
    const Rows& AllHeadPicStaticData();
    // Of those, the pictures whose role the account owns or, failing that, whose item it holds.
    const Rows& OwnHeadPicStaticData();

    // The setting mode: every picture, the account's current one selected.
    void SetData();
    // The forging mode: the owned pictures.
    void MakeEquipSetData();
    void DisplayItem(eng::GameObject& cell, int index);
    void DisplayOwnItem(eng::GameObject& cell, int index);
    // The row's picture becomes the selection, with the role or pet it stands for.
    void OnHeadPicItemClick(HeadPicItem& inItem);
    // Nothing while no picture is chosen (locked rows are kept out by their cover, not here). The setting mode
    // asks for the picture and, on any answer, runs onHeadPicChange and closes. The forging mode forgets the
    // forging screen's formula, closes, and shows the picture, the chosen role or pet and its fragment formula on
    // the forging screen.
    void OnOk();
    void OnHeadPicSet();
    void OnCancel() {
        Hide();
    }

protected:
    void OnAwake() override;

private:
    void Fill(HeadPicItem* item, const Rows& rows, int index);
    void ShowList(std::size_t count, CellFill fill);

    Rows _AllHeadPicStaticData;
    Rows _OwnHeadPicStaticData;
};
ENG_RECORD_DECLARE(HeadPicPanel)
ENG_REGISTER_COMPONENT(HeadPicPanel)

} // namespace Game
