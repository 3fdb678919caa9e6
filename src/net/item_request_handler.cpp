/*
 * Sends the item list request and passes answers to their callbacks, except those whose pn is
 * kIgnored, which end here without a callback being run.
 */
#include "net/item_request_handler.h"

#include "net/request_define.h"

namespace zv {
namespace {

using enum ItemPn;

}  // namespace

void ItemRequestHandler::OnResponse(std::string_view pn, const WireObject& answer) const {
  if (!Is(pn, kIgnored)) RunCallback(answer);
}

void ItemRequestHandler::SendAsyncItems(const std::vector<int>& item_uid_list,
                                        const OnRequestCallBack& callback) const {
  Send(kAsyncItems, NewRequestObject(callback).PutIntArray("item_uid_list", item_uid_list));
}

}  // namespace zv
