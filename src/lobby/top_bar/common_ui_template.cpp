/*
 * Builds the nodes of the top bar and of the scenery, and the clips that move them. BuildTopBar
 * creates the component, panel and animator first, since the helpers for the left buttons, the
 * gold and the message hang their nodes on that panel and add their clips to that animator.
 * KXCommonUI later drives the clips either through the animator's bools or by name, so the clip
 * names have to match those of E_CommonUIAnim that it replays.
 */
#include "core/effects/animation_event.h"
#include "core/effects/particle.h"
#include "engine/runtime.h"
#include "kit/kit.h"
#include "lobby/top_bar/common_ui.h"
#include "lobby/tutorial/tuto_btn_pos.h"

namespace palvoro {
namespace {

// Lower than any depth that SetUI gives the bar, so the scenery stays behind it.
constexpr int kSceneryQueue = 1000;
constexpr float kMessageSeconds = 2.2f;

// Each button moves by itself, so each has a layer of the animator.
enum Layer { kRelayout, kSetting, kBack, kShop, kAchievement, kStage, kDictionary, kGoldGain, kMessage };

// Gives a hidden button the states "commonui_<name>_appear" and "..._disappear", which follow `parameter`, if
// there is one. It goes away looking whole again, so that merely activating it shows it.
void ComesAndGoes(Animator& animator, Layer layer, Node& button, const std::string& name,
                  const std::string& parameter = {}) {
  constexpr float kEnd = kit::kMoveSeconds;
  button.SetActive(false);
  Clip appear("commonui_" + name + "_appear", kEnd), disappear("commonui_" + name + "_disappear", kEnd);
  // The button is inactive until then, so the clip switches it on at its very start.
  kit::PopIn(appear, button).Event(0, ACTION(button, SetActive, true));
  // Fades out over the first 70 percent and stays invisible until a millisecond before the end.
  // Alpha is back at 1 just as the node is switched off, so the button is not seen again.
  disappear.Alpha(button, {{0, 1}, {kEnd * 0.7f, 0}, {kEnd - 0.001f, 0}, {kEnd, 1}})
      .Event(kEnd, ACTION(button, SetActive, false));
  animator.Add(appear, layer).Add(disappear, layer);
  // Without a parameter the clips wait to be replayed by name, as PlayAnimation does for the
  // dictionary.
  if (parameter.empty()) return;
  // The way out starts from the appear state, so a bool that goes false plays nothing for a button
  // that has not come in.
  animator.OnBool("", parameter, true, appear.name).OnBool(appear.name, parameter, false, disappear.name);
}

void BuildLeftButtons(KXCommonUI& bar, Node& panel) {
  const Vec2 corner(28, 28);
  Node& settings = BuildBarButton(panel, 0, "icon_settings", ACTION(bar, OnClickButtonOne)).node;
  bar.NotifiCationUpgrde = kit::Hidden(kit::AlertDot(settings, corner));
  // Shares place 0 and the handler with the settings button. OnClickButtonOne tells them apart by
  // the current screen.
  bar.backSprite = BuildBarButton(panel, 0, "glyph_back", ACTION(bar, OnClickButtonOne)).node;
  Node& map = BuildBarButton(panel, 1, "icon_map", ACTION(bar, OnClickStageList)).node;
  // Shares place 1 with the map, which SetUI never shows on a result.
  bar.btnDict = BuildBarButton(panel, 1, "icon_dictionary", ACTION(bar, OnClickDict)).node;
  Node& quests = BuildBarButton(panel, 2, "icon_trophy", ACTION(bar, OnClickArchieveMent)).node;
  quests.Add<QFTutoBtnPos>("quest_lobby");
  bar.achievementsAlarm = kit::Hidden(kit::AlertDot(quests, corner));

  ComesAndGoes(*bar.animator, kSetting, settings, "setting", bar.showSetting);
  ComesAndGoes(*bar.animator, kBack, *bar.backSprite, "back", bar.showBack);
  ComesAndGoes(*bar.animator, kStage, map, "stage", bar.showStageList);
  ComesAndGoes(*bar.animator, kDictionary, *bar.btnDict, "dic");
  ComesAndGoes(*bar.animator, kAchievement, quests, "achievement", bar.showAchievement);
}

void BuildGold(KXCommonUI& bar, Node& panel) {
  const GoldButton& gold = bar.btnGold = BuildGoldButton(panel, ACTION(bar, OnClickShop));
  gold.node->Add<QFTutoBtnPos>("shop_stage");
  ComesAndGoes(*bar.animator, kShop, *gold.node, "shop", bar.showShop);

  // Hidden here, switched on by the gain clip below, and switched off again by the particle
  // callback that OnCreate sets.
  Node& burst = kit::Hidden(kit::StarBurst(*gold.goldIcon, {}, 80));
  bar.goldParticle = burst.Add<ParticleSysCallback>();
  Clip gain(EnumName(E_CommonUIAnim::commonui_shop_gold), 0.45f);
  // The coin swells while the paler pill flashes up to 0.7 within 0.08 seconds and fades out by
  // the end of the clip.
  kit::Bump(gain, *gold.goldIcon, 0, 1.3f)
      .Alpha(*gold.goldBgSprite, {{0, 0}, {0.08f, 0.7f}, {gain.length, 0}})
      .Event(0, ACTION(burst, SetActive, true));
  bar.animator->Add(gain, kGoldGain);
}

void BuildMessage(KXCommonUI& bar, Node& panel) {
  Node& strip = kit::Plate(kit::Anchored(panel, "Message", Pivot::Top, {0, -190}), {}, {540, 84},
                           kit::kNight.WithAlpha(0.85f));
  bar.msgLb = kit::Text(strip, {}, {500, 72}, kit::kBody.In(kWhite));
  strip.SetActive(false);
  Clip show(EnumName(E_CommonUIAnim::commonui_msglavel_appear), kMessageSeconds);
  // The strip is active only while the clip runs. It is fully visible from 0.1 to 1.9 seconds and
  // gone at 2.2.
  show.Active(strip, {{0, true}, {kMessageSeconds, false}})
      .Scale(strip, {{0, 0.7f}, {kit::kMoveSeconds, 1, Ease::OutBack}})
      .Alpha(strip, {{0, 0}, {0.1f, 1}, {kMessageSeconds - 0.3f, 1}, {kMessageSeconds, 0}});
  bar.animator->Add(show, kMessage);
}

}  // namespace

void BuildTopBar(Node& root) {
  // KXCommonUI::OnCreate uses the handles filled in below, so they all have to be set before it
  // runs.
  auto& bar = root.Add<KXCommonUI>();
  auto& scenery = root.AddChild("Scenery").Add<Panel>();
  bar.SetPanel(kSceneryQueue, scenery);
  bar.backGround = kit::Backdrop(scenery, "");
  // Tall enough to cover the screen when it is lifted.
  bar.backGround->size.y += 2 * SceneryLift();

  Node& panel = root.AddChild("Bar");
  bar.mainPanel = panel.Add<Panel>();
  bar.animator = panel.Add<Animator>();
  bar.animEvent = panel.Add<QFAnimationEvent>();
  // As long as the buttons' own clips, so nodes queued to disappear are switched off when their
  // fade is over. The start raises the callback that switches nodes on.
  bar.animator->Add(Clip(bar.kRelayoutState, kit::kMoveSeconds)
                        .Event(0, "OnCallbackTwo")
                        .Event(kit::kMoveSeconds, "OnCallback")
                        .Event(kit::kMoveSeconds, "OnCallbackThree"),
                    kRelayout);
  BuildLeftButtons(bar, panel);
  BuildGold(bar, panel);
  BuildMessage(bar, panel);

  // Hung half its height below the top edge, so that the collider covers the bar across the full
  // width and leaves the rest of the screen free.
  bar.blockObj = kit::Hidden(kit::Anchored(panel, "Blocker", Pivot::Top, {0, -kit::kTopBarHeight / 2}));
  bar.blockObj->Add<BoxCollider>(Vec2(Screen::Size().x, kit::kTopBarHeight));

  const auto translate = kit::PushButton(kit::Anchored(panel, "Translate", Pivot::Top, {0, -60}), kit::kBlue,
                                         {}, {150, 80}, ACTION(bar, OnClickTranslate), {}, "icon_globe");
  // Stays hidden until a ShowTranslate event asks for it.
  bar.transObject = kit::Hidden(translate.node);
  bar.transLabel = translate.label;
}

}  // namespace palvoro
