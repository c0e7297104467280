/*
 * Fills a ranking row with one player's entry and then waits for that player's picture. Texts and
 * colours are set at once, while the picture is requested from GameServiceManager and announced by
 * an Update_FriendPicture event. PictureUid links the two halves: it names the player the row
 * stands for now, so an answer for an earlier player is ignored.
 */
#include "lobby/ranking/ranking_slot.h"

#include "engine/base/strings.h"
#include "kit/text.h"
#include "puzzle/logic/logic_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/game_service_manager.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

constexpr const char* kMedals[] = {"icon_medal_gold", "icon_medal_silver", "icon_medal_copper"};
constexpr Color kTileColors[] = {kit::kBlue.body, kit::kCoral.body, kit::kGo.body, kit::kSun.lip};
constexpr Color kOwnRowColor = Color::Rgb(0xFFE9A8);
constexpr size_t kLongestName = 20;

// Ranks count from 1, so 0 has no medal, and rank - 1 is a valid index whenever this is true.
bool HasMedal(uint64_t rank) { return rank >= 1 && rank <= std::size(kMedals); }

}  // namespace

void QFPopupRankingSlot::SetBPUserRanking(UserRank& data, RankTypeList rankType) {
  SetActive(true);
  plate->color = data.uid == FacebookManager::getFBId() ? kOwnRowColor : kWhite;
  const uint64_t rank = data.RankIn(rankType);
  icon_medal->SetPicture(HasMedal(rank) ? kMedals[rank - 1] : "");
  const auto lettering = kit::kHeading.Sized(30);
  kit::SetLettering(*RankingLabel, HasMedal(rank) ? lettering.OnScenery() : lettering);
  RankingLabel->SetText(std::to_string(rank));

  std::u32string name = ToLetters(data.userName);
  // Counted in letters and not in bytes, so no character is cut in half. A name of 20 letters
  // stays whole; one of 21 becomes its first 19 and an ellipsis.
  if (name.size() > kLongestName) name = name.substr(0, kLongestName - 1) + U'…';
  ProfileLabel->SetText(ToUtf8(name));
  initial->SetText(ToUpper(ToUtf8(name.substr(0, 1))));
  // The first letter picks the colour, so a name keeps its colour in every list: 'A' is 65, and 65
  // % 4 gives the second one. An empty name has no front() to read and takes the first.
  initialTile->color = kTileColors[name.empty() ? 0 : name.front() % std::size(kTileColors)];
  bpLvLabel->SetText(std::to_string(data.bpLv));
  bpPointLabel->SetText(WithThousands(data.bpPoint));

  // Set before the request, because both the check below and the event handler compare against it.
  // The old picture goes at the same time, or a reused row would show the previous player's face.
  PictureUid = data.uid;
  Profile->SetPicture("");
  initialTile->SetActive(true);
  RegisterGameEvent(GameEventType::Update_FriendPicture);
  // A row is used again for other players as the list scrolls, and goes with the popup. Its picture is
  // fetched once the row is in view or about to be.
  const auto shown = [row = Handle<QFPopupRankingSlot>(this), uid = data.uid] {
    using Want = GameServiceManager::Want;
    // The handle is tested first, since the row may have been destroyed by the time this is
    // called. The uid is a copy of its own for the same reason: data need not live that long.
    if (!row || row->PictureUid != uid || !row->GetNode().ActiveInHierarchy()) return Want::Gone;
    return row->NearView() ? Want::Now : Want::Later;
  };
  GameServiceManager::Instance().UpdateTextureProfile(GameEventType::Update_FriendPicture, data.pictureUrl,
                                                      data.uid, shown);
}

bool QFPopupRankingSlot::SetMyBPRanking(RankTypeList rankType) {
  const auto mine = FirebaseManager::myBPRanking();
  if (!mine) return false;
  SetBPUserRanking(*mine, rankType);
  // Has to follow SetBPUserRanking, which letters the number. With a medal the lettering chosen
  // there stays.
  if (!HasMedal(mine->RankIn(rankType))) RankingLabel->color = Logic().GetUIColorByTheme();
  return true;
}

bool QFPopupRankingSlot::NearView() const {
  const auto* list = GetNode().GetInParents<WrapContentList>();
  return !list || list->IsNearView(*this);
}

void QFPopupRankingSlot::HandleGameEvent(GameEvent& ge) {
  ge.Reset();
  // The event concerns one player but reaches all registered rows, so each picks out its own.
  if (ge.ReadString() != PictureUid) return;
  Profile->SetPicture(GameServiceManager::Instance().GetProfileTexture(PictureUid));
  // Without a picture the tile with the initial stays.
  initialTile->SetActive(!Profile->GetPicture());
}

}  // namespace palvoro
