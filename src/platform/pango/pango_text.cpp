#include "platform/pango/pango_text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "platform/owned.h"

namespace palvoro::platform {
namespace {

constexpr float kLineHeight = 1.25f;  // in ems, like the next two
constexpr float kCapHeight = 0.705f;
constexpr float kBaseline = (kLineHeight + kCapHeight) / 2;
constexpr float kLargestImage = 8192;  // pixels a side

// The CJK fonts are large, and are listed from the cache that their package has already filled.
constexpr const char* kFontConfig = R"(<fontconfig>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>)";

template <class T>
using Object = Owned<T, g_object_unref>;

float Units(int pangoUnits) { return static_cast<float>(pangoUnits) / PANGO_SCALE; }

const char* Families(std::string_view language) {
  if (language == "ja") return "Nunito,Noto Sans CJK JP,Jua,Noto Sans Thai";
  if (language == "zh-TW") return "Nunito,Noto Sans CJK TC,Jua,Noto Sans Thai";
  if (language.starts_with("zh")) return "Nunito,Noto Sans CJK SC,Jua,Noto Sans Thai";
  return "Nunito,Jua,Noto Sans Thai,Noto Sans CJK SC";
}

PangoWeight Weight(FontWeight weight) {
  switch (weight) {
    case FontWeight::Bold: return PANGO_WEIGHT_BOLD;
    case FontWeight::ExtraBold: return PANGO_WEIGHT_ULTRABOLD;
    case FontWeight::Black: break;
  }
  return PANGO_WEIGHT_HEAVY;
}

Object<PangoContext> CreateContext(const std::filesystem::path& fonts) {
  const Owned<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(kFontConfig), FcFalse);
  FcConfigBuildFonts(config.get());
  std::error_code ignored;  // without fonts every glyph counts as missing
  for (const auto& file : std::filesystem::directory_iterator(fonts, ignored)) {
    FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.path().c_str()));
  }
  const Object<PangoFontMap> map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());

  // Nothing is fitted to pixels, so one layout serves every scale.
  Object<PangoContext> context(pango_font_map_create_context(map.get()));
  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);
  return context;
}

void Apply(PangoAttrList* list, PangoAttribute* attribute, size_t from, size_t to) {
  attribute->start_index = from;
  attribute->end_index = to;
  pango_attr_list_insert(list, attribute);
}

// The usual rules let Korean break after any syllable; it reads better broken at spaces only.
void KeepKoreanWordsWhole(PangoAttrList* list, const std::string& text) {
  for (size_t word = 0; word < text.size();) {
    const size_t end = std::min(text.find_first_of(" \n", word), text.size());
    for (const char* letter = &text[word]; letter < &text[end]; letter = g_utf8_next_char(letter)) {
      if (g_unichar_get_script(g_utf8_get_char(letter)) != G_UNICODE_SCRIPT_HANGUL) continue;
      Apply(list, pango_attr_allow_breaks_new(false), word, end);
      break;
    }
    word = end + 1;
  }
}

// A block broken into lines and shaped, and then placed by our own rule for line height.
class ShapedText {
 public:
  // Glyphs of one font and colour.
  struct Piece {
    PangoGlyphItem* run;
    Vec2 pen;  // on the baseline
    Color color;
  };

  ShapedText(PangoContext* context, const TextBlock& block) {
    pango_context_set_language(
        context, pango_language_from_string(block.language.empty() ? "en" : block.language.c_str()));
    layout.reset(pango_layout_new(context));
    SetFont(block);
    SetText(block);
    if (block.wrapWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(block.wrapWidth));

    const GSList* lines = pango_layout_get_lines_readonly(layout.get());
    for (const GSList* line = lines; line; line = line->next)
      metrics.size.x = std::max(metrics.size.x, Width(line));
    const float slackShare = block.align == TextAlign::Left ? 0 : block.align == TextAlign::Centre ? 0.5f : 1;
    const float pitch = kLineHeight * block.fontSize + block.lineSpacing;
    for (const GSList* line = lines; line; line = line->next, ++metrics.lines) {
      Place(line, {(metrics.size.x - Width(line)) * slackShare,
                   metrics.lines * pitch + kBaseline * block.fontSize});
      metrics.lineStarts.push_back(static_cast<PangoLayoutLine*>(line->data)->start_index);
    }
    metrics.size.y = metrics.lines * pitch - block.lineSpacing;
    metrics.missingGlyphs = pango_layout_get_unknown_glyphs_count(layout.get());
  }

  // The measured box, and whatever marks reach beyond it.
  Rect Bounds() const {
    Rect bounds{{}, metrics.size};
    for (const Piece& piece : pieces) {
      PangoRectangle ink;
      pango_glyph_string_extents(piece.run->glyphs, piece.run->item->analysis.font, &ink, nullptr);
      const Vec2 corner = piece.pen + Vec2(Units(ink.x), Units(ink.y));
      bounds = bounds.Union({corner, corner + Vec2(Units(ink.width), Units(ink.height))});
    }
    return bounds;
  }

  TextMetrics metrics;
  std::vector<Piece> pieces;

 private:
  static const GSList* Runs(const GSList* line) { return static_cast<PangoLayoutLine*>(line->data)->runs; }
  static float Advance(const GSList* run) {
    return Units(pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs));
  }
  static float Width(const GSList* line) {
    float width = 0;
    for (const GSList* run = Runs(line); run; run = run->next) width += Advance(run);
    return width;
  }

  void SetFont(const TextBlock& block) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), Families(block.language));
    pango_font_description_set_weight(font.get(), Weight(block.weight));
    pango_font_description_set_absolute_size(font.get(), std::max(1.0f, block.fontSize) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
  }

  void SetText(const TextBlock& block) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    std::string text;
    for (const TextRun& run : block.runs) {
      const size_t start = text.size();
      text += Owned<char, g_free>(g_utf8_make_valid(run.text.c_str(), -1)).get();
      // Never painted with: a different value for each run makes the glyphs part where the colours do.
      Apply(attributes.get(), pango_attr_foreground_new(colorUpTo.size(), 0, 0), start, text.size());
      colorUpTo.emplace(text.size(), run.color);
    }
    KeepKoreanWordsWhole(attributes.get(), text);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_layout_set_attributes(layout.get(), attributes.get());
  }

  void Place(const GSList* line, Vec2 pen) {
    for (const GSList* run = Runs(line); run; run = run->next) {
      auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
      const Color color = colorUpTo.upper_bound(glyphs->item->offset)->second;
      if (color.a > 0) pieces.push_back({glyphs, pen, color});
      pen.x += Advance(run);
    }
  }

  Object<PangoLayout> layout;
  std::multimap<size_t, Color> colorUpTo;  // by the byte at which each run ends
};

// Cairo keeps the outline of every glyph that it traces, for each font at each size and scale, until it holds
// many thousands. Texts come in many sizes (shrunk to fit, scaled with their screen, drawn at the window's
// density), so tracing each at its own would fill that cache with copies of the same letters. Outlines are
// traced at this one size instead and scaled to the one drawn; nothing is fitted to pixels, so the letters
// come out as before, but for rounding in the last bit of an edge.
constexpr double kOutlineSize = 256;   // pixels
constexpr double kMatrixSteps = 1024;  // a step a pixel at that size

bool IsPlain(const PangoGlyphString* glyphs) {
  return std::none_of(glyphs->glyphs, glyphs->glyphs + glyphs->num_glyphs,
                      [](const PangoGlyphInfo& glyph) { return glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG; });
}

// Traces outlines at kOutlineSize. Its surface has no bounds: cairo leaves out the glyphs that lie beyond a
// surface's, and traced at that size, most of a text would.
class Tracer {
 public:
  // The outlines of a piece's glyphs, at kOutlineSize and from its pen.
  struct Outline {
    Owned<cairo_path_t, cairo_path_destroy> path;  // none where Pango has to draw a missing glyph's box
    double scale = 1;                              // from the piece's size to kOutlineSize
  };

  Tracer()
      : surface(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)),
        cairo(cairo_create(surface.get())) {}

  Outline Trace(const ShapedText::Piece& piece) {
    PangoFont* font = piece.run->item->analysis.font;
    cairo_scaled_font_t* shaped =
        PANGO_IS_CAIRO_FONT(font) ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
    if (!shaped || cairo_scaled_font_status(shaped) != CAIRO_STATUS_SUCCESS || !IsPlain(piece.run->glyphs))
      return {};
    cairo_matrix_t fontMatrix;
    cairo_scaled_font_get_font_matrix(shaped, &fontMatrix);
    Outline outline{.scale = kOutlineSize / std::hypot(fontMatrix.xx, fontMatrix.yx)};
    // Rounded, so that every size of a font comes to the same matrix, and so to the same outlines.
    for (double* term : {&fontMatrix.xx, &fontMatrix.yx, &fontMatrix.xy, &fontMatrix.yy})
      *term = std::round(*term * outline.scale * kMatrixSteps) / kMatrixSteps;

    glyphs.clear();
    int advance = 0;  // in Pango's units
    const PangoGlyphString* run = piece.run->glyphs;
    for (const PangoGlyphInfo& glyph : std::span(run->glyphs, run->num_glyphs)) {
      if (glyph.glyph != PANGO_GLYPH_EMPTY) {
        glyphs.push_back({glyph.glyph, outline.scale * (advance + glyph.geometry.x_offset) / PANGO_SCALE,
                          outline.scale * glyph.geometry.y_offset / PANGO_SCALE});
      }
      advance += glyph.geometry.width;
    }
    cairo_new_path(cairo.get());
    cairo_set_scaled_font(cairo.get(), OutlineFont(shaped, fontMatrix));
    cairo_glyph_path(cairo.get(), glyphs.data(), static_cast<int>(glyphs.size()));
    outline.path.reset(cairo_copy_path(cairo.get()));
    return outline;
  }

  // Adds the piece's outlines to the path of `target`, as pango_cairo_glyph_string_path would.
  static void Lay(cairo_t* target, const ShapedText::Piece& piece, const Outline& outline) {
    if (!outline.path) {
      // Pango draws a box for a glyph that the fonts lack.
      cairo_move_to(target, piece.pen.x, piece.pen.y);
      pango_cairo_glyph_string_path(target, piece.run->item->analysis.font, piece.run->glyphs);
      return;
    }
    cairo_save(target);
    cairo_translate(target, piece.pen.x, piece.pen.y);
    cairo_scale(target, 1 / outline.scale, 1 / outline.scale);
    cairo_append_path(target, outline.path.get());
    cairo_restore(target);
  }

 private:
  // The font at kOutlineSize, kept so that cairo keeps its outlines: one for each face, weight and style.
  cairo_scaled_font_t* OutlineFont(cairo_scaled_font_t* shaped, const cairo_matrix_t& fontMatrix) {
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(shaped);
    cairo_scaled_font_get_font_options(shaped, options.get());
    for (const OutlineFontEntry& entry : outlineFonts) {
      cairo_matrix_t matrix;
      cairo_scaled_font_get_font_matrix(entry.font.get(), &matrix);
      if (entry.face == face && std::memcmp(&matrix, &fontMatrix, sizeof matrix) == 0 &&
          cairo_font_options_equal(entry.options.get(), options.get()))
        return entry.font.get();
    }
    cairo_matrix_t identity;
    cairo_matrix_init_identity(&identity);
    auto& made = outlineFonts.emplace_back(OutlineFontEntry{
        face,
        Owned<cairo_scaled_font_t, cairo_scaled_font_destroy>(
            cairo_scaled_font_create(face, &fontMatrix, &identity, options.get())),
        Owned<cairo_font_options_t, cairo_font_options_destroy>(cairo_font_options_copy(options.get()))});
    return made.font.get();
  }

  struct OutlineFontEntry {
    cairo_font_face_t* face;  // kept alive by the font
    Owned<cairo_scaled_font_t, cairo_scaled_font_destroy> font;
    Owned<cairo_font_options_t, cairo_font_options_destroy> options;
  };

  Owned<cairo_surface_t, cairo_surface_destroy> surface;
  Owned<cairo_t, cairo_destroy> cairo;
  Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
  std::vector<cairo_glyph_t> glyphs;
  std::vector<OutlineFontEntry> outlineFonts;
};

// Cairo keeps blue first in memory, so it is handed red as blue to have it write our byte order.
void SetColor(cairo_t* cairo, Color color) {
  cairo_set_source_rgba(cairo, color.b, color.g, color.r, color.a);
}

void Paint(cairo_t* cairo, const ShapedText& text, const TextBlock& block, Tracer& tracer) {
  std::vector<Tracer::Outline> outlines;
  for (const auto& piece : text.pieces) outlines.push_back(tracer.Trace(piece));
  if (block.outlineWidth > 0) {
    cairo_set_line_width(cairo, 2 * block.outlineWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    for (size_t i = 0; i < text.pieces.size(); ++i) {
      SetColor(cairo, block.outlineColor.WithAlpha(block.outlineColor.a * text.pieces[i].color.a));
      Tracer::Lay(cairo, text.pieces[i], outlines[i]);
      cairo_stroke(cairo);
    }
  }
  // The letters replace the inner half of the outline, which would show through faint ones.
  cairo_set_operator(cairo, CAIRO_OPERATOR_SOURCE);
  for (size_t i = 0; i < text.pieces.size(); ++i) {
    SetColor(cairo, text.pieces[i].color);
    Tracer::Lay(cairo, text.pieces[i], outlines[i]);
    cairo_fill(cairo);
  }
}

class PangoText final : public TextShaper {
 public:
  explicit PangoText(std::filesystem::path fonts) : fonts(std::move(fonts)) {}

  TextMetrics Measure(const TextBlock& block) override { return Shape(block).metrics; }

  TextImage Render(const TextBlock& block, float pixelsPerUnit) override {
    const ShapedText text = Shape(block);
    const Rect bounds = text.Bounds();
    const float margin = block.outlineWidth * pixelsPerUnit + 1;
    const auto pixels = [&](float units) { return std::ceil(units * pixelsPerUnit + margin); };

    TextImage result{.origin = {pixels(-bounds.min.x), pixels(-bounds.min.y)}};
    Image& image = result.image;
    image.width = static_cast<int>(std::min(result.origin.x + pixels(bounds.max.x), kLargestImage));
    image.height = static_cast<int>(std::min(result.origin.y + pixels(bounds.max.y), kLargestImage));
    image.pixels.resize(4 * image.width * image.height);

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width, image.height, 4 * image.width));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_translate(cairo.get(), result.origin.x, result.origin.y);
    cairo_scale(cairo.get(), pixelsPerUnit, pixelsPerUnit);
    Paint(cairo.get(), text, block, tracer);
    cairo_surface_flush(surface.get());
    return result;
  }

 private:
  ShapedText Shape(const TextBlock& block) {
    if (!context) context = CreateContext(fonts);
    return {context.get(), block};
  }

  std::filesystem::path fonts;
  Object<PangoContext> context;
  Tracer tracer;
};

}  // namespace

std::unique_ptr<TextShaper> MakePangoText(const std::filesystem::path& fonts) {
  return std::make_unique<PangoText>(fonts);
}

}  // namespace palvoro::platform
