// What the coupon service answers: whether the code was good, and what it grants.
#pragma once

#include <string_view>
#include <vector>

#include "core/data/record.h"

namespace palvoro {

enum class NetStatus { Default, Normal, UseCoupon, NotCoupon };
enum class RewardType { Skin, Item };

struct CouponReward {
  RECORD;
  RewardType FIELD(type);
  int FIELD(index);  // into the coupon's items, or a skin's shop index
  int FIELD(count);
};

struct CouponType {
  RECORD;
  NetStatus FIELD(state);
  std::vector<CouponReward> FIELD(rewards);
};

// A reply that makes no sense is a state of Default, which the game reports as the server's error.
CouponType DecodeCouponReply(std::string_view body);

}  // namespace palvoro
