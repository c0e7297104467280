// Every outside service at once answers with damaged replies: sound ones with bytes flipped, cut, repeated or
// retyped, odd statuses and dates, and the cloud's copies of a save and its ranking entries spoiled. The game
// must neither crash nor hang, must leave no overlay up, and must be left where the player can close
// everything.
//
// The suite plays a few rounds. PALVORO_SOAK_SEED is the first round's seed and PALVORO_SOAK_REPLY_ROUNDS
// their number; a failing round names its seed, and PALVORO_SOAK_SEED=<that> PALVORO_SOAK_REPLY_ROUNDS=1
// replays it.
#include <random>

#include "core/data/njson.h"
#include "core/tables/table_manager.h"
#include "lobby/ranking/popup_ranking.h"
#include "meta/coupon/popup_coupon.h"
#include "player/storage/save_text.h"
#include "services/cloud/cloud.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"
#include "services/services_fixture.h"
#include "services/store/payment_manager.h"
#include "support/loopback_server.h"

namespace palvoro {
namespace {

int ReplyKnob(const char* name, int shortForm) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : shortForm;
}

// Spoils a text in the ways that a broken server or a bad connection would.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random(seed) {}

  std::string Mutate(std::string text) {
    const int changes = Below(4);
    for (int i = 0; i < changes; ++i) MutateOnce(text);
    return text;
  }

  bool Chance() { return Below(2) == 0; }

  LoopbackServer::Reply Spoil(LoopbackServer::Reply reply) {
    constexpr int kStatuses[] = {200, 204, 301, 302, 400, 404, 500, 503};
    if (Below(4) == 0) reply.status = kStatuses[Below(std::size(kStatuses))];
    if (reply.status == 301 || reply.status == 302)
      reply.headers["Location"] = Below(2) == 0 ? "/again" : Mutate("file:///etc/passwd");
    for (auto& [name, value] : reply.headers) value = Mutate(value);
    if (Below(6) == 0) reply.headers["Content-Type"] = Mutate("text/html; charset=utf-8");
    reply.body = Mutate(std::move(reply.body));
    return reply;
  }

 private:
  int Below(size_t bound) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(bound) - 1)(random);
  }
  size_t Place(const std::string& text) { return text.empty() ? 0 : Below(text.size() + 1); }

  void MutateOnce(std::string& text) {
    static const std::string kFragments[] = {
        "-1",       "2147483648", "-2147483649", "1e309", "99999999999999999999", "null",    "true",
        "[]",       "{}",         "\"\"",        "\"x\"", "[[[[[[[[[[",           "\\u0000", "\xff\xfe",
        "\xe0\xb8", "[ff0000]",   "../../",      "%2F..", std::string(1, '\0'),   ",",       "\""};
    const size_t at = Place(text);
    switch (Below(6)) {
      case 0:  // a flipped byte
        if (!text.empty()) text[std::min(at, text.size() - 1)] ^= static_cast<char>(1 << Below(8));
        break;
      case 1: text.resize(at); break;  // cut short
      case 2: text.erase(at, Below(16)); break;
      case 3: text.insert(at, kFragments[Below(std::size(kFragments))]); break;
      case 4: text.insert(at, text.substr(at, Below(64))); break;  // repeated
      case 5: {                                                    // a value of another kind
        const size_t colon = text.find(':', at);
        if (colon == std::string::npos) break;
        const size_t end = text.find_first_of(",}]", colon);
        text.replace(colon + 1, end == std::string::npos ? 0 : end - colon - 1,
                     kFragments[Below(std::size(kFragments))]);
        break;
      }
    }
  }

  std::mt19937 random;
};

// Sound replies, before they are spoiled.
LoopbackServer::Reply SoundReply(const LoopbackServer::Request& request, const std::string& picture) {
  if (request.path.ends_with("/chksvc"))
    return {.body = R"({"Android_version_key":"9.1.0","option":"3","applaunch":"2","stagemin":"4",)"
                    R"("limit_package_time1":"600","bone_time":"60","rankTabView":true,"mission_time":"9",)"
                    R"("support_url_en":"https://help.example/","Interstitial_Start_Stage":"5"})"};
  if (request.path.starts_with("/couponuse/"))
    return {.body = R"({"state":1,"rewards":[{"type":1,"index":0,"count":100},{"type":0,"index":2003},)"
                    R"({"type":1,"index":4,"count":3},{"type":1,"index":2,"count":1}]})"};
  if (request.path.starts_with("/pictures/")) return {.body = picture};
  return {.body = "{}", .headers = {{"Date", "Tue, 01 Jan 2030 15:00:00 GMT"}}};
}

class MutatedReplies : public ServicesFixture, public testing::WithParamInterface<int> {
 protected:
  MutatedReplies() {
    platform::Settings& settings = device.settings;
    settings.remoteSettingsUrl = server.Url("/settings");
    settings.clockUrl = server.Url("/clock");
    settings.couponUrl = server.Url("/");
    settings.purchaseReportUrl = server.Url("/report");
    PlantRanking();
  }

  // The cloud's entries, and the pictures they point at, are spoiled too.
  void PlantRanking() {
    for (int i = 0; i < 8; ++i) {
      const RankingInfo entry{.bpLv = 1 + 7 * i,
                              .bpPoint = 100 * i,
                              .pictureUrl = server.Url(fmt::format("/pictures/{}.png", i)),
                              .userName = fmt::format("player {}", i)};
      cloud.Set({"RANKING", mutator.Mutate(fmt::format("profile-{}", i))},
                mutator.Mutate(NJson::Encode(entry)));
    }
  }

  void RedeemCoupon(const std::string& code) {
    auto* popup = LoadPopup<QFPopupCoupon>(E_PopupPrefab::QF_4021_0_Popup_Coupon);
    ASSERT_TRUE(popup);
    Wait(0.5);
    popup->codeField->SetValue(code);
    Tap("OnClick_Confirm");
    Wait(6);
    CloseEverything();
  }

  void BuyCoins() {
    PaymentManager::Instance().BuyProductID("palvoro.coins_300");
    Wait(0.5);
    Tap("OnClickOneBtn");
    Wait(3);
    CloseEverything();
  }

  void LookAtTheRanking() {
    LoadPopup<QFPopupRanking>(E_PopupPrefab::QF_4024_0_Popup_Ranking);
    Wait(1);
    for (const char* tab : {"OnClick_WordRanking", "OnClick_FriendRanking", "OnClick_TierRanking"}) {
      Tap(tab);
      Wait(2);
    }
  }

  // Another profile's copy comes back spoiled: sometimes as it is stored, sometimes inside its cipher.
  void SpoilACopyInTheCloud(const std::string& from, const std::string& to) {
    const auto copy = cloud.Children({"USERS", "FACEBOOK", "profile-" + from}).value_or(Cloud::Children{});
    for (const auto& [child, text] : copy) {
      const std::string spoiled =
          mutator.Mutate(mutator.Chance() ? text : EncodeSaveText(mutator.Mutate(DecodeSaveText(text))));
      cloud.Set({"USERS", "FACEBOOK", "profile-" + to, child}, spoiled);
    }
  }

  // A restored record that has lost the player's consent asks for it again, which the back key won't answer.
  void CloseEverything() {
    for (int presses = 0; presses < 12 && PopupCount() > 0; ++presses) {
      if (!Tap("OnClickAgreeAll")) PressBack();
      Wait(0.5);
    }
  }

  static std::string DescribeLabels() {
    std::string text;
    for (const LabelInfo& label : VisibleLabels()) text += label.text + " | ";
    return text;
  }

  // What the rest of the game reads of the remote settings.
  static void ReadRemoteSettings() {
    for (const E_AdsType key : EnumValues<E_AdsType>()) TableManager::GetAdsTableData(key);
    GameServiceManager::BuildVersionCheck();
    GameServiceManager::RemoteInt(&VersionCheck::mission_time, 8);
  }

  std::mutex mutex;
  Mutator mutator{static_cast<uint32_t>(GetParam())};
  std::mt19937 serverRandom{static_cast<uint32_t>(GetParam()) ^ 0x5eedu};
  const std::string picture = platform::EncodePng({2, 2, std::vector<uint8_t>(16, 255)});
  LoopbackServer server{[this](const LoopbackServer::Request& request) {
    const std::lock_guard lock(mutex);
    return Mutator(serverRandom()).Spoil(SoundReply(request, picture));
  }};
};

TEST_P(MutatedReplies, NeitherCrashNorHang) {
  SCOPED_TRACE(fmt::format("replay with PALVORO_SOAK_SEED={} PALVORO_SOAK_REPLY_ROUNDS=1", GetParam()));
  SharedDataManager::Instance().SetTosAgreeTime();  // as any player in the lobby has
  Wait(5);                                          // the remote settings and the clock, and their retries
  ReadRemoteSettings();
  RedeemCoupon("SPRING");
  RedeemCoupon("a/b c");
  BuyCoins();
  LogIn("ada");
  SpoilACopyInTheCloud("ada", "cy");
  LogIn("cy");
  Wait(3);
  CloseEverything();
  LookAtTheRanking();
  ReadRemoteSettings();

  EXPECT_FALSE(OverlayIsUp());
  CloseEverything();
  for (const auto& open : PopupManager::Instance().OpenPopups())
    ADD_FAILURE() << "still open: " << Description(open.prefab) << " " << DescribeLabels();
  EXPECT_GE(Player().GetGold(), 0);
  EXPECT_GE(Player().GetShuffleWorkHint(), 0);
  for (const char* service : {"/settings/chksvc", "/clock", "/couponuse/", "/report"})
    EXPECT_TRUE(std::ranges::any_of(server.Requests(),
                                    [&](const auto& request) { return request.path.starts_with(service); }))
        << "nothing asked of " << service;
}

const int kFirstSeed = ReplyKnob("PALVORO_SOAK_SEED", 1);
INSTANTIATE_TEST_SUITE_P(Seeds, MutatedReplies,
                         testing::Range(kFirstSeed, kFirstSeed + ReplyKnob("PALVORO_SOAK_REPLY_ROUNDS", 4)));

}  // namespace
}  // namespace palvoro
