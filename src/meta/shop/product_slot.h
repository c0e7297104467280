// What all the things that sell one product have in common: its price, its countdown and the purchase.
#pragma once

#include "core/events/game_event_handler.h"
#include "core/tables/shop_table.h"
#include "engine/ui/label.h"

namespace palvoro {

class ProductSlot : public GameEventHandler {
 public:
  Handle<Label> cashLb;
  Handle<Label> remainTimeLabel;

  // Follows the store's prices and the clock.
  void HandleGameEvent(GameEvent& ge) override;

 protected:
  // Takes the product on and shows its price. Null when the table lacks it; nothing can be bought then.
  const ProductRow* Sell(int productIdx);
  virtual void UpdatePrice();
  void Buy() const;

  void StartCountdown();
  // Each second of the countdown. When the time is up, it has the shop's list rebuilt.
  virtual void UpdateRemainTime();
  double SecondsLeft() const;

  int tableID = 0;
  std::string productID;
  bool enablePurchase = false;
};

}  // namespace palvoro
