/*
 * Publishes the player's own entry, reads everyone's for the current puzzle language, and cuts
 * ranked lists from them. ReadRanking fills one list that is kept for the run; the world, tier and
 * friend rankings are picked out of it without reading again, so they are empty until a read has
 * succeeded. All of them point to the same entries, so a rank written for one list can be seen
 * through the others.
 */
#include "services/cloud/ranking.h"

#include <algorithm>

#include "core/data/njson.h"
#include "core/events/game_event_subject.h"
#include "core/tables/progress_tables.h"
#include "engine/scene/singleton.h"
#include "platform/log.h"
#include "player/user_data_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/providers.h"
#include "services/social/facebook_manager.h"

namespace palvoro {
namespace {

struct LoadedRanking {
  std::string node;  // where the entries came from
  RankList world;
  bool isItWorking = false;
};

std::string LanguageNode() {
  switch (PuzzleLanguage()) {
    case E_PuzzleLanguage::Korean: return "RANKING_KR";
    case E_PuzzleLanguage::French: return "RANKING_FR";
    default: return "RANKING";
  }
}

// However the puzzle language has come to change, the other language's entries are gone.
LoadedRanking& Loaded() {
  // exchange() stores the present node and returns the one from the last call. After a switch from
  // "RANKING_KR" to "RANKING_FR" the two differ and the list is emptied. `isItWorking` is left
  // alone, because a read under way notices the switch by itself.
  auto& loaded = PerRun<LoadedRanking>();
  if (std::exchange(loaded.node, LanguageNode()) != LanguageNode()) loaded.world.clear();
  return loaded;
}

// An entry is a level, points, a name and an address: a few hundred bytes. Anything much longer is no entry.
constexpr size_t kLargestEntry = 4 << 10;

RankList DecodeEntries(const Cloud::Children& children) {
  RankList entries;
  // The map hands out its children in order of user id, and this becomes the order among equal
  // points later on.
  for (const auto& [uid, text] : children) {
    if (text.size() > kLargestEntry) {
      LogWarning("A ranking entry is too long to be one, and is passed over.");
      continue;
    }
    // An entry that decodes only with flaws is dropped as well, and a bad one costs no more than
    // itself: the loop goes on to the next.
    bool flawed = false;
    const auto info = NJson::Decode<RankingInfo>(text, &flawed);
    if (info && !flawed) entries.push_back(std::make_shared<UserRank>(UserRank{*info, uid}));
  }
  return entries;
}

Routine ReadRanking() {
  Cloud::Path path;
  std::optional<Cloud::Children> children;
  // The language can change during the wait. If "RANKING_KR" was asked for and French is chosen
  // meanwhile, that reply is thrown away and "RANKING_FR" is read; otherwise Korean players would
  // be filed as French ones.
  do {
    path = {LanguageNode()};
    children = co_await Services().cloud->Read(path);
  } while (path.front() != LanguageNode());

  // A failed read keeps the entries from before. The event goes out all the same, so that a screen
  // waiting for it is not left waiting, and the flag is cleared first so that its handler can
  // start another load.
  if (children) Loaded().world = DecodeEntries(*children);
  Loaded().isItWorking = false;
  SendGameEvent(GameEventType::Update_RankingList);
}

Routine Publish(Cloud::Path path, std::string entry) {
  const bool arrived = co_await Services().cloud->Write(path, entry);
  if (!arrived) LogDebug("The ranking entry was not published.");
}

RankList RankThose(RankTypeList type, const std::function<bool(const UserRank&)>& belongs) {
  RankList list;
  for (const auto& entry : Loaded().world)
    if (belongs(*entry)) list.push_back(entry);
  SortAndIndex(list, type);
  SendGameEvent(GameEventType::Update_RankingList);
  return list;
}

}  // namespace

void SortAndIndex(RankList& list, RankTypeList type) {
  // The stable sort leaves equal points in the order they came in, so tied players do not swap
  // places from one call to the next.
  std::ranges::stable_sort(list, std::greater{}, [](const auto& entry) { return entry->bpPoint; });
  for (size_t i = 0; i < list.size(); ++i) {
    // A tie copies the rank of the entry before it, so ranks must be given from the front and
    // after sorting. The index counts on through the tie: with 90 at 1 and 2, the 80 at index 3
    // gets 3 + 1 = 4.
    const bool tied = i > 0 && list[i]->bpPoint == list[i - 1]->bpPoint;
    list[i]->RankIn(type) = tied ? list[i - 1]->RankIn(type) : i + 1;
  }
}

void FirebaseManager::SaveMyBP() {
  const std::string userId = FacebookManager::getFBId();
  if (userId.empty()) return;
  const RankingInfo entry{.bpLv = Player().BPLevel(),
                          .bpPoint = Player().TotalBrilliancePoint(),
                          .pictureUrl = FacebookManager::GetDisplayPic(),
                          .userName = FacebookManager::getDisplayname()};
  StartServiceRoutine(Publish({LanguageNode(), userId}, NJson::Encode(entry)));
}

void FirebaseManager::LoadBPRanking() {
  // Tests and sets the flag in one step. A call during a read starts no second one; the event of
  // the first serves both.
  if (!std::exchange(Loaded().isItWorking, true)) StartServiceRoutine(ReadRanking());
}

const RankList& FirebaseManager::bpRankList() { return Loaded().world; }

std::shared_ptr<UserRank> FirebaseManager::myBPRanking() {
  const std::string userId = FacebookManager::getFBId();
  const auto found = std::ranges::find(bpRankList(), userId, &UserRank::uid);
  return userId.empty() || found == bpRankList().end() ? nullptr : *found;
}

RankList FirebaseManager::LoadBPWorldRanking() {
  return RankThose(RankTypeList::WORLD, [](const UserRank&) { return true; });
}

RankList FirebaseManager::LoadTierRanking() {
  const auto mine = myBPRanking();
  // The published level goes before the live one, so the player is put in the tier where their own
  // entry is counted, even after levelling up since.
  const std::string tier = DT_KX_Level::GetTierCaption(mine ? mine->bpLv : Player().BPLevel());
  return RankThose(RankTypeList::TIER,
                   [&](const UserRank& entry) { return DT_KX_Level::GetTierCaption(entry.bpLv) == tier; });
}

std::optional<RankList> FirebaseManager::LoadBPFriendRanking() {
  const auto mine = myBPRanking();
  const auto& friends = FacebookManager::GetFriendList();
  if (!friends || friends->empty()) {
    // No list is built here, so RankThose neither ranks the player nor sends its event; the rank
    // is written by hand.
    if (mine) mine->friendRanking = 1;
    return std::nullopt;
  }
  return RankThose(RankTypeList::FRIEND, [&](const UserRank& entry) {
    // Lets the player's own entry in among the friends. Without one `mine` is null and matches no
    // entry.
    return &entry == mine.get() || std::ranges::count(*friends, entry.uid) > 0;
  });
}

}  // namespace palvoro
