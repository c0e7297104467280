// One player's row in a ranking.
#pragma once

#include "core/scroll/wrap_content.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "services/cloud/ranking.h"

namespace palvoro {

class QFPopupRankingSlot : public RVUIContents {
 public:
  Handle<Sprite> plate;
  Handle<Sprite> icon_medal;
  Handle<Label> RankingLabel;
  Handle<Sprite> Profile;
  Handle<Label> initial;  // on a coloured tile, for as long as there is no picture
  Handle<Sprite> initialTile;
  Handle<Label> ProfileLabel;
  Handle<Label> bpLvLabel;
  Handle<Label> bpPointLabel;

  void SetBPUserRanking(UserRank& data, RankTypeList rankType);
  // False when the player has no entry.
  bool SetMyBPRanking(RankTypeList rankType);
  void HandleGameEvent(GameEvent& ge) override;
  // In its list's view or about to be; a row outside a list always is.
  bool NearView() const;

 private:
  std::string PictureUid;  // whose picture the row waits for
};

void BuildRankingSlot(Node& root);

}  // namespace palvoro
