// One stage on the map: its number, topic and stars, signs for what is special about it, and the way into it.
#pragma once

#include <array>

#include "core/tables/stage_tables.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace palvoro {

// The signs on a stage button, as the map's key lists them.
struct StageSign {
  const char* picture;
  const char* captionId;
  int StageRow::*field;  // above 0 where the stage has the sign; none for the story's, which is a text
  bool isMission;
};
inline constexpr std::array<StageSign, 6> kStageSigns{{
    {"icon_stopwatch", "map_key_time", &StageRow::mission_time, true},
    {"icon_heart", "map_key_miss", &StageRow::mission_miss, true},
    {"icon_target", "map_key_try", &StageRow::mission_try, true},
    {"icon_book", "map_key_story", nullptr, false},
    {"icon_coin", "map_key_coin", &StageRow::coin_index, false},
    {"icon_fire", "map_key_hard", &StageRow::hard_index, false},
}};

class QFStageNumbSlotPref : public Component {
 public:
  Handle<Button> button;
  Handle<Sprite> bgImg;  // the disc under the number
  Handle<Label> nameLabel;
  Handle<Label> stageNameLb;
  Handle<Node> selectObj;
  Handle<Sprite> charSprite;
  Handle<Node> lockBgObj;
  Handle<Sprite> lockBgSprite;
  Handle<Node> clearIcon;
  std::array<Handle<Node>, kStageSigns.size()> signs;
  std::array<Handle<Node>, 3> starIcons;
  Handle<Node> starForAlpha;

  void Init(int inStageID);
  // The stage that the player has reached.
  bool IsSelectStage() const;
  void OnClickBtn();

 private:
  void InitIcons(bool isLock);

  const StageRow* stageInfoData = nullptr;
};

void BuildStageButton(Node& root);

}  // namespace palvoro
