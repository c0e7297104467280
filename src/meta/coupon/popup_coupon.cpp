/*
 * Turns a typed code into granted rewards. OnClick_Confirm screens the code and starts
 * SendCouponIdx, which finds a user id, asks the service, decodes the reply and hands each reward
 * to Grant. The request handle ties these together: while it runs, further confirms are ignored,
 * and closing the popup takes down the loading overlay.
 */
#include "meta/coupon/popup_coupon.h"

#include "core/data/njson.h"
#include "core/game/game_manager.h"
#include "core/popup/popup_manager.h"
#include "core/tables/caption_table.h"
#include "engine/runtime.h"
#include "meta/coupon/coupon_reply.h"
#include "platform/device.h"
#include "player/user_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/social/facebook_manager.h"
#include "services/store/grant.h"

namespace palvoro {
namespace {

constexpr double kTimeoutSeconds = 5;
// A state and a few rewards: well under 1 kB.
constexpr size_t kLargestReply = 64 << 10;

struct CouponItem {
  E_ItemType type;
  const char* caption;
};
// A reward's index picks its entry here, so the order must agree with what the service sends.
// Index 1 with a count of 3 adds three Light and announces the text of caption216 followed by
// "x3".
constexpr CouponItem kCouponItems[] = {{E_ItemType::Gold, "caption154"},
                                       {E_ItemType::Light, "caption216"},
                                       {E_ItemType::Shuffle, "caption217"},
                                       {E_ItemType::Magnifying, "caption215"},
                                       {E_ItemType::DailyStar, "caption258"}};

std::string RefusalCaption(NetStatus state) {
  return state == NetStatus::UseCoupon   ? "caption207"
         : state == NetStatus::NotCoupon ? "caption206"
                                         : "Is ServerError";
}

std::shared_ptr<const platform::HttpCall> Ask(const std::string& code, const std::string& user) {
  const std::string& base = Device().settings.couponUrl;
  // Without a configured address the refusal is answered locally, but as an HttpCall, so the
  // caller awaits and decodes it like any other reply.
  if (base.empty()) return Device().http->Answer(NJson::Encode(CouponType{.state = NetStatus::NotCoupon}));
  const std::string path =
      fmt::format("couponuse/{}/{}", platform::EncodeUrlPart(code), platform::EncodeUrlPart(user));
  return Device().http->Send(
      {.url = platform::JoinUrl(base, path), .timeoutSeconds = kTimeoutSeconds, .maxBytes = kLargestReply});
}

// Gives the line that announces the reward, or nothing if there was nothing to grant.
std::optional<std::string> Grant(const CouponReward& reward) {
  if (reward.type == RewardType::Item && reward.index >= 0 && reward.index < std::ssize(kCouponItems) &&
      reward.count > 0) {
    const CouponItem& item = kCouponItems[reward.index];
    Player().AddItemType(item.type, reward.count, false, true);
    return fmt::format("{} x{}", Caption(item.caption), reward.count);
  }
  // An item with an index outside the table or a count below 1 also arrives here. Its type is not
  // Skin, so the pointer stays null and the reward yields no line.
  const SkinRow* skin =
      reward.type == RewardType::Skin ? DT_KX_Skin::GetSkinDataByShopID(reward.index) : nullptr;
  if (!skin || !GrantSkin(*skin)) return std::nullopt;
  SendGameEvent(GameEventType::UpdateSkinSelect, skin->idx);
  return Caption("caption130", Caption(skin->caption_id));
}

void Tell(const std::string& titleCaption, const std::string& text) {
  PopupManager::Instance().LoadPopup_OneButton(Caption(titleCaption), text, Caption("caption209"));
}

}  // namespace

CouponType DecodeCouponReply(std::string_view body) {
  return NJson::Decode<CouponType>(body).value_or(CouponType{});
}

void QFPopupCoupon::OnClick_Confirm() {
  // The Enter key gets here even under the overlay or a dialog.
  if (request.Running() || IsClosing() || PopupManager::Instance().OpenPopups().back().popup != this) return;
  const std::string code = codeField->Value();
  // None of these can stand as a segment of the request's path.
  if (code.empty() || code == "." || code == "..")
    return ErrorLabel->SetCaption(RefusalCaption(NetStatus::NotCoupon));
  // Removes the message of an earlier attempt, which would otherwise stand there during the new
  // request.
  ErrorLabel->SetText("");
  request = StartRoutine(SendCouponIdx(code));
}

// The request ends with the popup, and nobody else would take its overlay down.
void QFPopupCoupon::Destroy_Popup() {
  if (request.Running()) Game().HideLoading();
}

// The code is taken by value because the coroutine outlives OnClick_Confirm, whose local string is
// gone by the time the request is sent.
Routine QFPopupCoupon::SendCouponIdx(std::string code) {
  Game().ShowLoading();
  std::string user = FacebookManager::getFBId();
  if (user.empty()) user = co_await FirebaseManager::UserAdid();
  const auto call = Ask(code, user);
  co_await Finished(call);
  // Comes before every outcome below, so that neither a dialog nor the error label appears under
  // the overlay.
  Game().HideLoading();
  // A failed call is told in a dialog of its own; a refusal by the service goes to the label,
  // where the player can correct the code.
  if (!call->Ok()) co_return Tell("caption204", call->error);

  const CouponType reply = DecodeCouponReply(call->body);
  if (reply.state != NetStatus::Normal) co_return ErrorLabel->SetCaption(RefusalCaption(reply.state));
  std::vector<std::string> lines;
  for (const CouponReward& reward : reply.rewards)
    if (auto line = Grant(reward)) lines.push_back(std::move(*line));
  if (lines.empty()) co_return;
  // Placed after the loop, so that one call covers all the rewards, and before the dialog that
  // announces them.
  Player().SaveUserData();
  Tell("caption208", Join(lines, "\n"));
}

}  // namespace palvoro
