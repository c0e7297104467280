/*
 * Builds the passport popup: a card with a scrolling grid that has a tile for each group of
 * stages, category by category. The panel, collider and grid are handed to the popup, whose
 * Load_Popup arranges the tiles and sizes the collider, so neither is final here.
 */
#include "core/tables/stage_tables.h"
#include "engine/base/strings.h"
#include "kit/kit.h"
#include "lobby/planet_list/popup_alien_list.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

constexpr int kPlacesInARow = 3;
constexpr Vec2 kPlaceCell{184, 208};

// Stamped once its last stage is cleared; until then its flag shows if the player has arrived.
void BuildPlace(Node& grid, const GroupRow& group) {
  const auto& stages = DT_KX_StageList::GetStageTableStageInfoList(group.idx);
  // A group without stages gets no tile; front() and back() below rely on this.
  if (stages.empty()) return;
  // For a group of stages 11 to 20, LastStage 10 shows the lock and 11 the flag; clearing stage 20
  // brings the stamp.
  const bool reached = stages.front()->idx <= Player().LastStage();
  const Vec2 middle(0, 24);

  Node& place = grid.AddChild("Place").Add<Widget>(kPlaceCell);
  kit::Plate(place, {}, kPlaceCell - Vec2(12, 12), reached ? kWhite : kit::kWell);
  if (Player().IsClearStage(stages.back()->idx)) {
    // The stamp's image name comes from the flag's, so each flag_ icon needs a stamp_ partner.
    Node& stamp = kit::Image(place, ReplaceAll(group.group_icon, "flag_", "stamp_"), middle, {132, 132});
    stamp.rotation = group.order_idx % 2 == 0 ? -7 : 6;
  } else {
    kit::Image(place, "ring", middle, {120, 120}, reached ? kit::kSun.body : kit::kTrack);
    kit::Image(place, reached ? group.group_icon : "icon_lock", middle, reached ? Vec2(72, 72) : Vec2(52, 52),
               kWhite.WithAlpha(reached ? 1 : 0.55f));
  }
  kit::Text(place, {0, -68}, {160, 52}, kit::kSmall.In(reached ? kit::kInk : kit::kSoftInk),
            group.caption_group);
}

}  // namespace

void BuildPlanetList(Node& root) {
  auto& popup = root.Add<QFPopupAlienList>();
  const kit::PopupCard card(popup, {620, 880});
  card.Title("map_passport", kit::kBlue);
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));

  const auto list = kit::ScrollList(card, {0, -14}, {kPlacesInARow * kPlaceCell.x + 8, 740});
  list.view.collider->SetEnabled(false);  // the popup has its own
  popup.scrollPanel = list.view.panel;
  popup.scrollCollider = list.content.Add<BoxCollider>();

  // The first row's centre lies half a cell, 104, below the content's top, so its tiles start at
  // that edge.
  Node& grid = list.content.AddChild("Places", {0, -kPlaceCell.y / 2});
  popup.slotGrid = grid.Add<GridLayout>(kPlaceCell, kPlacesInARow, Pivot::Top);
  for (const auto& [category, row] : DT_KX_StageList::GetStageTableCategoryList())
    for (const GroupRow* group : DT_KX_StageList::GetStageTableGroupList(category)) BuildPlace(grid, *group);
}

}  // namespace palvoro
