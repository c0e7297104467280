/*
 * Builds the tutorial overlay as a node tree: a dimmed sheet that takes taps, copies of lobby and
 * play-screen buttons, and a guide made of a spotlight, a finger and a speech card.
 * BuildTutorialOverlay adds the QFTutorial component first, because the target builders store
 * their nodes in its handles and bind their taps to its methods. Most copies share
 * OnClick_ProcessNext with the dimmed sheet, so a tap on either moves the tutorial on. The
 * ranking, description and dictionary copies call handlers of their own.
 */
#include "kit/kit.h"
#include "lobby/tutorial/tutorial.h"

namespace palvoro {
namespace {

// Over the top bar.
constexpr int kOverlayQueue = 7000;
// Between the dimming and the copies of the buttons.
constexpr int kDimDepth = -3, kSpotlightDepth = -2;

void BuildLobbyTargets(QFTutorial& overlay, Node& parent) {
  const Action next = ACTION(overlay, OnClick_ProcessNext);
  const auto round = [&](const std::string& icon, const std::string& captionId,
                         float diameter = 96) -> Node& {
    return kit::RoundButton(parent, kit::kCream, {}, icon, next, captionId, diameter).node;
  };
  overlay.cameraObj = round("icon_camera", "lobby_camera");
  overlay.photosObj = round("icon_album", "common_album");
  overlay.themesObj = round("icon_palette", "common_themes");
  overlay.skinObj = round("icon_shirt", "common_outfits");
  overlay.questObj = round("icon_trophy", {}, 78);
  overlay.dailyObj =
      kit::PushButton(parent, kit::kBlue, {}, {292, 112}, next, "lobby_daily", "icon_calendar").node;
}

void BuildRankingTarget(QFTutorial& overlay, Node& parent) {
  // The button and the points card hang under one node, so whatever moves or hides
  // rankBtnTutorialObj takes both along.
  Node& ranking = parent.AddChild("Ranking", {0, 110});
  overlay.rankBtnTutorialObj = ranking;
  kit::RoundButton(ranking, kit::kCream, {}, "icon_crown", ACTION(overlay, OnClickRankBtn), {}, 136);

  Node& points = kit::Card(ranking, {0, 170}, {400, 128});
  const kit::BarParts bar = kit::Bar(points, {34, 8}, {270, 40});
  overlay.bpBar = bar.bar;
  overlay.bpPointLabel = bar.label;
  Node& medal = kit::Image(points, "round_blue", {-130, 6}, {88, 88});
  overlay.bpLvLabel = kit::Text(medal, {0, 4}, {66, 52}, kit::kHeading.On(kit::kBlue));
}

void BuildPlayScreenTargets(QFTutorial& overlay, Node& parent) {
  const Action next = ACTION(overlay, OnClick_ProcessNext);
  overlay.shuffleObj = BuildHintButton(parent, {}, E_ItemType::Shuffle, next);
  overlay.lightObj = BuildHintButton(parent, {}, E_ItemType::Light, next);
  overlay.magniObj = BuildHintButton(parent, {}, E_ItemType::Magnifying, next);
  overlay.bonusWordObj = BuildBonusButton(parent, {}, next);
  overlay.descObj =
      kit::RoundButton(parent, kit::kCream, {}, "icon_chat", ACTION(overlay, OpenDescPopup), {}, 104).node;
  overlay.dictinaryObj =
      kit::RoundButton(parent, kit::kCream, {}, "icon_book", ACTION(overlay, OpenDictionaryPopup), {}, 104)
          .node;
  overlay.wordMeanObj = parent.AddChild("FoundWord");
  overlay.shopObj = BuildGoldButton(parent, next);
  // Has to follow the assignment above, since goldBG is reached through shopObj.
  overlay.shopObj.goldBG->color = kit::kInk;
}

TutorialGuide& BuildGuide(Node& root) {
  auto& guide = root.Add<TutorialGuide>();
  guide.spotlight = root.AddChild("Spotlight");
  auto& glow = kit::Image(*guide.spotlight, "glow", {}, {320, 320}, kit::kSun.top.WithAlpha(0.8f));
  glow.depth = kSpotlightDepth;
  kit::Pulse(glow, 1.15f);

  guide.finger = root.AddChild("Finger");
  kit::Bob(kit::Image(*guide.finger, "finger", {20, -120}), {0, -18}, 0.45f);

  guide.speech = root.AddChild("Speech");
  // Shrinks the speech on narrow screens and never enlarges it. At a width of 540 the scale is
  // 0.75, which makes the 660 wide card 495.
  guide.speech->SetScale(std::min(1.0f, Screen::Size().x / 720));
  Node& card = kit::Card(*guide.speech, {}, {660, 210});
  kit::Image(card, "Thumb_Stage_Zuzuvu", {-244, 8}, {120, 120});
  // Left-aligned text starts at its position: -166 clears the picture, whose right edge is at -244
  // + 60 = -184, and the width of 468 ends at 302, inside the card's half width of 330.
  guide.text = kit::Text(card, {-166, 8}, {468, 160}, kit::kBody.Sized(32).Left());

  Clip appear(TutorialGuide::kAppearState, kit::kMoveSeconds);
  // One clip holds both movements, so a single state brings in finger and card together. The pop
  // is applied to the card and not to the speech node, which keeps the scale set above.
  guide.animator = root.Add<Animator>().Add(kit::PopIn(kit::FadeIn(appear, *guide.finger), card));
  return guide;
}

}  // namespace

void BuildTutorialOverlay(Node& root) {
  auto& overlay = root.Add<QFTutorial>();
  overlay.mainPanel = root.Add<Panel>();
  GameEventHandler::SetPanel(kOverlayQueue, *overlay.mainPanel);
  auto& dim = kit::Dim(root, 0.74f);
  dim.depth = kDimDepth;
  dim.GetNode().Add<Button>(ACTION(overlay, OnClick_ProcessNext));

  // Lobby and play-screen targets get a branch each, so that one set can be switched without
  // touching the other.
  overlay.lobbyTutorial = root.AddChild("Lobby");
  BuildLobbyTargets(overlay, *overlay.lobbyTutorial);
  BuildRankingTarget(overlay, *overlay.lobbyTutorial);
  overlay.mainGameTutorial = root.AddChild("PlayScreen");
  BuildPlayScreenTargets(overlay, *overlay.mainGameTutorial);
  overlay.guide = BuildGuide(root.AddChild("Guide"));
}

}  // namespace palvoro
