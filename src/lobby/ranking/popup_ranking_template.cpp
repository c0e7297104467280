/*
 * Builds the nodes of the ranking popup, of a single ranking row, and of the popup that explains
 * the tiers. The builders hand each node that changes later to the popup or row component as a
 * handle. Texts, pictures and visibility are filled in through those handles, so a handle left
 * unset here would fail only once it is used. The tier popup has no such handles, because its
 * content is worked out completely while it is built.
 */
#include "core/popup/popup_default.h"
#include "core/tables/caption_table.h"
#include "core/tables/progress_tables.h"
#include "kit/kit.h"
#include "lobby/ranking/popup_ranking.h"
#include "player/user_data_manager.h"

namespace palvoro {
namespace {

constexpr Vec2 kRowSize{548, 88};
// Rows are 88 high, so a pitch of 96 leaves 8 between them, and the window of 520 shows a little
// over five.
constexpr float kRowPitch = 96;
constexpr Vec2 kListAt{0, -10};
constexpr Vec2 kListWindow{572, 520};
constexpr float kFootY = -345;

void AddTabs(Node& card, QFPopupRanking& popup) {
  const auto add = [&](RankTypeList type, Action action, const std::string& caption) {
    const int place = static_cast<int>(type);
    // The enum's value gives both the position and the index: 0 stands at x -192, 1 at the centre
    // and 2 at 192. A value outside 0 to 2 would write past the array.
    const auto tab = kit::Tab(card, {(place - 1) * 192, 312}, {188, 88}, std::move(action), caption);
    popup.tabs[place] = {tab.button, tab.on};
  };
  // The first tab is named after the player's own tier, read once while the popup is built.
  add(RankTypeList::TIER, ACTION(popup, OnClick_TierRanking),
      DT_KX_Level::GetTierCaption(Player().BPLevel()));
  add(RankTypeList::WORLD, ACTION(popup, OnClick_WordRanking), "ranking_world");
  add(RankTypeList::FRIEND, ACTION(popup, OnClick_FriendRanking), "ranking_friends");
}

void AddList(Node& card, QFPopupRanking& popup) {
  kit::Plate(card, kListAt, kListWindow + Vec2(0, 16));
  const auto list = kit::ScrollList(card, kListAt, kListWindow);
  // Half a pitch down, because a row is laid out around its centre: 48 covers the upper 44 of the
  // first row and half the gap.
  auto& rows = list.content.AddChild("Rows", {0, -kRowPitch / 2}).Add<QFPopupRankingWraper>();
  rows.cellHeight = kRowPitch;
  rows.maxPerLine = 1;
  popup.slotGrid = rows;
}

// What stands in the list's place while there is nothing to list.
void AddNotices(Node& card, QFPopupRanking& popup) {
  Node& layer = kit::Layer(card, "Notices");
  popup.Loading_ani = kit::Image(layer, "icon_globe", kListAt).GetNode();
  kit::Spin(*popup.Loading_ani, 2);

  // The caption key also names the group's node.
  const auto notice = [&](const std::string& picture, const std::string& caption) -> Node& {
    Node& group = layer.AddChild(caption, kListAt);
    kit::Bob(kit::Image(group, picture, {0, 120}, {150, 150}));
    kit::Text(group, {0, -40}, {480, 140}, kit::kBody, caption);
    return group;
  };
  popup.LoadingPref = notice("icon_trophy", "ranking_empty");
  popup.InviteFriend = notice("icon_friends", "ranking_no_friends");
  // The button is a child of the notice, so it shows and hides along with it.
  kit::PushButton(*popup.InviteFriend, kit::kGo, {0, -175}, {340, 100}, ACTION(popup, OnClick_InviteFriend),
                  "ranking_invite", "icon_mail");
}

}  // namespace

void BuildRankingSlot(Node& root) {
  auto& slot = root.Add<QFPopupRankingSlot>();
  slot.plate = kit::Plate(root, {}, kRowSize, kWhite, 16);
  // The medal and the number share one place, so that ranks with a medal carry their number on it.
  slot.icon_medal = kit::Image(root, "", {-230, 0}, {76, 76});
  slot.RankingLabel = kit::Text(root, {-230, 0}, {76, 48}, kit::kBody);

  const Vec2 faceAt(-150, 0), faceSize(66, 66);
  // The tile with the initial and the picture have the same place and size; the row hides the tile
  // once it has a picture.
  slot.initialTile = kit::Plate(root, faceAt, faceSize, kWhite, 16);
  slot.initial = kit::FreeText(*slot.initialTile, {}, kit::kHeading.In(kWhite));
  slot.Profile = kit::Image(root, "", faceAt, faceSize);
  slot.ProfileLabel = kit::Text(root, {-104, 0}, {190, 72}, kit::kBody.Left());
  // Names are chosen by players, so characters that look like markup have to appear as typed.
  slot.initial->markup = slot.ProfileLabel->markup = false;

  slot.bpLvLabel = kit::Badge(root, {122, 0}, kit::kBlue, 60).label;
  slot.bpPointLabel = kit::Text(root, {258, 0}, {100, 48}, kit::kHeading.Sized(28).Right());
}

void BuildRankingPopup(Node& root) {
  auto& popup = root.Add<QFPopupRanking>();
  const kit::PopupCard card(popup, {624, 860});
  card.Title("common_ranking");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  kit::RoundButton(card, kit::kBlue, {30 - card.size.x / 2, card.Top() - 22}, "glyph_question",
                   ACTION(popup, OnClick_HelpPopup), {}, 80);
  AddTabs(card, popup);
  AddList(card, popup);
  AddNotices(card, popup);

  // The player's own row and the sign-in button both stand at the foot, so only one of them should
  // be visible at a time.
  Node& mine = card.body.AddChild("MyRanking", {0, kFootY});
  BuildRankingSlot(mine);
  popup.MyRanking = mine.Get<QFPopupRankingSlot>();
  popup.LoginFb =
      card.Button(kit::kGo, {0, kFootY - 4}, ACTION(popup, OnClick_LoginFb), "account_sign_in", {360, 100})
          .node;
}

void BuildRankingTierPopup(Node& root) {
  constexpr const char* kPictures[] = {"icon_luggage", "icon_backpack", "icon_compass", "icon_plane",
                                       "icon_crown"};
  constexpr int kHighestLevel = 200;
  auto& popup = root.Add<QFPopupDefault>();
  const kit::PopupCard card(popup, {580, 740});
  card.Title("ranking_tiers");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  card.Paragraph({0, 225}, 500, "ranking_tiers_text", 130);

  const std::string ownTier = DT_KX_Level::GetTierCaption(Player().BPLevel());
  size_t shown = 0;
  // Walks up the levels and makes a row at each one where the caption differs from that of the
  // level below. If levels 1 to 9 shared a caption and 10 brought a new one, the rows would say 1
  // and 10. The second condition ends the loop when the pictures run out, which keeps the index
  // below within the array.
  for (int level = 1; level <= kHighestLevel && shown < std::size(kPictures); ++level) {
    const std::string tier = DT_KX_Level::GetTierCaption(level);
    if (level > 1 && tier == DT_KX_Level::GetTierCaption(level - 1)) continue;
    // The rows stand at 100, 6, -88 and so on. The float 100.0f matters: shown is unsigned, so
    // whole-number arithmetic would wrap round at the third row, where 188 is taken from 100.
    Node& row =
        kit::Plate(card, {0, 100.0f - 94 * shown}, {500, 84}, tier == ownTier ? kit::kSun.top : kit::kWell);
    // Counts the row only now, since its height above still needs the old value.
    kit::Image(row, kPictures[shown++], {-200, 0}, {60, 60});
    kit::Text(row, {-155, 0}, {200, 60}, kit::kHeading.Sized(32).Left(), tier);
    kit::Text(row, {228, 0}, {175, 60}, kit::kSmall.Right()).SetText(Caption("ranking_from_level", level));
  }
}

}  // namespace palvoro
