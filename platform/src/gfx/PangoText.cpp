#include "PangoText.h"

#include "LogicalFont.h"
#include "platform/tql/Utf.h"

#include <cmath>
#include <map>
#include <mutex>
#include <pango/pangocairo.h>
#include <string>
#include <tuple>

namespace grphcs {

namespace {

using FontKey = std::tuple<std::string, int64_t, int32_t, bool>;

cairo_font_options_t* makeFontOptions(bool isAntialiased) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, isAntialiased ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  return options;
}

PangoContext* makeContext(PangoFontMap* map, bool isAntialiased) {
  PangoContext* context = pango_font_map_create_context(map);
  cairo_font_options_t* options = makeFontOptions(isAntialiased);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

int32_t weightOf(const core::KyLogFont& font) {
  int32_t weight = font.lfWeight == 0 ? core::KyLogFont::kNormalWeight : font.lfWeight;
  return weight < 100 ? 100 : weight;
}

}  // namespace

struct PangoTextMeasurer::Engine {
  std::mutex lock;
  PangoFontMap* map = nullptr;
  PangoContext* smooth = nullptr;
  PangoContext* aliased = nullptr;
  // Ratio of the line height to the character height, per face and style.
  std::map<std::tuple<std::string, int32_t, bool>, double> cellRatios;
  std::map<FontKey, FontMetrics> metrics;
  // Widths of short runs by face, exact size, weight and style: charts measure the same labels
  // in layout, placement and drawing, and a Pango layout costs far more than the lookup.
  std::map<std::tuple<std::string, double, int32_t, bool, std::u16string>, double> advances;

  PangoFontDescription* describe(const char* family, double em, int32_t weight, bool italic) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, family);
    pango_font_description_set_absolute_size(d, em * PANGO_SCALE);
    pango_font_description_set_weight(d, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(d, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
  }

  void rawMetrics(const char* family, double em, int32_t weight, bool italic, double& ascent, double& descent) {
    PangoFontDescription* d = describe(family, em, weight, italic);
    PangoFontMetrics* m = pango_context_get_metrics(smooth, d, nullptr);
    ascent = pango_font_metrics_get_ascent(m) / double(PANGO_SCALE);
    descent = pango_font_metrics_get_descent(m) / double(PANGO_SCALE);
    pango_font_metrics_unref(m);
    pango_font_description_free(d);
  }

  // The character height of a logical font: its negative height, or its cell height scaled by the
  // face's own proportions.
  double emOf(const core::KyLogFont& font) {
    if (font.lfHeight < 0) return -double(font.lfHeight);
    if (font.lfHeight == 0) return FixedTextMeasurer::kDefaultCharacterHeight;
    const char* family = dejaVuFamily(font);
    auto key = std::make_tuple(std::string(family), weightOf(font), font.lfItalic != 0);
    auto found = cellRatios.find(key);
    if (found == cellRatios.end()) {
      double ascent = 0, descent = 0;
      rawMetrics(family, 1000.0, weightOf(font), font.lfItalic != 0, ascent, descent);
      double ratio = (ascent + descent) > 0 ? (ascent + descent) / 1000.0 : 1.0;
      found = cellRatios.emplace(key, ratio).first;
    }
    return font.lfHeight / found->second;
  }

  PangoFontDescription* describe(const core::KyLogFont& font) {
    return describe(dejaVuFamily(font), emOf(font), weightOf(font), font.lfItalic != 0);
  }

  PangoLayout* layout(PangoContext* context, std::u16string_view text, const core::KyLogFont& font) {
    PangoLayout* l = pango_layout_new(context);
    PangoFontDescription* d = describe(font);
    pango_layout_set_font_description(l, d);
    pango_font_description_free(d);
    std::string utf8 = tql::toUtf8(text);
    pango_layout_set_text(l, utf8.data(), static_cast<int>(utf8.size()));
    return l;
  }
};

const PangoTextMeasurer& PangoTextMeasurer::instance() {
  // Lives for the process: Pango's caches outlive every target.
  static PangoTextMeasurer* measurer = new PangoTextMeasurer();
  return *measurer;
}

PangoTextMeasurer::PangoTextMeasurer() : m_engine(new Engine) {
  m_engine->map = pango_cairo_font_map_new();
  m_engine->smooth = makeContext(m_engine->map, true);
  m_engine->aliased = makeContext(m_engine->map, false);
}

PangoTextMeasurer::~PangoTextMeasurer() {
  g_object_unref(m_engine->aliased);
  g_object_unref(m_engine->smooth);
  g_object_unref(m_engine->map);
  delete m_engine;
}

FontMetrics PangoTextMeasurer::metrics(const core::KyLogFont& font) const {
  std::lock_guard<std::mutex> guard(m_engine->lock);
  double em = m_engine->emOf(font);
  const char* family = dejaVuFamily(font);
  FontKey key(family, std::llround(em * 64.0), weightOf(font), font.lfItalic != 0);
  auto found = m_engine->metrics.find(key);
  if (found != m_engine->metrics.end()) return found->second;
  double ascent = 0, descent = 0;
  m_engine->rawMetrics(family, em, weightOf(font), font.lfItalic != 0, ascent, descent);
  FontMetrics result{static_cast<int32_t>(std::ceil(ascent - 1e-6)), static_cast<int32_t>(std::ceil(descent - 1e-6))};
  if (m_engine->metrics.size() < 4096) m_engine->metrics.emplace(key, result);
  return result;
}

double PangoTextMeasurer::advance(std::u16string_view run, const core::KyLogFont& font) const {
  if (run.empty()) return 0.0;
  constexpr std::size_t kLongestCachedRun = 256;
  constexpr std::size_t kMostCachedRuns = 8192;
  std::lock_guard<std::mutex> guard(m_engine->lock);
  const bool cached = run.size() <= kLongestCachedRun;
  std::tuple<std::string, double, int32_t, bool, std::u16string> key;
  if (cached) {
    key = std::make_tuple(std::string(dejaVuFamily(font)), m_engine->emOf(font), weightOf(font), font.lfItalic != 0,
                          std::u16string(run));
    auto found = m_engine->advances.find(key);
    if (found != m_engine->advances.end()) return found->second;
  }
  PangoLayout* l = m_engine->layout(m_engine->smooth, run, font);
  PangoRectangle logical;
  pango_layout_get_extents(l, nullptr, &logical);
  g_object_unref(l);
  const double width = logical.width / double(PANGO_SCALE);
  if (cached) {
    if (m_engine->advances.size() >= kMostCachedRuns) m_engine->advances.clear();
    m_engine->advances.emplace(std::move(key), width);
  }
  return width;
}

double PangoTextMeasurer::characterHeight(const core::KyLogFont& font) const {
  std::lock_guard<std::mutex> guard(m_engine->lock);
  return m_engine->emOf(font);
}

void PangoTextMeasurer::drawLine(cairo_t* cr, std::u16string_view text, const core::KyLogFont& font, double x,
                                 double top, bool isAntialiased) const {
  if (text.empty()) return;
  FontMetrics m = metrics(font);
  std::lock_guard<std::mutex> guard(m_engine->lock);
  PangoLayout* l = m_engine->layout(isAntialiased ? m_engine->smooth : m_engine->aliased, text, font);
  if (font.lfUnderline || font.lfStrikeOut) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (font.lfUnderline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.lfStrikeOut) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(l, attributes);
    pango_attr_list_unref(attributes);
  }
  double baseline = pango_layout_get_baseline(l) / double(PANGO_SCALE);
  cairo_move_to(cr, x, top + m.ascent - baseline);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
}

}  // namespace grphcs
