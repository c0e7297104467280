#include "core/popup/loading.h"
#include "kit/kit.h"

namespace palvoro {

// Three dots that hop in turn. They fade in late, so that a short wait does not flash.
void BuildLoadingOverlay(Node& root) {
  root.Add<QFLoading>().panel = root.Add<Panel>();
  kit::Blocker(root);
  Node& shown = root.AddChild("Shown");
  kit::Dim(shown, 0.55f);

  Clip hop("hop", 0.9f);
  float x = -70, start = 0;
  for (const kit::Tone& tone : {kit::kCoral, kit::kSun, kit::kGo}) {
    Node& dot = kit::Image(shown, fmt::format("round_{}", tone.name), {x, 0}, {60, 60});
    hop.Offset(dot,
               {{start, {}}, {start + 0.22f, {0, 44}, Ease::OutQuad}, {start + 0.44f, {}, Ease::InQuad}});
    x += 70;
    start += 0.15f;
  }
  root.Add<Animator>()
      .AddDefault(hop.Looping())
      .AddDefault(Clip("appear", 0.35f).Alpha(shown, {{0, 0}, {0.15f, 0}, {0.35f, 1}}), 1);
}

}  // namespace palvoro
