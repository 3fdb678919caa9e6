#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "screens/social/store/exchange_struct.h"

namespace zv {

class Label;
class Sprite;

// One offer of the exchange: what it costs, and what it gives.
class ExchangeItem : public Component {
 public:
  using Offer = std::shared_ptr<ExchangeStruct>;

  void Init(const Offer& data);
  // The sold-out mark, and the arrow that tells whether the player can pay.
  void ShowAvailability();
  void CheckEvent();

  int DebugID() const { return exchange_data->market_id; }

 private:
  friend Reflect<ExchangeItem>;

  bool hasItem() const;
  // A reset may refill the row while the question is up, so the offer is passed along.
  void ConfirmExChange(const Offer& offer);
  void OnGoExchangeBack(const Offer& offer, const WireObject& answer);
  // A picture is named "nubi", "head" or by its item's id.
  void ClickItem(Node& button);

  Sprite* _item = nullptr;
  Label* _item_am = nullptr;
  Label* _item_name = nullptr;
  Sprite* _cost_item = nullptr;
  Label* _cost_item_am = nullptr;
  Label* _cost_item_name = nullptr;
  Node* _headFrame = nullptr;  // Tells a portrait from the creature it shows.
  Node* _soldOut = nullptr;
  Sprite* _arrow1 = nullptr;

  Offer exchange_data;
  std::string _from;
  std::string _to;
};

}  // namespace zv
