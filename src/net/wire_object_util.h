#pragma once

#include <string>
#include <string_view>

#include "platform/wire/wire_object.h"

namespace zv {

// What a screen shows while it waits for an answer.
enum class Indicator { Busy, Small, Cover, None };

// The keys that all answers share. The readers throw WireError, which the router catches.
struct WireObjectUtil {
  // The top of an answer callback: `if (!WireObjectUtil::Accept(answer)) return;`. Hides the
  // indicator that the sender showed, and shows the error hint if the server refused.
  static bool Accept(const WireObject& answer, Indicator shown = Indicator::Busy);
  static void Hide(Indicator shown);
  // For when an answer will never come, and nobody knows what was shown for it.
  static void HideIndicators();

  static bool IsSucced(const WireObject& answer);
  static int GetErrorCode(const WireObject& answer);
  static int GetCallbackID(const WireObject& answer);
  static void ShowErrorCode(const WireObject& answer);
  static void SetPn(WireObject& object, std::string_view value);
  static const std::string& GetJsonData(const WireObject& answer);
  // The record in the JSON text under `key`. Defined in net/wire_object_json.h.
  template <class T>
  static T GetJsonData(const WireObject& answer, std::string_view key = "data");
};

}  // namespace zv
