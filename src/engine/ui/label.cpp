#include "engine/ui/label.h"

#include "engine/base/strings.h"
#include "engine/draw/painter.h"
#include "engine/runtime.h"
#include "engine/scene/singleton.h"
#include "engine/ui/markup.h"
#include "platform/device.h"

namespace palvoro {

struct Label::Rendering {
  std::shared_ptr<platform::Texture> texture;
  Vec2 pixels;
  Vec2 origin;
  float density;
  Color ink;
};

namespace {

// Labels that say the same in the same way, such as a board's letters, share their measure and their texture.
class TextCache {
 public:
  // The measures of texts seen lately, in two generations: one is filled, and when it is full the one before
  // it is forgotten, save what was asked for again since.
  platform::TextMetrics Measure(const platform::TextBlock& block) {
    std::string key = KeyOf(block, 0);
    if (const auto recent = metrics.find(key); recent != metrics.end()) return recent->second;
    if (metrics.size() >= kMostRecentMeasures) {
      olderMetrics = std::exchange(metrics, {});
      metrics.reserve(kMostRecentMeasures);
    }
    const auto older = olderMetrics.find(key);
    const platform::TextMetrics measured =
        older != olderMetrics.end() ? older->second : Device().text->Measure(block);
    metrics.emplace(std::move(key), measured);
    return measured;
  }

  size_t MeasuresKept() const { return metrics.size() + olderMetrics.size(); }

  std::shared_ptr<Label::Rendering> Render(const platform::TextBlock& block, float density, Color ink) {
    // Texts that nothing shows any more are forgotten once they outnumber those still shown.
    if (renderings.size() > std::max(kFewestToSweep, 2 * shownAtLastSweep)) {
      std::erase_if(renderings, [](auto& entry) { return entry.second.expired(); });
      shownAtLastSweep = renderings.size();
    }
    auto& entry = renderings[KeyOf(block, density)];
    if (auto shared = entry.lock(); shared && shared->ink == ink) return shared;
    const auto [image, origin] = Device().text->Render(block, density);
    auto texture = image.pixels.empty() ? nullptr : Device().canvas->CreateTexture(image);
    auto made = std::make_shared<Label::Rendering>(
        Label::Rendering{std::move(texture), {image.width, image.height}, origin, density, ink});
    entry = made;
    return made;
  }

 private:
  // Room for the texts of a screen and of the popups over it; what comes back soon finds its measure in
  // either generation.
  static constexpr size_t kMostRecentMeasures = 512;
  static constexpr size_t kFewestToSweep = 256;

  static std::string KeyOf(const platform::TextBlock& block, float density) {
    std::string key = block.language;
    const auto append = [&](const auto&... values) {
      (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    append(density, block.fontSize, block.weight, block.align, block.wrapWidth, block.lineSpacing,
           block.outlineWidth, block.outlineColor);
    for (const auto& run : block.runs) {
      append(run.color, run.text.size());
      key += run.text;
    }
    return key;
  }

  std::unordered_map<std::string, platform::TextMetrics> metrics;
  std::unordered_map<std::string, platform::TextMetrics> olderMetrics;
  std::unordered_map<std::string, std::weak_ptr<Label::Rendering>> renderings;
  size_t shownAtLastSweep = 0;
};

std::vector<platform::TextRun> RunsOf(const std::string& text, bool markup, Color base) {
  return markup ? ParseMarkup(text, base) : std::vector<platform::TextRun>{{text, base}};
}

}  // namespace

size_t TextMeasuresKept() { return PerRun<TextCache>().MeasuresKept(); }

bool IsStrandedLine(std::string_view line) {
  constexpr size_t kFewestToStand = 3;
  size_t letters = 0;
  bool onlyMarks = true;
  for (const std::u32string& grapheme : Graphemes(line)) {
    if (grapheme == U" " || grapheme == U"\n" || grapheme == U"\u3000") continue;
    ++letters;
    onlyMarks = onlyMarks && IsClosingMark(grapheme.front());
  }
  return letters > 0 && (letters < kFewestToStand || onlyMarks);
}

namespace {

// Chinese, Japanese and Thai put no spaces between words, so a line may break after almost any letter.
bool BreaksBetweenLetters(std::string_view language) {
  return language.starts_with("ja") || language.starts_with("zh") || language.starts_with("th");
}

std::vector<std::string> LinesOf(const platform::TextBlock& block, const platform::TextMetrics& metrics) {
  std::string text;
  for (const auto& run : block.runs) text += run.text;
  std::vector<std::string> lines;
  const auto& starts = metrics.lineStarts;
  for (size_t line = 0; line < starts.size(); ++line) {
    const size_t from = std::min(starts[line], text.size());
    const size_t to = line + 1 < starts.size() ? std::min(starts[line + 1], text.size()) : text.size();
    lines.push_back(text.substr(from, std::max(from, to) - from));
  }
  return lines;
}

// Letters that a reader sees, without spaces.
size_t VisibleLetters(std::string_view line) {
  return std::ranges::count_if(Graphemes(line), [](const std::u32string& grapheme) {
    return grapheme != U" " && grapheme != U"\n" && grapheme != U"\u3000";
  });
}

// Whether a line of the text holds too little to stand alone; or, when `orShortEnd`, whether a paragraph also
// ends on a line of less than a quarter of the longest, which reads as left over ("…を表示 / します。").
bool StrandsALine(const platform::TextBlock& block, const platform::TextMetrics& metrics, bool orShortEnd) {
  constexpr size_t kShortEndShare = 4;
  if (metrics.lines < 2) return false;
  const auto lines = LinesOf(block, metrics);
  size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, VisibleLetters(line));
  for (size_t line = 0; line < lines.size(); ++line) {
    if (IsStrandedLine(lines[line])) return true;
    const bool endsParagraph = line + 1 == lines.size() || lines[line].ends_with('\n');
    const size_t letters = VisibleLetters(lines[line]);
    if (orShortEnd && endsParagraph && letters > 0 && letters * kShortEndShare <= longest) return true;
  }
  return false;
}

}  // namespace

void Label::SetText(std::string newText) {
  captionId.clear();
  if (newText == text) return;
  text = std::move(newText);
  layout.valid = false;
}

void Label::SetCaption(std::string id) {
  const auto& lookUp = EngineHooks().caption;
  SetText(lookUp && !id.empty() ? lookUp(id) : id);
  captionId = std::move(id);
}

void Label::OnMessage(std::string_view message) {
  if (message == kCaptionMessage && !captionId.empty()) SetCaption(captionId);
}

std::string Label::PlainText() const {
  std::string plain;
  for (const auto& run : RunsOf(text, markup, kWhite)) plain += run.text;
  return plain;
}

const Label::Layout& Label::Fitted() const {
  constexpr float kShrinkStep = 0.94f;
  constexpr float kSlack = 0.5f;
  const TextStyle& style = *this;
  if (layout.valid && layout.style == style && layout.box == size) return layout;

  const auto& language = EngineHooks().textLanguage;
  const float wrapWidth = overflow == Overflow::ResizeFreely ? maxWidth : size.x;
  rendering.reset();
  layout = {true, style, size};
  layout.block = {RunsOf(text, markup, kWhite),
                  fontSize,
                  weight,
                  align,
                  wrapWidth,
                  lineSpacing,
                  outlineWidth,
                  outlineColor,
                  language ? language() : ""};
  for (float& trial = layout.block.fontSize;;
       trial = std::max(minFontSize, std::floor(trial * kShrinkStep))) {
    layout.metrics = PerRun<TextCache>().Measure(layout.block);
    const Vec2 printed = layout.metrics.size;
    // A single line may lose its leading to the box.
    const float height = layout.metrics.lines > 1 ? printed.y : trial;
    layout.excess = {wrapWidth > 0 ? std::max(0.0f, printed.x - wrapWidth) : 0,
                     overflow == Overflow::Shrink ? std::max(0.0f, height - size.y) : 0};
    layout.overflows = !text.empty() && (layout.excess.x > kSlack || layout.excess.y > kSlack);
    if (!layout.overflows || trial <= minFontSize) {
      BalanceLines();
      return layout;
    }
  }
}

// The narrowest wrap that keeps the number of lines is found by halving; it shares the lines out evenly.
void Label::BalanceLines() const {
  constexpr int kHalvings = 8;
  platform::TextBlock& block = layout.block;
  const platform::TextMetrics& widest = layout.metrics;
  if (!balanced || block.wrapWidth <= 0 || !BreaksBetweenLetters(block.language) ||
      !StrandsALine(block, widest, true))
    return;
  platform::TextBlock trial = block;
  float keeps = block.wrapWidth;
  float breaksMore = widest.size.x * (widest.lines - 1) / widest.lines;
  platform::TextMetrics kept = widest;
  for (int step = 0; step < kHalvings && keeps - breaksMore > 1; ++step) {
    trial.wrapWidth = (keeps + breaksMore) / 2;
    const platform::TextMetrics measured = PerRun<TextCache>().Measure(trial);
    if (measured.lines == widest.lines) {
      keeps = trial.wrapWidth;
      kept = measured;
    } else {
      breaksMore = trial.wrapWidth;
    }
  }
  trial.wrapWidth = keeps;
  if (keeps == block.wrapWidth || StrandsALine(trial, kept, false)) return;
  block.wrapWidth = keeps;
  layout.metrics = kept;
  layout.excess.x = 0;
}

Vec2 Label::Size() const {
  switch (overflow) {
    case Overflow::Shrink: return size;
    case Overflow::ResizeHeight: return {size.x, PrintedSize().y};
    case Overflow::ResizeFreely: break;
  }
  return PrintedSize();
}

Rect Label::PrintedBounds() const {
  const Rect box = Bounds();
  const float across = align == TextAlign::Left ? 0 : align == TextAlign::Right ? 1 : 0.5f;
  const Vec2 corner = box.min + (box.Size() - PrintedSize()) * Vec2(across, pivot.y);
  return {corner, corner + PrintedSize()};
}

// Text is drawn for the exact size it rests at. While its size is changing, the texture it has will do.
float Label::ChooseDensity(float wanted) {
  constexpr float kSteps = 1024, kLeast = 0.25f, kMost = 4;
  wanted = std::clamp(std::round(wanted * kSteps) / kSteps, kLeast, kMost);
  const bool followsOn = std::exchange(lastDrawnFrame, Time::Frame()) == Time::Frame() - 1;
  const bool changed = std::exchange(lastWantedDensity, wanted) != wanted;
  framesAtRest = !followsOn ? kFramesToRest : changed ? 0 : std::min(framesAtRest + 1, kFramesToRest);
  return rendering && framesAtRest < kFramesToRest ? rendering->density : wanted;
}

void Label::Draw(Painter& painter) {
  if (text.empty() || color.a <= 0) return;
  const Rect printed = PrintedBounds();
  if (!painter.Shows(printed)) return;

  // Text of one colour is drawn white and tinted, so that a change of colour costs nothing.
  const bool tintable = outlineWidth == 0 && (!markup || text.find('[') == text.npos);
  const Color ink = tintable ? kWhite : color.WithAlpha(1);
  const float density = ChooseDensity(painter.PixelsPerUnit());
  if (!rendering || rendering->density != density || rendering->ink != ink) {
    auto block = layout.block;
    block.runs = RunsOf(text, markup, ink);
    rendering = PerRun<TextCache>().Render(block, density, ink);
  }
  if (!rendering->texture) return;

  const float unitsPerPixel = 1 / density;
  Vec2 topLeft =
      Vec2(printed.min.x, printed.max.y) + Vec2(-rendering->origin.x, rendering->origin.y) * unitsPerPixel;
  if (framesAtRest == kFramesToRest) topLeft = painter.Snapped(topLeft);
  const Vec2 extent = rendering->pixels * unitsPerPixel;
  painter.Box(rendering->texture, {topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)},
              Painter::kWholeTexture, (tintable ? color : kWhite.WithAlpha(color.a)) * tint);
}

}  // namespace palvoro
