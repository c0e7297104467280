/*
 * Binds the identifiers of the dialogs and of the loading overlay to the functions that build
 * them, so callers need only the identifier.
 */
#include "core/templates.h"

#include "core/popup/dialogs.h"
#include "core/popup/loading.h"
#include "core/title/popup_tos.h"

namespace palvoro {

void RegisterCoreTemplates(TemplateRegistry& registry) {
  registry.Add(E_PopupPrefab::QF_4000_0_Popup_OneBtn, BuildOneButtonDialog);
  registry.Add(E_PopupPrefab::QF_4000_1_Popup_TwoBtn, BuildTwoButtonDialog);
  registry.Add(E_PopupPrefab::QF_4028_0_Popup_Tos, BuildTermsPopup);
  registry.Add(E_ScenePrefab::QF_9000_0_Loading, BuildLoadingOverlay);
}

}  // namespace palvoro
