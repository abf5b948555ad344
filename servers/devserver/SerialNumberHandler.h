#pragma once

namespace devserver {

class DevRouteTable;

// The gift-code routes. "SerialNumberHandler.ExchangeSerialNumber" checks a code against the demo's codes and
// grants its reward; a refusal's message part is the error name (an unknown code "SNNotFoundError"). The demo
// codes: "WELCOME" (an event an account may use once: "EventExchangedError" the second time), "FREEGOLD" (no
// limit), and one code per other refusal: "USEDCODE" (SNExchangedError), "NOEVENT" (EventNotFoundError),
// "NOTOPEN" (EventNotOpenError), "EXPIRED" (TimeLimitError), "NOREWARD" (RewardError), "CHANNEL"
// (CNChannelError); any code sent with an event id other than its own gives "SNEventError".
// "SerialNumberHandler.QuerySerialNumberShowData" lists the open events.
class SerialNumberHandler {
public:
    static constexpr const char* ErrorID = "SerialNumberError";

    static void Register(DevRouteTable& table);
};

} // namespace devserver
