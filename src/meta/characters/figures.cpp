#include "meta/characters/figures.h"

#include "core/effects/render_queue_control.h"
#include "core/game/game_manager.h"
#include "core/sound/play_sound.h"
#include "core/tables/skin_table.h"
#include "engine/base/strings.h"
#include "kit/kit.h"
#include "meta/characters/pet_spine_animator.h"
#include "meta/characters/spine_state_controller.h"
#include "services/ads/ad_manager.h"

namespace palvoro {
namespace {

void BuildTraveller(Node& root, const std::string& name) {
  auto& figure = root.Add<Skeleton>(name, name + "_01");
  figure.SetAnimation("idle", true);
  root.Add<QFRenderQueueControl>();
  auto& emotions = root.Add<KXSpineStateController>();
  emotions.curSkeletonAnimation = figure;
  // Tears are for a wrong word; in the lobby they would have no cause.
  std::erase(emotions.emotionList, "bad");
}

void BuildDog(Node& root, const std::string& skin) {
  auto& pet = root.Add<KXPetSpineAnimator>();
  pet.spineAnimation = root.Add<Skeleton>("pet", skin);
  root.Add<QFRenderQueueControl>();
  const auto letter = kit::TapArea(root, {0, 240}, {96, 84}, ACTION(pet, OnClickLetter));
  kit::Image(kit::Bubble(letter.face, {}, {96, 84}, 0), "icon_mail", {}, {56, 56});
  pet.petMsgObj = kit::Hidden(letter.node);
}

}  // namespace

void RegisterFigureTemplates(TemplateRegistry& registry) {
  for (const std::string name : {"devoz", "zuzuvu"})
    registry.Add(name, [name](Node& root) { BuildTraveller(root, name); });
  // A pet is a template of its own, so that a row of the pet sheet is all that a new one needs here.
  for (const SkinRow* pet : DT_KX_Skin::GetSkinTableList(E_SkinState::Pet)) {
    registry.Add(pet->image_name, [skin = pet->skin_name](Node& root) { BuildDog(root, skin); });
  }
}

void PlayAnimationSounds(Skeleton& figure) {
  figure.onEvent = [](const std::string& event) {
    constexpr std::string_view kPrefix = "sound_";
    if (event.starts_with(kPrefix)) PlaySound(event.substr(kPrefix.size()));
  };
}

bool FiguresMayAct() {
  return Game().CurrentUI() == E_CurrentUI::Lobby && !ADManager::Instance().waitUntilRewardShow;
}

}  // namespace palvoro
