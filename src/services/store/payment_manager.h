// Buys the shop's products and grants them.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace palvoro {

class PaymentManager : public Component, public Singleton<PaymentManager> {
 public:
  void InitPurchase();
};

}  // namespace palvoro
