/*
 * Lists the reflected fields of the gift-code records and holds their small helpers. New events
 * and log entries start with the game clock's present time, and the other helpers only read the
 * record or look its item up in the item table.
 */
#include "activities/data/SerialNumberRecords.h"

#include "core/TimeHelper.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(SerialNumberEvent, ENG_FIELD(_id), ENG_FIELD(Type), ENG_FIELD(CNChannelLimit), ENG_FIELD(IsTimeLimit),
                  ENG_FIELD(EndTime), ENG_FIELD(IsOpen), ENG_FIELD(Name), ENG_FIELD(Desc), ENG_FIELD(IconBase64),
                  ENG_FIELD(BannerBase64))
ENG_RECORD_DEFINE(SerialNumberReward, ENG_FIELD(_id), ENG_FIELD(Group), ENG_FIELD(ItemID), ENG_FIELD(ItemCount))
ENG_RECORD_DEFINE(SNLog, ENG_FIELD(_id), ENG_FIELD(Time), ENG_FIELD(AID), ENG_FIELD(SN), ENG_FIELD(EventID),
                  ENG_FIELD(EventName), ENG_FIELD(Rewards))

SerialNumberEvent::SerialNumberEvent() : EndTime(TimeHelper::NowTime()) {}

std::string SerialNumberEvent::TypeStr() const {
    // The server's number is cast unchecked, so a value outside the three cases passes through the
    // switch to the empty string below.
    switch (static_cast<SerialNumberType>(Type)) {
    case SerialNumberType::SNUnlimit:
        return "0: 序號無限兌換";
    case SerialNumberType::EventLimit:
        return "1: 活動限定一次";
    case SerialNumberType::EventUnlimit:
        return "2: 活動無限兌換";
    }
    return {};
}

bool SerialNumberEvent::CheckChannel(const std::string& inChannel) const {
    // The comparison is exact and case-sensitive; with a limit set, an account with an empty
    // channel is refused.
    return CNChannelLimit.empty() || CNChannelLimit == inChannel;
}

std::shared_ptr<ItemStaticData> SerialNumberReward::ItemStaticData() const {
    return Game::ItemStaticData::GetStaticData(ItemID);
}

std::string SerialNumberReward::SelectItemName() const {
    const auto row = ItemStaticData();
    // An id the item table does not know gives the id and ": " with nothing after it.
    return ItemID + ": " + (row ? row->ItemName() : std::string());
}

SNLog::SNLog() : Time(TimeHelper::NowTime()) {}

} // namespace Game
