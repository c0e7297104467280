/*
 * Builds the result screen from three parts, the stage summary, the buttons onward and the theme
 * gift, and hands their pieces to QFGameResult. The clips are made here too and call back into the
 * screen at set times, so the code that plays them relies on the names and events given here. The
 * animator has to exist before the parts are built, as they add their clips to it.
 */
#include "core/effects/anim_states.h"
#include "core/effects/animation_event.h"
#include "kit/kit.h"
#include "play/result/game_result.h"
#include "puzzle/answers/answer_slot_grid.h"

namespace palvoro {
namespace {

void BuildStageSummary(QFGameResult& screen, Node& page) {
  screen.clearLb = kit::Ribbon(page, {0, 400}, 480).label;
  screen.TitleSubName = kit::Text(page, {0, 310}, {580, 56}, kit::kHeading.OnScenery());
  screen.sizeScaler = page.AddChild("SizeScaler", {0, 150});
  screen.answerSlotGroup = BuildAnswerLines(*screen.sizeScaler).GetNode();

  Node& card = kit::Card(page, {0, -140}, {600, 300});
  const auto line = kit::ScrollList(card, {-40, 60}, {450, 130});
  line.view.contentPivot = Pivot::Centre;
  screen.scrollView = line.view;
  screen.subDescLabel = kit::Text(line.content, {}, {440, 130}, kit::kBody);
  // The label grows with its text, and the scroll view lets a line taller than the 130 unit window
  // be read.
  screen.subDescLabel->overflow = Overflow::ResizeHeight;
  screen.playVoiceButton = kit::Hidden(
      kit::RoundButton(card, kit::kBlue, {235, 60}, "icon_sound", ACTION(screen, OnClickPlayVoice), {}, 80)
          .node);
  screen.StagePrevBtn_LevelLabel =
      kit::Text(card, {-260, -34}, {300, 36}, kit::kSmall.In(kit::kSoftInk).Left());
  const auto bar = kit::Bar(card, {-45, -78}, {440, 42});
  screen.progress = bar.bar;
  screen.progressLb = bar.label;
  screen.giftTexture = kit::Image(card, "icon_gift", {235, -65}, {80, 80});
  screen.giftTexture->fit = Sprite::Fit::Cover;

  Node& tick = kit::Hidden(kit::Image(*screen.giftTexture, "icon_check", {28, -28}, {48, 48}));
  constexpr int kTickLayer = 2;
  // A clip without length that just switches the tick on when Init sets the parameter. Its own
  // layer keeps it apart from the button and gift clips.
  screen.animator->Add(Clip("gameresult_reward_taken", 0).Active(tick, {{0, true}}), kTickLayer)
      .OnBool("", QFGameResult::kRewardTakenParameter, true, "gameresult_reward_taken");
}

void BuildWaysOn(QFGameResult& screen, Node& page) {
  const auto next = kit::PushButton(page, kit::kGo, {0, -370}, {330, 104}, ACTION(screen, OnClickLevel));
  screen.StageNextBtn_LevelLabel = next.label;
  const auto ad = kit::PushButton(page, kit::kSun, {-175, -370}, {230, 104},
                                  ACTION(screen, OnClick_ResultReward), {}, "icon_video");
  screen.itemLabel = ad.label;
  screen.itemIconShadow = kit::Image(ad.face, "", {100, 42}, {52, 52});
  screen.itemIcon = kit::Image(ad.face, "", {100, 42}, {52, 52});

  Clip alone(QFGameResult::kButtonsWithoutPassState, kit::kMoveSeconds);
  kit::PopIn(alone, kit::Hidden(next.node)).Active(next.node, {{0, true}});
  alone.Event(alone.length, ACTION(screen, OnAnimationEnd));
  // Copied after the event was added, so both clips report their end. Here the next button shifts
  // to 125 and spans -40 to 290, which leaves 20 units beside the advertisement's, from -290 to
  // -60.
  Clip both = alone;
  both.name = AnimState(E_Anim::Gameresult_nextbtn_appear);
  kit::PopIn(both, kit::Hidden(ad.node)).Active(ad.node, {{0, true}}).Offset(next.node, {{0, {125, 0}}});
  screen.animator->Add(alone).Add(both);
}

void BuildThemeGift(QFGameResult& screen, Node& root) {
  constexpr int kGiftLayer = 1;
  Node& gift = kit::Hidden(kit::Layer(root, "Gift", 10).GetNode());
  kit::Dim(gift, 0.82f);
  kit::Rays(gift, {0, 60}, 460);
  screen.giftItemSprite = kit::Image(gift, "icon_palette", {0, 60}, {130, 130});
  screen.giftSkipBtn = kit::PushButton(gift, kit::kGo, {0, -230}, kit::kButtonSize,
                                       ACTION(screen, OnClickGiftPopupClose), "common_collect")
                           .collider;

  Clip show(AnimState(E_Anim::Gameresult_reward), kit::kMoveSeconds);
  kit::FadeIn(show, gift).Active(gift, {{0, true}});
  // At time 0 the scenery starts to change while the gift still fades in; the sound waits for the
  // end of the fade.
  show.Event(0, ACTION(screen, ShowNewTheme)).Event(show.length, "OnPlaySound", "SE_gameplay_32");
  Clip hide(AnimState(E_Anim::Gameresult_reward_end), kit::kMoveSeconds);
  // Stays active until the fade-out ends; switched off sooner, it would vanish at once.
  kit::FadeOut(hide, gift).Active(gift, {{0, true}, {hide.length, false}});
  screen.animator->Add(show, kGiftLayer).Add(hide, kGiftLayer);
}

}  // namespace

void BuildGameResult(Node& root) {
  constexpr int kQueue = 3500;  // over the play screen, under the popups
  auto& screen = root.Add<QFGameResult>();
  screen.panel = root.Add<Panel>();
  GameEventHandler::SetPanel(kQueue, *screen.panel);
  root.Add<QFAnimationEvent>();
  screen.animator = root.Add<Animator>();
  screen.backGround = kit::Backdrop(root, "bg_city");
  screen.backupBG = kit::Backdrop(root, "bg_city");
  // Lies over the old scenery, unseen until ShowNewTheme fades it in.
  screen.backupBG->GetNode().alpha = 0;
  kit::Dim(root, 0.35f);

  Node& page = kit::Fitted(root, "Page", 900);
  BuildStageSummary(screen, page);
  BuildWaysOn(screen, page);
  BuildThemeGift(screen, root);
}

}  // namespace palvoro
