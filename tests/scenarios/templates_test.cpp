// Every template that the game asks for by name can be built over the lobby, and goes again without a trace.
#include "core/game/game_manager.h"
#include "core/loading/load_manager.h"
#include "core/popup/popup_manager.h"
#include "engine/base/enum.h"
#include "puzzle/logic/logic_manager.h"
#include "support/scenario.h"

namespace palvoro {
namespace {

class Templates : public Scenario {
 protected:
  static constexpr int kFirstPet = 3001;
};

TEST_F(Templates, EveryPopupOpensAndCloses) {
  StartInLobby(30);
  Logic().curPetShopIdx = kFirstPet;  // the bone offer is about the pet that was tapped
  for (const E_PopupPrefab popup : EnumValues<E_PopupPrefab>()) {
    // The special offer is a slot of the lobby's, not a popup.
    if (popup == E_PopupPrefab::QF_4026_0_Popup_ShopSpecial) continue;
    const std::string name = Description(popup);
    SCOPED_TRACE(name);
    EXPECT_TRUE(PopupManager::Instance().LoadPopup(popup)) << name;
    Wait(0.6);
    EXPECT_TRUE(HasPopup(name)) << name << " among " << testing::PrintToString(probe::Popups());
    PopupManager::Instance().ClosePopup_All();
    WaitUntil([] { return probe::Popups().empty(); }, "the popups to close");
    WaitForScreen("Lobby");
  }
}

TEST_F(Templates, EveryListItemAndEffectCanBeBuilt) {
  StartInLobby(30);
  Node* lobby = GameManager::Instance().GetCurrentGameObject(E_CurrentUI::Lobby);
  ASSERT_TRUE(lobby);
  for (const E_PrefabName item : EnumValues<E_PrefabName>()) {
    // Names that the game never asks for.
    if (item == E_PrefabName::AlienSlotPref || item == E_PrefabName::CalenderSkinSlotPref) continue;
    SCOPED_TRACE(Description(item));
    Node* built = LoadManager::Instance().Load_GameObject_DirectSet(item, lobby);
    EXPECT_TRUE(built) << Description(item);
    Wait(0.2);
    if (built) built->Destroy();
    Wait(0.1);
  }
  WaitForScreen("Lobby");
}

}  // namespace
}  // namespace palvoro
