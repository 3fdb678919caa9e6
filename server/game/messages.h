#pragma once

#include <string_view>

#include "platform/wire/frames.h"

// The envelope of answers, and the pushes.
namespace zv::server {

// The "cmd" of a request.
namespace Cmd {
inline constexpr char kAdmin[] = "0";
inline constexpr char kMain[] = "1";
inline constexpr char kItem[] = "2";
inline constexpr char kGacha[] = "3";
inline constexpr char kMarket[] = "4";
inline constexpr char kFriend[] = "5";
}  // namespace Cmd

// The "pn" of a request or an answer; empty if it has none.
std::string_view SubCommandOf(const Command& command);
// Nobody waits for its answer, so it gets none.
bool IsHeartbeat(const Command& request);

Command AnswerTo(const Command& request, WireObject values);
Command RefusalOf(const Command& request, int code);

// Without a message, the client shows its own about another device.
Command KickPush(std::string_view message = {});
Command SystemMessagePush(std::string_view message);
Command KickProgressPush(int kicked, int total);
Command ChatLinePush(int sender, std::string_view name, std::string_view message);
Command WashedPush(int sender, std::string_view name, WireArray creatures);

}  // namespace zv::server
