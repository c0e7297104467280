// The rankings by brilliance points: what each player publishes, and how a list of players is ranked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data/record.h"

namespace palvoro {

enum class RankTypeList { TIER, WORLD, FRIEND };

// Stored in the cloud as JSON.
struct RankingInfo {
  RECORD;
  int FIELD(bpLv, 1);
  int FIELD(bpPoint);
  std::string FIELD(pictureUrl);
  std::string FIELD(userName);
};

// One player. The three lists share it, and each writes a rank of its own.
struct UserRank : RankingInfo {
  uint64_t& RankIn(RankTypeList list) {
    return list == RankTypeList::TIER    ? tierRanking
           : list == RankTypeList::WORLD ? worldRanking
                                         : friendRanking;
  }

  std::string uid;
  uint64_t worldRanking = 0;
  uint64_t friendRanking = 0;
  uint64_t tierRanking = 0;
};

using RankList = std::vector<std::shared_ptr<UserRank>>;

// Most points first. Equal points share a rank: 100, 90, 90, 80 rank 1, 2, 2, 4.
void SortAndIndex(RankList& list, RankTypeList type);

}  // namespace palvoro
