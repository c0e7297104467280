/*
 * Lays out the sign-in form: a card with a name field, up to three known names as buttons, and the
 * sign-in button. The widgets call back into ProfileForm, and the field's changes switch the
 * sign-in button on and off.
 */
#include "engine/base/strings.h"
#include "kit/kit.h"
#include "services/local/local_profiles.h"

namespace palvoro {
namespace {

constexpr size_t kMostOffered = 3;

}  // namespace

void BuildProfileForm(Node& root, const std::vector<std::string>& knownNames) {
  const size_t offered = std::min(knownNames.size(), kMostOffered);
  // Without names to offer, the card is 90 shorter, as the row of buttons is left out.
  const Vec2 size(580, offered ? 640 : 550);
  // Offsets from top hang from the upper edge; the sign-in button's 100 - top is measured from the
  // lower one, so it follows the card's height.
  const float top = size.y / 2;
  auto& form = root.Add<ProfileForm>();
  kit::Blocker(root);
  kit::Dim(root);

  Node& card = root.AddChild("Card");
  form.card = card;
  kit::Card(card, {}, size);
  kit::Ribbon(card, {0, top - 8}, 410, "profile_title", kit::kBlue);
  kit::RoundButton(card, kit::kCream, size / 2 - Vec2(30, 22), "glyph_close", ACTION(form, Dismiss), {}, 80);
  kit::Text(card, {0, top - 160}, {500, 180}, kit::kBody.Sized(28), "profile_text");

  auto& field = kit::TextField(card, {0, top - 315}, {490, 92}, "profile_name");
  form.nameField = field;
  field.maxLetters = LocalProfiles::kLongestName;
  field.onSubmit = ACTION(form, OnClickSignIn);

  Node& names = card.AddChild("Known", {0, top - 415});
  names.Add<GridLayout>(Vec2(168, 0), 0, Pivot::Centre);
  for (size_t i = 0; i < offered; ++i) {
    const std::string name = knownNames[i];
    Label& label =
        *kit::PushButton(names, kit::kCream, {}, {162, 80}, ACTION(form, OnClickProfile, name)).label;
    // Names are typed by players, so tags in them must show as plain text; markup is turned off
    // before the text is set.
    label.markup = false;
    label.SetText(name);
  }

  Button& signIn = kit::PushButton(card, kit::kGo, {0, 100 - top}, {360, 104}, ACTION(form, OnClickSignIn),
                                   "account_sign_in")
                       .button;
  signIn.SetEnabled(false);
  // The same test as in OnClickSignIn, which needs its own because submitting from the field does
  // not pass through this button.
  field.onChange = [&] { signIn.SetEnabled(!Trim(field.Value()).empty()); };
}

}  // namespace palvoro
