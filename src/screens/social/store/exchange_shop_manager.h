#pragma once

#include <string_view>
#include <vector>

#include "screens/social/store/restocked_page.h"

namespace zv {

struct DialogueData;
class ExchangeItem;
class Grid;
class Label;

// The store's page where a clerk trades one thing for another.
class ExchangeShopManager : public RestockedPage {
 public:
  void Show();
  void UpdateTime() override;
  // The clerk says it.
  void SetDia(std::string_view value);
  // After the player's means have changed.
  void RefreshOffers();

 private:
  friend Reflect<ExchangeShopManager>;

  void Awake() override;
  std::string AnyGreeting() const;
  void RequestList() override;
  void OnGetExchangeShopBack(const WireObject& answer);
  void ClickPanel();

  Grid* _grid = nullptr;
  Label* _dia = nullptr;
  Label* _reset_times = nullptr;
  std::vector<ExchangeItem*> _items;
  std::vector<const DialogueData*> _diaGroup;  // The clerk's greetings.
};

}  // namespace zv
