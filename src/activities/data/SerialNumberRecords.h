#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// The kinds of gift-code event.
enum class SerialNumberType : int {
    // The code itself may be exchanged without limit.
    SNUnlimit = 0,
    // An account may use the event's codes once.
    EventLimit = 1,
    // The event's codes may be used without limit.
    EventUnlimit = 2,
};

// A gift code as the server keeps it.
class SerialNumber {
public:
    // The code.
    std::string _id;
    std::string EventID;
    std::string RewardGroup;
    bool Exchanged = false;

    const std::string& SN() const { return _id; }
};
ENG_RECORD(SerialNumber, ENG_FIELD(_id), ENG_FIELD(EventID), ENG_FIELD(RewardGroup), ENG_FIELD(Exchanged))

// A server-configured gift-code event.
class SerialNumberEvent {
public:
    // Made with its deadline at the game clock's now.
    SerialNumberEvent();

    std::string _id;
    int Type = 0;
    // The only account channel that may use the event's codes; empty for every channel.
    std::string CNChannelLimit;
    bool IsTimeLimit = false;
    eng::DateTime EndTime;
    bool IsOpen = false;
    std::string Name;
    std::string Desc;
    // Pictures as Base64 text.
    std::string IconBase64;
    std::string BannerBase64;

    const std::string& ID() const { return _id; }
    int TYPE() const { return Type; }
    // The kind for tools: "0: ...", "1: ...", "2: ..."; empty for another value.
    std::string TypeStr() const;
    // True when the event has no channel limit or the limit is exactly the account's channel.
    bool CheckChannel(const std::string& inChannel) const;
};
ENG_RECORD_DECLARE(SerialNumberEvent)

// One reward of a gift-code reward group.
class SerialNumberReward {
public:
    std::string _id;
    std::string Group;
    std::string ItemID;
    int ItemCount = 0;

    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;
    // The item id, ": " and the item's name.
    std::string SelectItemName() const;
};
ENG_RECORD_DECLARE(SerialNumberReward)

// An exchange log entry (the client makes none).
class SNLog {
public:
    SNLog();

    std::string _id;
    eng::DateTime Time;
    std::string AID;
    std::string SN;
    std::string EventID;
    std::string EventName;
    std::map<std::string, int> Rewards;
};
ENG_RECORD_DECLARE(SNLog)

// The reply of the gift-code event query.
class NetSerialNumberData {
public:
    std::vector<SerialNumberEvent> EventList;
};
ENG_RECORD(NetSerialNumberData, ENG_FIELD(EventList))

} // namespace Game
