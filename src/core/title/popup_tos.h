// Asks a new player to agree to the terms and the privacy policy. Nothing else closes it.
#pragma once

#include "core/popup/popup.h"

namespace palvoro {

class QFPopupTos : public QFPopup {
 public:
  // The check marks only show a choice; agreeing does not depend on them.
  Handle<Node> check1;
  Handle<Node> check2;

  void OnClickCheck1Btn();
  void OnClickCheck2Btn();
  void OnClickShowGameTos();
  void OnClickShowPersonal();
  void OnClickAgreeAll();
  void CallNextScene();

  void BackButtonClosePopup() override {}

 private:
  bool agreed = false;
};

void BuildTermsPopup(Node& root);

}  // namespace palvoro
