#include "services/templates.h"

#include "services/ads/popup_free_coin.h"
#include "services/popups/question_popups.h"

namespace palvoro {

// Ties each popup prefab of the services to the function that builds it, so a new popup here needs
// its own line.
void RegisterServicesTemplates(TemplateRegistry& registry) {
  using enum E_PopupPrefab;
  registry.Add(QF_4004_0_Popup_Ask_Push, BuildAskPushPopup);
  registry.Add(QF_4008_0_Popup_FreeCoin, BuildFreeCoinPopup);
  registry.Add(QF_4013_0_Popup_ConnectFB, BuildConnectPopup);
  registry.Add(QF_4023_0_Popup_Evaluate, BuildEvaluatePopup);
}

}  // namespace palvoro
