// The coupon service's reply: a state and the rewards it grants.
#include "meta/coupon/coupon_reply.h"
#include "support/fuzz_game.h"

using namespace palvoro;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DecodeCouponReply(fuzz::Text(data, size));
  return 0;
}
