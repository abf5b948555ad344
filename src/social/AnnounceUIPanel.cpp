#include "social/AnnounceUIPanel.h"

namespace Game {

void AnnounceUIPanel::ShowPanel(std::function<void()> OnAnnounceUIClose) {
    Open(PanelCanvas::Main, [OnAnnounceUIClose](AnnounceUIPanel& panel) { panel.CloseCallback = OnAnnounceUIClose; });
}

} // namespace Game
