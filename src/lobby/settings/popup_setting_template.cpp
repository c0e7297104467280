/*
 * Builds the settings popup from four blocks, and the plain popup about the player's data. Each
 * block is a grid or plate under one content node, and hands the parts that change to
 * QFPopupSetting as handles. What is built here is neutral: which look of a switch is visible, the
 * account texts, the version and the update dot are settled by the popup's Refresh. The grids take
 * their children in order, so the order of the add calls is the order on screen.
 */
#include "core/popup/popup_default.h"
#include "core/tables/tuning_tables.h"
#include "kit/kit.h"
#include "lobby/settings/popup_setting.h"
#include "services/game_service_manager.h"

namespace palvoro {
namespace {

constexpr float kInnerWidth = 564;
// The five switches stand a little wider than the rest, for their names.
constexpr float kSwitchStep = 120;

Node& Group(Node& card, std::string name, float y, Vec2 cell, int columns) {
  Node& group = card.AddChild(std::move(name), {0, y});
  group.Add<GridLayout>(cell, columns, Pivot::Centre);
  return group;
}

QFPopupSetting::Switch AddSwitch(Node& row, const std::string& icon, const std::string& caption,
                                 Action action) {
  // The button gets no caption of its own; the name is a separate text below the round face.
  const auto button = kit::RoundButton(row, kit::kCream, {}, icon, std::move(action), {}, 94);
  kit::Text(button.face, {0, -68}, {kSwitchStep - 2, 40}, kit::kSmall.Sized(22), caption);
  const auto mark = [&](const kit::Tone& tone, const std::string& glyph) -> Node& {
    Node& badge = kit::Badge(button.face, {32, 32}, tone).node;
    kit::Image(badge, glyph, {}, {24, 24});
    return badge;
  };
  // The off look is a cream disc at 65 percent over the icon, which dims it without a second
  // picture.
  Node& off = kit::Image(button.face, "circle", {0, 3}, {78, 78}, kit::kCream.body.WithAlpha(0.65f));
  // Made on the face like the check mark, so that both use the same corner, and then moved under
  // the disc so that hiding the disc hides the cross as well.
  mark(kit::kGrey, "glyph_close").SetParent(off);
  // The order follows the fields of Switch: the on look first, then the off look.
  return {mark(kit::kGo, "glyph_check"), off};
}

void AddSwitches(Node& card, QFPopupSetting& popup) {
  // One row of five cells, 600 wide in all. The cell height is 0 because there is no second row to
  // space.
  Node& row = Group(card, "Switches", 300, {kSwitchStep, 0}, 0);
  popup.bgm = AddSwitch(row, "icon_music", "settings_music", ACTION(popup, OnClick_BGM));
  popup.se = AddSwitch(row, "icon_sound", "settings_sound", ACTION(popup, OnClick_SE));
  popup.voice = AddSwitch(row, "icon_speech", "settings_voice", ACTION(popup, OnClick_Voice));
  popup.noti = AddSwitch(row, "icon_bell", "settings_alerts", ACTION(popup, OnClick_Noti));
  popup.vibe = AddSwitch(row, "icon_vibration", "settings_vibration", ACTION(popup, OnClick_Vibe));
}

void AddAccount(Node& card, QFPopupSetting& popup) {
  Node& plate = kit::Plate(card, {0, 140}, {kInnerWidth, 116});
  kit::Image(plate, "icon_save", {-232, 0}, {60, 60});
  // Both account texts get the same place and box, as only one is visible at a time.
  const Vec2 at(-188, 0), box(230, 96);
  popup.loggedOutLb = kit::Text(plate, at, box, kit::kSmall.Left(), "settings_signed_out").GetNode();
  popup.facebookLoggedLb = kit::Text(plate, at, box, kit::kSmall.Left());
  // The text contains the account's display name, which must not be read as markup.
  popup.facebookLoggedLb->markup = false;

  // Has no caption yet, because Refresh writes "sign in" or "sign out" on it.
  const auto button =
      kit::PushButton(plate, kit::kGo, {162, -4}, {216, 88}, ACTION(popup, OnClick_FacebookDisconnect));
  popup.accountBtnLabel = button.label;
  const auto gift = kit::Badge(button.face, {62, 56}, kit::kSun, 92);
  // The amount comes from the constraints table, so the badge follows a change made there.
  gift.label.SetText(fmt::format("+{}", DT_KX_Constraints::GetConstraints(Constraints::connect_reward_gold)));
  kit::Image(gift.node, "item_gold", {-56, 0}, {48, 48});
  // The coin is a child of the badge, so hiding this one node removes both.
  popup.fbConnectGold = gift.node;
}

void AddButtons(Node& card, QFPopupSetting& popup) {
  Node& grid = Group(card, "Buttons", -76, {286, 94}, 2);
  const auto add = [&](const std::string& icon, const std::string& caption, Action action) {
    const auto button = kit::PushButton(grid, kit::kCream, {}, {280, 90}, std::move(action), caption, icon);
    button.label->fontSize = 26;
    return button;
  };
  add("icon_globe", "settings_language", ACTION(popup, OnClick_Language));
  // The American flag only fills the icon's place; Load_Popup replaces it with the flag of the
  // puzzle language in use.
  popup.puzzleIconFlag =
      add("flag_usa", "settings_puzzle_language", ACTION(popup, OnClickPuzzleLanguage)).icon;
  add("icon_bulb", "settings_hints", ACTION(popup, OnClick_Tuto));
  add("icon_coupon", "coupon_title", ACTION(popup, OnClick_Coupon));
  add("icon_chat", "settings_support", ACTION(popup, OnClick_Support));
  // The dot sits on the store button, and Refresh shows it according to BuildVersionCheck.
  popup.NotifiCationUpgrde =
      kit::AlertDot(add("icon_download", "settings_store", ACTION(popup, OnClick_GoStore)).face, {124, 34});
}

void AddLinks(Node& card, QFPopupSetting& popup) {
  // The platform's own screens are offered only where it has them.
  const bool hasGameServices = GameServiceManager::Instance().IsSocialLoginOn();
  // Either way the grid comes out as two full rows: eight entries in four columns with game
  // services, six in three without. A new link would upset this, so the columns have to be
  // reconsidered with it.
  const int columns = hasGameServices ? 4 : 3;
  // kInnerWidth is a float, so the division keeps fractions; the cells are 141 or 188 wide.
  const Vec2 cell(kInnerWidth / columns, kit::kSmallestTarget);
  Node& grid = Group(card, "Links", -294, cell, columns);
  const auto add = [&](const std::string& caption, Action action) {
    // The tap area fills the whole cell, while the text is 6 narrower so that neighbouring
    // captions do not touch.
    kit::Text(kit::TapArea(grid, {}, cell, std::move(action)).face, {}, cell - Vec2(6, 8),
              kit::kSmall.Sized(22).In(kit::kBlue.lip), caption);
  };
  add("settings_privacy", ACTION(popup, OnClick_Privacy));
  add("settings_terms", ACTION(popup, OnClick_TermsOfService));
  add("settings_data", ACTION(popup, OnClick_ManageData));
  add("settings_restore", ACTION(popup, OnClick_RestorePurchase));
  add("settings_photos", ACTION(popup, OnClick_Instagram));
  if (hasGameServices) {
    add("settings_achievements", ACTION(popup, OnClick_Achievement));
    add("settings_leaderboard", ACTION(popup, OnClick_LeaderBoard));
  }
  // The version takes the last cell as plain text without a tap area.
  popup.versionLabel = kit::Text(grid, {}, cell - Vec2(12, 8), kit::kSmall.Sized(22).In(kit::kSoftInk));
}

}  // namespace

void BuildSettingsPopup(Node& root) {
  auto& popup = root.Add<QFPopupSetting>();
  const kit::PopupCard card(popup, {624, 840});
  card.Title("common_settings");
  card.CloseButton(ACTION(popup, OnClickButton_Close, true));
  Node& content = card.body.AddChild("Content", {0, -14});
  // All four are needed before the popup is loaded, since Load_Popup and Refresh use the handles
  // they set without checking them.
  AddSwitches(content, popup);
  AddAccount(content, popup);
  AddButtons(content, popup);
  AddLinks(content, popup);
}

void BuildAboutUserDataPopup(Node& root) {
  auto& popup = root.Add<QFPopupDefault>();
  const kit::PopupCard card(popup, {600, 660});
  card.Title("settings_data");
  const auto point = [&](float y, const std::string& icon, const std::string& caption) {
    Node& plate = kit::Plate(card, {0, y}, {530, 190});
    kit::Image(plate, icon, {-200, 0}, {84, 84});
    kit::Text(plate, {-140, 0}, {385, 170}, kit::kSmall.Sized(26).Left(), caption);
  };
  // The plates are 190 high and their centres 205 apart, which leaves a gap of 15.
  point(160, "icon_shield", "settings_data_local");
  point(-45, "icon_save", "settings_data_profile");
  // This button is the popup's way out, as it has no close button in the corner.
  card.Button(kit::kGo, {0, -230}, ACTION(popup, OnClickButton_Close, true), "caption209");
}

}  // namespace palvoro
