#include "services/store/payment_manager.h"

namespace palvoro {

void PaymentManager::InitPurchase() {
  // TODO
}

}  // namespace palvoro
