// The fixture for tests that play for a long time. It plays as someone who knows what each button is for but
// not what comes next: dialogs, tutorials, rewards and advertisements are got through as they appear.
//
// The suite runs these tests in a short form. scripts/soak sets the variables that make them long.
#pragma once

#include "support/scenario.h"

namespace palvoro {

class Soak : public Scenario {
 protected:
  using Actions = std::vector<std::string_view>;

  // The value of PALVORO_SOAK_<name>.
  static int Knob(std::string_view name, int shortForm);

  // Until `arrived`: gets through whatever interrupts, else taps the first of `route` that can be reached,
  // else does `otherwise`.
  void Proceed(const std::function<bool()>& arrived, std::string_view where, const Actions& route = {},
               const std::function<void()>& otherwise = {});
  // From anywhere, by taps and the back key.
  void ReturnToLobby();
  bool IsInLobby() const;
  void DragAnAnswerIfAny();

  // Ends the test, or its round, with a description of the screen.
  void Require(bool holds, std::string_view what) const;
  void RequireSoundBalances() const;

 private:
  bool TapFirstOf(const Actions& actions);
};

}  // namespace palvoro
