// The object that carries every manager, and the list of all templates.
#include "app/game.h"

#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/speech/text_to_speech.h"
#include "core/templates.h"
#include "lobby/templates.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "meta/quests/quest_manager.h"
#include "meta/templates.h"
#include "play/templates.h"
#include "puzzle/logic/logic_manager.h"
#include "puzzle/templates.h"
#include "services/analytics/flurry_manager.h"
#include "services/game_service_manager.h"
#include "services/store/payment_manager.h"
#include "services/templates.h"

namespace palvoro {

// InstallGame passes this function on as the title scene's template without calling it, so nothing
// here is built until that template is created.
void BuildGameManager(Node& root) {
  // The six register calls fill this one list through the reference; BuildMainScene later searches
  // it by name for its pools.
  TemplateRegistry& templates = root.Add<LoadManager>().PrefabList;
  RegisterCoreTemplates(templates);
  RegisterPuzzleTemplates(templates);
  RegisterPlayTemplates(templates);
  RegisterServicesTemplates(templates);
  RegisterLobbyTemplates(templates);
  RegisterMetaTemplates(templates);

  // Added after the templates, so whatever a manager does while being added already finds the full
  // list.
  root.Add<PopupManager>();
  root.Add<SoundManager>();
  root.Add<KXTextToSpeech>();
  root.Add<LogicManager>();
  root.Add<GameServiceManager>();
  root.Add<PaymentManager>();
  root.Add<FlurryManager>();
  root.Add<TutorialManager>();
  root.Add<QuestManager>();

  // Last, because it starts the others.
  auto& game = root.Add<GameManager>();
  // Set once Add has returned, so code that runs while GameManager is being added does not yet see
  // these values.
  game.Version = QFCommon::AOS_GAME_VERSION;
  game.MagniHintPrice = 80;
  game.LightHintPrice = 100;
  game.ShufflePrice = 60;
}

}  // namespace palvoro
