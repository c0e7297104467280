#include "engine/engine.h"

#include <unordered_set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/guarded.h"
#include "engine/draw/draw_order.h"
#include "engine/draw/painter.h"
#include "engine/draw/picture.h"
#include "engine/engine_state.h"
#include "engine/scene/singleton.h"
#include "engine/ui/text_input.h"
#include "platform/device.h"

namespace palvoro {
namespace {

using Kind = platform::InputEvent::Kind;

// After a stall the game goes on from where it was, and does not leap ahead.
constexpr float kLongestFrame = 1.0f / 3;
// Input keeps the drawing at full rate for this long, for what it sets moving.
constexpr double kLivelySeconds = 0.5;
constexpr double kAmbientEarliness = 0.9;
constexpr int kFramesBetweenTidying = 240;
// Every so many tidyings, the pages left free between the allocator's blocks go back to the system.
constexpr int kTidyingsBetweenTrims = 8;
constexpr double kPictureIdleSeconds = 10;
// Pixels and other blocks of this size or more come straight from the system and go back to it when freed.
// The pixels of many texts are among them (a line 300 pixels wide and 40 high takes 48 kB): texts come and go
// with every stage, and in the heap the holes that they left came to half a megabyte over a long run.
constexpr int kLargeBlockBytes = 32 * 1024;

Engine::State* running = nullptr;

void Quit(Engine::State& state) {
  if (!std::exchange(state.quit, true)) state.world.ForEachAwake([](Component& each) { each.OnQuit(); });
}

void DeliverKey(const platform::InputEvent& event) {
  if (event.kind == Kind::Back) return Call(EngineHooks().backKey);
  TextInput* field = TextInput::Focused();
  if (!field) return;
  if (event.kind == Kind::Text) field->Type(event.text);
  if (event.kind == Kind::Backspace) field->Backspace();
  if (event.kind == Kind::Submit) Call(field->onSubmit);
}

// Stops after a press, a release or the back key, so that each of those has a frame to itself.
void DeliverInput(Engine::State& state) {
  state.pointer.BeginFrame();
  while (!state.input.empty()) {
    const auto event = std::move(state.input.front());
    state.input.pop_front();
    const Vec2 world = Screen::PixelToWorld(event.position);
    Guarded([&] {
      switch (event.kind) {
        case Kind::TouchDown: return state.pointer.Press(world);
        case Kind::TouchMove: return state.pointer.Move(world);
        case Kind::TouchUp: return state.pointer.Release(world);
        case Kind::Wheel: return state.pointer.Wheel(world, event.wheel);
        default: return DeliverKey(event);
      }
    });
    if (event.kind == Kind::TouchDown || event.kind == Kind::TouchUp || event.kind == Kind::Back) break;
  }
}

// `shown` beneath its cover with `frame` from its cover on, so that what moves under a dimming stays as it
// was shown; nothing when either of them has no cover.
std::optional<platform::DrawList> KeepBeneathCover(const platform::DrawList& shown,
                                                   const platform::DrawList& frame) {
  if (!shown.covered || !frame.covered) return std::nullopt;
  platform::DrawList kept;
  kept.covered = shown.covered;
  const auto take = [&kept](const platform::DrawList& from, size_t begin, size_t end) {
    for (const auto& batch : from.batches) {
      const size_t first = std::max(batch.firstVertex, begin);
      const size_t last = std::min(batch.firstVertex + batch.vertexCount, end);
      if (first >= last) continue;
      auto* joined = kept.batches.empty() ? nullptr : &kept.batches.back();
      if (!joined || joined->texture != batch.texture || joined->clip != batch.clip)
        joined = &kept.batches.emplace_back(
            platform::DrawList::Batch{batch.texture, batch.clip, kept.vertices.size()});
      joined->vertexCount += last - first;
      kept.vertices.insert(kept.vertices.end(), from.vertices.begin() + first, from.vertices.begin() + last);
    }
  };
  take(shown, 0, shown.covered);
  take(frame, frame.covered, frame.vertices.size());
  return kept;
}

// Each drawn piece's object, and how many vertices the frame had once it was drawn.
using DrawnBy = std::vector<std::pair<const Node*, size_t>>;

platform::DrawList Paint(DrawnBy* drawnBy) {
  Painter painter;
  for (const auto& [drawable, place] : DrawOrder::Drawables()) {
    painter.Begin(place);
    Guarded([&] { drawable->Draw(painter); });
    if (drawnBy) drawnBy->emplace_back(place.owner, painter.VertexCount());
  }
  return painter.Finish();
}

// The objects, and those that hold them, of which something is drawn beneath the frame's dimming and nothing
// above it.
std::unordered_set<const Node*> OnlyBeneath(const platform::DrawList& frame, const DrawnBy& drawnBy) {
  std::unordered_set<const Node*> beneath, above;
  size_t begin = 0;
  for (const auto& [owner, end] : drawnBy) {
    auto& side = end <= frame.covered ? beneath : above;
    // An object already listed has its parents listed too.
    if (end > begin)
      for (const Node* node = owner; node && side.insert(node).second; node = node->Parent()) {
      }
    begin = end;
  }
  std::erase_if(beneath, [&above](const Node* node) { return above.contains(node); });
  return beneath;
}

}  // namespace

Engine::State& Running() {
  if (!running) throw MissingObject(typeid(Engine));
  return *running;
}

void KeepLargeBlocksOutOfTheHeap() {
#ifdef __GLIBC__
  // Pictures come and go with screens and popups. Left to itself, the allocator keeps such blocks in its heap
  // once the first of them is freed, where the holes they leave are not given back; a fixed threshold keeps
  // what a closed screen released from staying in the game's memory.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

Engine::Engine(platform::Device& device, uint64_t seed) : state(std::make_unique<State>(device, seed)) {
  if (running) throw std::logic_error("An engine is already running");
  running = state.get();
  KeepLargeBlocksOutOfTheHeap();
}

Engine::~Engine() {
  // Destructors may still ask for the engine, so its parts are emptied while it stands.
  state->scheduler = Scheduler();
  state->world.Clear();
  for (size_t i = state->runSlots.size(); i-- > 0;) state->runSlots[i].reset();
  running = nullptr;
}

void Engine::Handle(const platform::InputEvent& event) {
  switch (event.kind) {
    case Kind::Pause:
    case Kind::Resume: {
      const bool paused = event.kind == Kind::Pause;
      if (std::exchange(state->paused, paused) == paused) return;
      state->shown.reset();
      return state->world.ForEachAwake([paused](Component& each) { each.OnPause(paused); });
    }
    case Kind::FocusLost:
    case Kind::FocusGained:
      return state->world.ForEachAwake(
          [&](Component& each) { each.OnFocus(event.kind == Kind::FocusGained); });
    case Kind::Exposed: return state->shown.reset();
    case Kind::Quit: return Quit(*state);
    default:
      // A release still counts while paused, or the touch would be stuck down.
      if (!state->paused || event.kind == Kind::TouchUp) state->input.push_back(event);
      state->lastInput = state->device.clock->RealSeconds();
  }
}

bool Engine::Step(float seconds, bool draw) {
  if (state->paused || state->quit) return false;
  ++state->frame;
  state->paceKept = false;
  state->unscaledDelta = std::min(seconds, kLongestFrame);
  state->delta = state->unscaledDelta * state->timeScale;
  state->now += state->delta;

  Guarded([&] { state->device.Poll(); });
  state->world.AdvanceLoads();
  DeliverInput(*state);
  state->world.RunStarts();
  state->world.RunFrames();
  state->scheduler.RunDueCalls();
  state->scheduler.ResumeRoutines();
  // A frame that will keep the picture beneath the dimming keeps its loops where that picture shows them, so
  // that they go on from there, and do not jump, once the dimming goes or a finger comes.
  state->world.RunAnimation(state->delta, state->shown && state->shown->covered && !Lively());
  const bool drew = draw && DrawingDue() && Draw();
  state->scheduler.ResumeEndOfFrame();
  state->world.RunDestruction();
  state->scheduler.Sweep();

  if (state->frame % kFramesBetweenTidying == 0) {
    ReleaseUnusedPictures(kPictureIdleSeconds);
#ifdef __GLIBC__
    // Screens and popups that closed leave holes in the heap among blocks still in use; the allocator keeps
    // their pages unless asked.
    if (state->frame % (kFramesBetweenTidying * kTidyingsBetweenTrims) == 0) malloc_trim(0);
#endif
  }
  if (state->quitAsked) Quit(*state);
  return drew;
}

bool Engine::Lively() const {
  return state->paceKept || state->world.SomethingPassing() || state->pointer.State().held ||
         state->device.clock->RealSeconds() - state->lastInput < kLivelySeconds;
}

bool Engine::DrawingDue() const {
  if (!state->shown || Lively()) return true;
  // A little early rather than a whole display frame late.
  const double period = 1.0 / std::max(1, state->hooks.ambientFrameRate);
  return state->device.clock->RealSeconds() - state->lastDrawn >= period * kAmbientEarliness;
}

double Engine::QuietSeconds() const {
  if (!state->shown || state->paused || state->quit || state->world.Loading() || Lively()) return 0;
  const double period = 1.0 / std::max(1, state->hooks.ambientFrameRate);
  const double nextPicture =
      state->lastDrawn + period * kAmbientEarliness - state->device.clock->RealSeconds();
  return std::max(0.0, std::min(nextPicture, state->scheduler.SecondsToNextDue(state->timeScale)));
}

bool Engine::Draw() {
  state->lastDrawn = state->device.clock->RealSeconds();
  DrawnBy drawnBy;
  auto frame = Paint(&drawnBy);
  if (frame == state->shown) return false;
  if (frame.covered) {
    const auto beneath = OnlyBeneath(frame, drawnBy);
    state->world.MarkBeneathCover([&beneath](const Node& node) { return beneath.contains(&node); });
  } else {
    state->world.MarkBeneathCover({});
  }
  // Left alone under a dimming, what moves beneath it stays as it was until a finger comes or something
  // passes.
  if (state->shown && !Lively())
    if (auto kept = KeepBeneathCover(*state->shown, frame)) {
      if (*kept == *state->shown) return false;
      frame = std::move(*kept);
    }
  state->device.canvas->Present(frame);
  state->shown = std::move(frame);
  return true;
}

platform::Image Engine::Capture() { return CaptureScreen(); }
bool Engine::Paused() const { return state->paused; }
bool Engine::QuitRequested() const { return state->quit; }
int Engine::TargetFrameRate() const { return state->hooks.targetFrameRate; }

platform::DrawList BuildDrawList() { return Paint(nullptr); }

platform::Image CaptureScreen() { return Device().canvas->Capture(BuildDrawList()); }

size_t detail::NewRunSlot() {
  static size_t count = 0;
  return count++;
}

std::shared_ptr<void>& detail::RunSlot(size_t index) {
  auto& slots = Running().runSlots;
  if (index >= slots.size()) slots.resize(index + 1);
  return slots[index];
}

}  // namespace palvoro
