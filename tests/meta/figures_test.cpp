/*
 * Watches the animated figures over time: that the skins in the table load, that a traveller shows
 * emotions by a count of seconds, and that a pet fidgets and barks at a steady pace. Seconds reach
 * the figures in two ways, as events sent by Tick and as frames that move the animations, and the
 * tests use whichever the behaviour depends on. The current screen decides whether emotions and
 * barking are allowed.
 */
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/tables/skin_table.h"
#include "engine/anim/skeleton.h"
#include "services/ads/ad_manager.h"
#include "support/game_fixture.h"

namespace palvoro {
namespace {

class Figures : public GameFixture {
 protected:
  // Sends the events back to back without running a frame, so counters advance while animations
  // stand still.
  static void Tick(int seconds) {
    while (seconds-- > 0) SendGameEvent(GameEventType::ProcessOneSecond);
  }
  // How often the figure begins one of these animations.
  int CountStarts(const Skeleton& figure, std::initializer_list<std::string_view> names, int seconds) {
    int starts = 0;
    std::string last = figure.CurrentAnimation();
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames();
      const std::string& now = figure.CurrentAnimation();
      // The exchange stores the new name and hands back the old one, so a start is counted on the
      // frame where the name changes. An animation that restarts under the same name is not
      // counted.
      if (std::exchange(last, now) != now) starts += static_cast<int>(std::ranges::count(names, now));
    }
    return starts;
  }
};

TEST_F(Figures, EverySkinHasItsTemplate) {
  for (const SkinRow* skin : DT_KX_Skin::GetSkinTableAll()) {
    auto* figure = LoadItem<Skeleton>(skin->image_name, MainCamera());
    ASSERT_TRUE(figure) << skin->image_name;
    figure->SetSkin(skin->skin_name);
    EXPECT_EQ(figure->Skin(), skin->skin_name);
  }
}

TEST_F(Figures, ATravellerShowsEmotionsOnlyInTheLobbyAndThenRestsAgain) {
  const auto& figure = *LoadItem<Skeleton>("devoz", MainCamera());
  const EventSpy& spy = Spy({GameEventType::CharacterEmotion});
  Game().SetCurrentUI(E_CurrentUI::MainGame, nullptr, false);
  // Neither thirty seconds in the main game nor thirty in the lobby with an advertisement pending
  // may count towards an emotion.
  Tick(30);
  Game().SetCurrentUI(E_CurrentUI::Lobby, nullptr, false);
  ADManager::Instance().waitUntilRewardShow = true;
  Tick(30);
  ADManager::Instance().waitUntilRewardShow = false;
  Tick(1);
  EXPECT_EQ(spy.received.size(), 0u);

  // Counting lobby seconds from here, nothing has been sent after 1, an animation runs after 2,
  // one event has gone out by 16 and a second by 22.
  Tick(1);
  EXPECT_NE(figure.CurrentAnimation(), "idle");
  Tick(14);
  EXPECT_EQ(spy.received.size(), 1u);
  Tick(6);
  EXPECT_EQ(spy.received.size(), 2u);
  // Wait runs frames, which Tick does not, so the emotion can play out and give way to idle.
  Wait(5);
  EXPECT_EQ(figure.CurrentAnimation(), "idle");
}

TEST_F(Figures, ThePetFidgetsAtOnePaceAndBarksOnlyInTheLobby) {
  const auto& pet = *LoadItem<Skeleton>("pet_02", MainCamera());
  RunFrames(2);
  SendGameEvent(GameEventType::StopPetAnimation);
  EXPECT_EQ(CountStarts(pet, {"idle2", "idle3"}, 12), 0);
  // Repeated stops and starts must leave one timer running. Thirty seconds give about 6 fidgets,
  // one in five seconds; three timers side by side would give about 18.
  for (int i = 0; i < 3; ++i) {
    SendGameEvent(GameEventType::StopPetAnimation);
    SendGameEvent(GameEventType::StartPetAnimation);
  }
  EXPECT_NEAR(CountStarts(pet, {"idle2", "idle3"}, 30), 6, 1);

  // The alarm is raised outside the lobby and stays silent there, but it is kept and sounds once
  // the lobby opens. Stopping the pet ends it too.
  SendGameEvent(GameEventType::PetAlarm);
  EXPECT_EQ(CountStarts(pet, {"alarm"}, 10), 0);
  Game().SetCurrentUI(E_CurrentUI::Lobby, nullptr, false);
  EXPECT_EQ(CountStarts(pet, {"alarm"}, 20), 2);
  SendGameEvent(GameEventType::StopPetAnimation);
  EXPECT_EQ(CountStarts(pet, {"alarm"}, 20), 0);
}

}  // namespace
}  // namespace palvoro
