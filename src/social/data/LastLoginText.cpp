/*
 * Turns the time since a login into one localized phrase, using the largest unit that fits.
 */
#include "social/data/LastLoginText.h"

#include "core/TimeHelper.h"
#include "core/ui/UiText.h"
#include "engine/base/TimeSpan.h"

namespace Game {

std::string LastLoginText(eng::DateTime lastLogin) {
    const eng::TimeSpan span = TimeHelper::NowTime() - lastLogin;
    std::string ago;
    // The order matters, as the first match wins: 1 day 5 hours gives 1 day, and 90 minutes give 1
    // hour. A negative span fails each test and ends as 1 minute.
    if (span.TotalDays() > 365.0)
        ago = UiText::GetFormat("UI_Time_YearAgo", 1);
    else if (span.Days() >= 1)
        ago = UiText::GetFormat("UI_Time_DayAgo", span.Days());
    else if (span.Hours() >= 1)
        ago = UiText::GetFormat("UI_Time_HourAgo", span.Hours());
    else
        ago = UiText::GetFormat("UI_Time_MinuteAgo", span.Minutes() < 1 ? 1 : span.Minutes());
    return UiText::Get("UI_Friend_LastLogin") + " " + ago;
}

} // namespace Game
