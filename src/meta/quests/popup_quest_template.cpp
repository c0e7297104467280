/*
 * Builds the quest popup and the row that is loaded once for each listed ladder. BuildQuestRow
 * lays out what the daily row and the ladder rows have in common and fills the handles of
 * QuestRow; each kind then adds its own parts. Texts, counts and most pictures are left for the
 * rows to set when they are drawn.
 */
#include "kit/kit.h"
#include "meta/quests/popup_quest.h"

namespace palvoro {
namespace {

constexpr Vec2 kRowSize{612, 136};
constexpr float kRowGap = 12;
constexpr float kIconX = -246;
// The button is 156 wide, so it spans 136 to 292 and stays inside the row's half width of 306. The
// progress bar ends at 114, clear of it.
constexpr float kRewardX = 214;
// The most stars a row can show. The row hides those beyond its ladder's number of steps.
constexpr int kMostSteps = 5;

void BuildRewardButton(QuestRow& row, Node& root, Action collect) {
  constexpr Vec2 kSize{156, 96};
  const auto button = kit::TapArea(root, {kRewardX, -4}, kSize, std::move(collect));
  row.recieveBtn = button.button;
  // The grey and the coloured face lie on each other, and ShowProgress activates one or the other.
  row.rewardBtnBgClose = kit::Image(button.face, "btn_grey", {}, kSize).GetNode();
  row.rewardBtnBg = kit::Image(button.face, "btn_go", {}, kSize).GetNode();
  kit::Pulse(*row.rewardBtnBg, 1.06f);

  const kit::Tag gold = kit::Amount(button.face, {0, 7}, "item_gold", kit::kHeading.Sized(32).OnScenery());
  row.rewardGoldObj = gold.node;
  row.rewardGoldLb = gold.label;
  row.goldIcon = gold.picture.GetNode();
  // Gold and skin share the button's face. The skin starts hidden, and a ladder's row switches
  // between the two by its reward type.
  row.skinSprite = kit::Hidden(kit::Image(button.face, "", {0, 18}, {84, 108}));
  row.rewardSkinObj = row.skinSprite->GetNode();
  // Inactive until ShowProgress runs, so a daily row without a quest offers no button.
  button.node.SetActive(false);

  // Hangs on the row and not on the button, because the button is deactivated once the reward is
  // collected, just when this must appear.
  row.completePanel = kit::Hidden(root.AddChild("Complete", {kRewardX, 0}));
  kit::StarBurst(*row.completePanel, {}, 90);
  kit::Image(*row.completePanel, "icon_medal_gold", {}, {96, 96});
}

void BuildQuestRow(QuestRow& row, Node& root, Color color, Action collect) {
  kit::Plate(root, {}, kRowSize, color);
  row.questIcon = kit::Image(root, "", {kIconX, 14}, {76, 76});
  row.questTitleLb = kit::Text(root, {-186, 24}, {312, 68}, kit::kBody.Sized(27).Left());
  const kit::BarParts bar = kit::Bar(root, {-36, -34}, {300, 32});
  row.questProgressBar = bar.bar;
  row.progressLb = bar.label;
  row.checkObj = kit::Hidden(kit::Badge(bar.node, {134, 0}, kit::kGo).node);
  kit::Image(*row.checkObj, "glyph_check", {}, {26, 26});
  BuildRewardButton(row, root, std::move(collect));
}

KXQuestDailySlotPref& BuildDailyQuestRow(Node& parent, Vec2 at, Node& popup) {
  Node& root = parent.AddChild("DailyQuest", at);
  auto& row = root.Add<KXQuestDailySlotPref>();
  // Set here because the daily row's Setup takes no parent, whereas a ladder's row receives it
  // there.
  row.popupParent = popup;
  // Larger than the row's own plate by 10 each way, which leaves a rim of 5 on every side.
  kit::Plate(root, {}, kRowSize + Vec2(10, 10), kit::kSun.body);
  BuildQuestRow(row, root, Color::Rgb(0xFFF1C2), ACTION(row, OnClickRecieveBtn));
  row.questIcon->SetPicture("icon_sun");
  kit::Text(root, {kIconX, -42}, {104, 32}, kit::kSmall.Sized(22).In(kit::kSun.lip), "quest_today");
  return row;
}

}  // namespace

void BuildQuestSlotPref(Node& root) {
  auto& row = root.Add<KXQuestSlotPref>();
  BuildQuestRow(row, root, kit::kWell, ACTION(row, OnClickReviceBtn));
  Node& tiers = root.AddChild("Tiers", {kIconX, -44});
  tiers.Add<GridLayout>(Vec2(20, 0), 0, Pivot::Centre);
  for (int i = 0; i < kMostSteps; ++i) {
    Node& star = kit::Image(tiers, "star_off", {}, {24, 24}, kit::kGrey.top);
    row.StarObjArr.push_back(star);
    // The filled star is a child of the empty one, so hiding a surplus star hides both.
    row.StarClearObjArr.push_back(kit::Image(star, "star_on", {}, {24, 24}).GetNode());
  }
}

void BuildQuestPopup(Node& root) {
  auto& popup = root.Add<KXPopupQuest>();
  // Follows the screen up to a limit: a height of 1280 gives 990, and from 1410 upwards it stays
  // at 1120.
  const float height = std::min(Screen::Size().y - 290, 1120.0f);
  const kit::PopupCard card(popup, {676, height});
  card.Title("common_quests");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  popup.dailyQuestSlot = BuildDailyQuestRow(card, {0, card.Top() - 152}, root);

  // The daily row's rim reaches down to 225 below the card's top (152 plus half of 146), so the
  // list begins 15 under it.
  const float top = card.Top() - 240, bottom = card.Bottom() + 40;
  const auto list = kit::ScrollList(card, {0, (top + bottom) / 2}, {kRowSize.x + 16, top - bottom});
  list.content.position.y -= kRowSize.y / 2;
  list.content.Add<GridLayout>(kRowSize + Vec2(0, kRowGap), 1);
  popup.parentTable = list.content;

  popup.lockPanel = kit::Layer(card, "Lock").GetNode();
  // Placed where the list will be. EnterInit deactivates the whole layer before it loads the rows.
  kit::PushButton(*popup.lockPanel, kit::kBlue, list.node.position, {340, 104},
                  ACTION(popup, OnClickLockAchivement), "common_outfits", "icon_lock");
}

}  // namespace palvoro
