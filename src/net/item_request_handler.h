/*
 * Declares the item requests; the item uids go out as one integer array, and answers come back
 * through OnResponse.
 */
#pragma once

#include <string_view>
#include <vector>

#include "net/request_event_traits.h"

namespace zv {

// The bag.
class ItemRequestHandler : public RequestEventTraits {
 public:
  void OnResponse(std::string_view pn, const WireObject& answer) const override;

  void SendAsyncItems(const std::vector<int>& item_uid_list,
                      const OnRequestCallBack& callback) const;
};

}  // namespace zv
