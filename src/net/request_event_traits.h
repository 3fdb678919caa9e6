#pragma once

#include <string_view>

#include "net/callback_table.h"
#include "platform/wire/wire_object.h"

namespace zv {

class NetworkManager;
struct SubCommand;

// The base of the handlers, each of which sends and receives one command. They hold no state.
class RequestEventTraits {
 public:
  virtual ~RequestEventTraits() = default;

  // An answer or a push of this handler's command. Throws WireError for a malformed one.
  virtual void OnResponse(std::string_view /*pn*/, const WireObject& /*answer*/) const {}

 protected:
  static NetworkManager& network();
  static WireObject NewRequestObject(const OnRequestCallBack& callback, bool putuidpwd = true);
  static WireObject NewRequestObject(bool putuidpwd);
  // Logs the sender's name, never the request: that holds the password.
  static void Send(const SubCommand& sub_command, WireObject request,
                   const char* sender = __builtin_FUNCTION());
  static void RunCallback(const WireObject& answer);
  static int Language();
  static void print(std::string_view text);
};

}  // namespace zv
