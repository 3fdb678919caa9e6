/*
 * Wraps values in the envelope that the client expects around answers and pushes. Both end in
 * Message, which writes the pn and translates the cmd, so a request with cmd 2 is answered as itm.
 * Answers and refusals pass through Reply first, which adds the callback id, the success flag and
 * the error code.
 */
#include "server/game/messages.h"

#include <utility>

namespace zv::server {
namespace {

constexpr std::pair<std::string_view, const char*> kAnswerNames[] = {
    {Cmd::kAdmin, "gm"}, {Cmd::kMain, "main"},  {Cmd::kItem, "itm"},
    {Cmd::kGacha, "ga"}, {Cmd::kMarket, "mkt"}, {Cmd::kFriend, "fnd"},
};

std::string AnswerName(std::string_view cmd) {
  for (const auto& [request, answer] : kAnswerNames) {
    if (request == cmd) return answer;
  }
  // A cmd without an entry goes back unchanged, so even an unknown request can be refused under
  // its own name.
  return std::string(cmd);
}

Command Message(std::string_view cmd, std::string_view pn, WireObject values) {
  values.PutText("pn", pn);
  return {AnswerName(cmd), std::move(values)};
}

Command Reply(const Command& request, WireObject values, bool succeeded, int code) {
  // Only a push goes without an id. No client hands out this one.
  constexpr int kNoCallback = -1;
  // The result is null for a value of another type as well, so an id sent as text is answered with
  // -1.
  const int* id = std::get_if<int>(request.params.Find("callback_id"));
  values.PutInt("callback_id", id ? *id : kNoCallback);
  values.PutBool("succed", succeeded).PutInt("errorcode", code);
  return Message(request.cmd, SubCommandOf(request), std::move(values));
}

}  // namespace

// The view points into the command's own params, so it must not be used after they are changed or
// gone.
std::string_view SubCommandOf(const Command& command) {
  const auto* pn = std::get_if<std::string>(command.params.Find("pn"));
  return pn ? std::string_view(*pn) : std::string_view();
}

bool IsHeartbeat(const Command& request) {
  // With a callback_id, the same request is answered like any other.
  return request.cmd == Cmd::kMain && SubCommandOf(request) == "4" &&
         !request.params.Has("callback_id");
}

Command AnswerTo(const Command& request, WireObject values) {
  return Reply(request, std::move(values), true, 0);
}

Command RefusalOf(const Command& request, int code) {
  return Reply(request, {}, false, code);
}

Command KickPush(std::string_view message) {
  WireObject values;
  if (!message.empty()) values.PutText("msg", message);
  return Message(Cmd::kMain, "5", std::move(values));
}

Command SystemMessagePush(std::string_view message) {
  return Message(Cmd::kMain, "22", WireObject().PutText("msg", message));
}

Command KickProgressPush(int kicked, int total) {
  return Message(Cmd::kAdmin, "20", WireObject().PutInt("cur", kicked).PutInt("total", total));
}

Command ChatLinePush(int sender, std::string_view name, std::string_view message) {
  return Message(
      Cmd::kFriend, "2",
      WireObject().PutInt("sender", sender).PutText("name", name).PutText("msg", message));
}

Command WashedPush(int sender, std::string_view name, WireArray creatures) {
  WireObject values;
  values.PutInt("sender", sender).PutText("name", name).PutArray("back_nubi", std::move(creatures));
  return Message(Cmd::kFriend, "4", std::move(values));
}

}  // namespace zv::server
