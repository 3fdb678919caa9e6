#pragma once

#include <string_view>

namespace zv {

class GameClient;

// How the main and the guest connection tell of what befalls them.

inline constexpr char kConnectionFailedHint[] = "[FFFF00]Connection failed! 無法連接伺服器[-]";

// Logged as well as shown, so that how often it comes can be followed.
void ShowConnectionFailed();
void ShowLogMessage(std::string_view level, std::string_view message);
// Logs the client's reports, but for the warnings, which are its owner's to act on.
void LogInfoAndErrors(GameClient& client);

}  // namespace zv
