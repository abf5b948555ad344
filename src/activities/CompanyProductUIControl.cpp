#include "activities/CompanyProductUIControl.h"

#include <utility>

namespace Game {

void CompanyProductUIControl::ShowPanel(std::function<void(CompanyProductUIControl*)> inCallback) {
    OpenOrNull(PanelCanvas::Main, std::move(inCallback));
}

} // namespace Game
