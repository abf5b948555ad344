#pragma once

#include <optional>
#include <string>

namespace Game {

// The permissions the permission bridge can name, in value order.
enum class AndroidPermission {
    INTERNET,
    ACCESS_WIFI_STATE,
    ACCESS_NETWORK_STATE,
    WAKE_LOCK,
    DISABLE_KEYGUARD,
    READ_PHONE_STATE,
    READ_EXTERNAL_STORAGE,
    GET_TASKS,
    WRITE_EXTERNAL_STORAGE,
    CHANGE_NETWORK_STATE,
    ACCESS_COARSE_LOCATION,
    ACCESS_FINE_LOCATION,
    ADD_VOICEMAIL,
    BODY_SENSORS,
    CALL_PHONE,
    CAMERA,
    GET_ACCOUNTS,
    PROCESS_OUTGOING_CALLS,
    READ_CALENDAR,
    READ_CALL_LOG,
    READ_CONTACTS,
    READ_SMS,
    RECEIVE_MMS,
    RECEIVE_SMS,
    RECEIVE_WAP_PUSH,
    RECORD_AUDIO,
    SEND_SMS,
    USE_SIP,
    WRITE_CALENDAR,
    WRITE_CALL_LOG,
    WRITE_CONTACTS,
};

// "android.permission." followed by the value's name; none for a value outside the list.
std::optional<std::string> AndroidPermissionText(AndroidPermission permission);

} // namespace Game
