#include "PangoText.h"

#include "LogicalFont.h"
#include "platform/tql/Utf.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <pango/pangocairo.h>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace grphcs {

namespace {

cairo_font_options_t* makeFontOptions(bool isAntialiased) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options,
                                   isAntialiased ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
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

/// What Pango is asked for: everything of a logical font that a width or a line height depends on.
struct Face {
  /// One of the names dejaVuFamily gives, which live for the program.
  const char* family = "";
  double em = 0.0;
  int32_t weight = 0;
  bool isItalic = false;

  friend bool operator==(const Face& a, const Face& b) {
    return a.em == b.em && a.weight == b.weight && a.isItalic == b.isItalic &&
           (a.family == b.family || std::string_view(a.family) == std::string_view(b.family));
  }
};

/// The fields of a logical font that its face is resolved from.
struct FaceRequest {
  tql::WString faceName;
  int32_t height = 0;
  int32_t weight = 0;
  uint8_t italic = 0;
  uint8_t pitchAndFamily = 0;

  explicit FaceRequest(const core::KyLogFont& font)
      : faceName(font.getFaceName()),
        height(font.lfHeight),
        weight(font.lfWeight),
        italic(font.lfItalic),
        pitchAndFamily(font.lfPitchAndFamily) {}
  // Labels' fonts are made anew with their own copies of the name, so names are compared as
  // bytes, much quicker than character by character.
  bool matches(const core::KyLogFont& font) const {
    const std::u16string_view name = font.getFaceName().view();
    return height == font.lfHeight && weight == font.lfWeight && italic == font.lfItalic &&
           pitchAndFamily == font.lfPitchAndFamily && name.size() == faceName.size() &&
           (name.empty() ||
            std::memcmp(name.data(), faceName.data(), name.size() * sizeof(char16_t)) == 0);
  }
};

/// A run in a face and a drawing style (0 when measured); the caches keep the run, lookups only
/// look at it.
template <class Text>
struct BasicRunKey {
  Face face;
  uint8_t style = 0;
  Text run;
};
using RunKey = BasicRunKey<std::u16string>;
using RunView = BasicRunKey<std::u16string_view>;

struct RunHash {
  using is_transparent = void;
  template <class Text>
  std::size_t operator()(const BasicRunKey<Text>& key) const {
    std::size_t h = std::hash<std::u16string_view>()(key.run);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    // The em's bits (adding 0 makes -0 the +0 it equals) rather than std::hash<double>, which
    // hashes its bytes as slowly as a text.
    mix(std::bit_cast<uint64_t>(key.face.em + 0.0));
    mix(std::hash<int32_t>()(key.face.weight));
    mix(key.face.isItalic ? 1 : 0);
    // The family is left out: there are three, and equality tells them apart.
    mix(key.style);
    return h;
  }
};

struct RunEqual {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const BasicRunKey<A>& a, const BasicRunKey<B>& b) const {
    return a.face == b.face && a.style == b.style &&
           std::u16string_view(a.run) == std::u16string_view(b.run);
  }
};

constexpr std::size_t kMostResolvedFonts = 64;
constexpr std::size_t kLongestCachedRun = 256;
// A cache that is full starts again empty, so a layout that measures more distinct runs than it
// holds finds none of them the next time: room for the legend texts of 2^16 series and the other
// labels beside them (some 80 bytes a run, about 10 MB when full).
constexpr std::size_t kMostCachedRuns = std::size_t{1} << 17;

/// A font as one thread has resolved it: its face and, once asked for, its line metrics.
struct ResolvedFont {
  FaceRequest request;
  Face face;
  std::optional<FontMetrics> metrics;
};

/// Widths of runs by face. Entries (a run's hash, face, width and the place of its characters)
/// are kept in the order they were made and the characters of all runs follow one another in one
/// buffer; an open-addressed table of entry numbers finds a run by its hash. Charts measure their
/// labels in the same order render after render, so the entry after the last one found is tried
/// first: that reads the entries and characters in order, without hashing the run or jumping
/// about the table, each jump a cache miss once the rest of a render has passed.
class RunWidths {
 public:
  std::size_t size() const { return m_entries.size(); }

  const double* find(const Face& face, std::u16string_view run) {
    if (m_next < m_entries.size() && holds(m_entries[m_next], face, run)) return found(m_next);
    // Drawing often reads every so many of the labels that measuring read in order: the entry as
    // far past the last one found as that one was past the one found before it.
    const std::size_t strided = m_next - 1 + m_stride;
    if (m_stride > 1 && strided < m_entries.size() && holds(m_entries[strided], face, run))
      return found(strided);
    if (m_entries.empty()) return nullptr;
    const std::size_t hash = hashOf(face, run);
    for (std::size_t i = hash & mask();; i = (i + 1) & mask()) {
      const uint32_t number = m_slots[i];
      if (number == 0) return nullptr;
      const Entry& entry = m_entries[number - 1];
      if (entry.hash == hash && holds(entry, face, run)) return found(number - 1);
    }
  }

  /// Keeps the width of a run not kept yet, of at most kLongestCachedRun characters.
  void add(const Face& face, std::u16string_view run, double width) {
    if ((m_entries.size() + 1) * 2 > m_slots.size()) grow();
    m_entries.push_back(Entry{hashOf(face, run), face, width, static_cast<uint32_t>(m_text.size()),
                              static_cast<uint16_t>(run.size())});
    m_text.append(run);
    place(m_entries.size());
    m_next = m_entries.size();
    m_stride = 1;
  }

  void clear() {
    m_entries.clear();
    m_slots.clear();
    m_text.clear();
    m_next = 0;
    m_stride = 1;
  }

 private:
  struct Entry {
    std::size_t hash = 0;
    Face face;
    double width = 0.0;
    uint32_t offset = 0;
    uint16_t length = 0;
  };

  static std::size_t hashOf(const Face& face, std::u16string_view run) {
    return RunHash()(RunView{face, 0, run});
  }

  bool holds(const Entry& entry, const Face& face, std::u16string_view run) const {
    return entry.length == run.size() && entry.face == face &&
           std::memcmp(m_text.data() + entry.offset, run.data(), run.size() * sizeof(char16_t)) ==
               0;
  }

  std::size_t mask() const { return m_slots.size() - 1; }

  // The width of entry index, which was just found.
  const double* found(std::size_t index) {
    // A step backwards is no stride.
    m_stride = index >= m_next ? index + 1 - m_next : 0;
    m_next = index + 1;
    return &m_entries[index].width;
  }

  // Puts entry number (counted from 1; 0 marks a free slot) in the table.
  void place(std::size_t number) {
    std::size_t i = m_entries[number - 1].hash & mask();
    while (m_slots[i] != 0) i = (i + 1) & mask();
    m_slots[i] = static_cast<uint32_t>(number);
  }

  void grow() {
    m_slots.assign(m_slots.empty() ? 256 : m_slots.size() * 2, 0);
    for (std::size_t number = 1; number <= m_entries.size(); ++number) place(number);
  }

  std::vector<Entry> m_entries;
  std::vector<uint32_t> m_slots;  // a power of two of them, at most half used
  std::u16string m_text;
  std::size_t m_next = 0;  // the entry tried first
  std::size_t m_stride =
      1;  // how far the last run found stood past the one before, 0 when before it
};

/// Widths of the last few runs too long for RunWidths that had to be measured in pieces (see
/// advanceWithinRange): a chart measures such a text in layout, placement and drawing, and each
/// measuring costs Pango a pass over the whole text. The runs are kept as copies, at most
/// kMostLongRunCharacters of them together.
class LongRunWidths {
 public:
  static constexpr std::size_t kMostLongRuns = 2;
  static constexpr std::size_t kMostLongRunCharacters = std::size_t{1} << 22;

  const double* find(const Face& face, std::u16string_view run) const {
    for (const Entry& entry : m_entries)
      if (entry.face == face && std::u16string_view(entry.run) == run) return &entry.width;
    return nullptr;
  }
  void add(const Face& face, std::u16string_view run, double width) {
    if (run.size() > kMostLongRunCharacters / kMostLongRuns) return;
    if (m_entries.size() >= kMostLongRuns) m_entries.erase(m_entries.begin());
    m_entries.push_back(Entry{face, std::u16string(run), width});
  }

 private:
  struct Entry {
    Face face;
    std::u16string run;
    double width = 0.0;
  };
  std::vector<Entry> m_entries;
};

/// The fonts and widths that one thread has looked up, so that a hit takes no lock: on a render
/// the lock's atomic instructions cost more than the lookup. Misses ask Pango under the lock.
struct ThreadCache {
  // Charts ask with a handful of fonts, over and over: each is resolved to its face once.
  std::vector<ResolvedFont> fonts;
  std::size_t lastFont = 0;
  // Widths of short runs by face: charts measure the same labels in layout, placement and
  // drawing, and a Pango layout costs far more than the lookup.
  RunWidths advances;
  LongRunWidths longAdvances;

  ResolvedFont* find(const core::KyLogFont& font) {
    if (lastFont < fonts.size() && fonts[lastFont].request.matches(font)) return &fonts[lastFont];
    for (std::size_t i = 0; i < fonts.size(); ++i) {
      if (fonts[i].request.matches(font)) {
        lastFont = i;
        return &fonts[i];
      }
    }
    return nullptr;
  }
  ResolvedFont& add(const core::KyLogFont& font, const Face& face) {
    if (fonts.size() >= kMostResolvedFonts) fonts.clear();
    fonts.push_back(ResolvedFont{FaceRequest(font), face, std::nullopt});
    lastFont = fonts.size() - 1;
    return fonts.back();
  }
  void addAdvance(const Face& face, std::u16string_view run, double width) {
    if (advances.size() >= kMostCachedRuns) advances.clear();
    advances.add(face, run, width);
  }
};

// Out of line, so that a caller looks the thread's cache up once and keeps the address: inlined,
// the compiler asks for the thread-local address again at nearly every use of the cache.
[[gnu::noinline]] ThreadCache& threadCache() {
  thread_local ThreadCache cache;
  return cache;
}

}  // namespace

struct PangoTextMeasurer::Engine {
  static constexpr std::size_t kMostDrawnLines = 2048;
  static constexpr uint8_t kAntialiased = 1, kUnderlined = 2, kStruckOut = 4;

  std::mutex lock;
  PangoFontMap* map = nullptr;
  PangoContext* smooth = nullptr;
  PangoContext* aliased = nullptr;
  // Ratio of the line height to the character height, per face and style.
  std::map<std::tuple<std::string_view, int32_t, bool>, double> cellRatios;
  std::map<std::tuple<std::string_view, int64_t, int32_t, bool>, FontMetrics> metrics;
  // Lines as drawn, shaped once: labels are drawn again with every render, and a layout gives the
  // same glyphs at the same places each time it is shown. Each holds a reference.
  std::unordered_map<RunKey, PangoLayout*, RunHash, RunEqual> drawnLines;

  void forgetDrawnLines() {
    for (auto& entry : drawnLines) g_object_unref(entry.second);
    drawnLines.clear();
  }

  PangoFontDescription* describe(const Face& face) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, face.family);
    pango_font_description_set_absolute_size(d, face.em * PANGO_SCALE);
    pango_font_description_set_weight(d, static_cast<PangoWeight>(face.weight));
    pango_font_description_set_style(d, face.isItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return d;
  }

  void rawMetrics(const Face& face, double& ascent, double& descent) {
    PangoFontDescription* d = describe(face);
    PangoFontMetrics* m = pango_context_get_metrics(smooth, d, nullptr);
    ascent = pango_font_metrics_get_ascent(m) / double(PANGO_SCALE);
    descent = pango_font_metrics_get_descent(m) / double(PANGO_SCALE);
    pango_font_metrics_unref(m);
    pango_font_description_free(d);
  }

  // The character height of a logical font: its negative height, or its cell height scaled by the
  // face's own proportions.
  double emOf(const core::KyLogFont& font, const char* family) {
    if (font.lfHeight < 0) return -double(font.lfHeight);
    if (font.lfHeight == 0) return FixedTextMeasurer::kDefaultCharacterHeight;
    auto key = std::make_tuple(std::string_view(family), weightOf(font), font.lfItalic != 0);
    auto found = cellRatios.find(key);
    if (found == cellRatios.end()) {
      double ascent = 0, descent = 0;
      rawMetrics(Face{family, 1000.0, weightOf(font), font.lfItalic != 0}, ascent, descent);
      double ratio = (ascent + descent) > 0 ? (ascent + descent) / 1000.0 : 1.0;
      found = cellRatios.emplace(key, ratio).first;
    }
    return font.lfHeight / found->second;
  }

  // Takes the lock only for a font this thread has not used yet. The entry stays valid until
  // this thread resolves another font.
  ResolvedFont& resolve(const core::KyLogFont& font) { return resolve(font, threadCache()); }
  ResolvedFont& resolve(const core::KyLogFont& font, ThreadCache& cache) {
    if (ResolvedFont* known = cache.find(font)) return *known;
    return resolveNew(font, cache);
  }
  // Apart from the lookup, so that a known font costs no more than the comparison.
  [[gnu::noinline]] ResolvedFont& resolveNew(const core::KyLogFont& font, ThreadCache& cache) {
    const char* family = dejaVuFamily(font);
    double em = 0.0;
    {
      std::lock_guard<std::mutex> guard(lock);
      em = emOf(font, family);
    }
    return cache.add(font, Face{family, em, weightOf(font), font.lfItalic != 0});
  }
  Face faceOf(const core::KyLogFont& font) { return resolve(font).face; }

  PangoLayout* layout(PangoContext* context, std::u16string_view text, const Face& face) {
    PangoLayout* l = pango_layout_new(context);
    PangoFontDescription* d = describe(face);
    pango_layout_set_font_description(l, d);
    pango_font_description_free(d);
    std::string utf8 = tql::toUtf8(text);
    pango_layout_set_text(l, utf8.data(), static_cast<int>(utf8.size()));
    return l;
  }

  // A layout of one line to be drawn, borrowed from the cache when it is short enough to be kept;
  // the caller releases it.
  PangoLayout* drawnLine(std::u16string_view text, const Face& face, const core::KyLogFont& font,
                         bool isAntialiased) {
    const uint8_t style = (isAntialiased ? kAntialiased : 0) |
                          (font.lfUnderline ? kUnderlined : 0) |
                          (font.lfStrikeOut ? kStruckOut : 0);
    const bool cached = text.size() <= kLongestCachedRun;
    if (cached) {
      auto found = drawnLines.find(RunView{face, style, text});
      if (found != drawnLines.end()) return PANGO_LAYOUT(g_object_ref(found->second));
    }
    PangoLayout* l = layout(isAntialiased ? smooth : aliased, text, face);
    if (style & (kUnderlined | kStruckOut)) {
      PangoAttrList* attributes = pango_attr_list_new();
      if (style & kUnderlined)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
      if (style & kStruckOut)
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
      pango_layout_set_attributes(l, attributes);
      pango_attr_list_unref(attributes);
    }
    if (cached) {
      if (drawnLines.size() >= kMostDrawnLines) forgetDrawnLines();
      drawnLines.emplace(RunKey{face, style, std::u16string(text)}, PANGO_LAYOUT(g_object_ref(l)));
    }
    return l;
  }

  FontMetrics metricsOf(ResolvedFont& resolved) {
    if (resolved.metrics) return *resolved.metrics;
    const Face& face = resolved.face;
    const auto key = std::make_tuple(std::string_view(face.family), std::llround(face.em * 64.0),
                                     face.weight, face.isItalic);
    std::lock_guard<std::mutex> guard(lock);
    auto found = metrics.find(key);
    if (found == metrics.end()) {
      double ascent = 0, descent = 0;
      rawMetrics(face, ascent, descent);
      const FontMetrics result{static_cast<int32_t>(std::ceil(ascent - 1e-6)),
                               static_cast<int32_t>(std::ceil(descent - 1e-6))};
      if (metrics.size() >= 4096) return result;
      found = metrics.emplace(key, result).first;
    }
    // Entries are never replaced, so the thread may keep the answer.
    resolved.metrics = found->second;
    return found->second;
  }

  // The width of a run as one Pango layout gives it.
  double layoutWidth(std::u16string_view run, const Face& face) {
    PangoRectangle logical;
    std::lock_guard<std::mutex> guard(lock);
    PangoLayout* l = layout(smooth, run, face);
    pango_layout_get_extents(l, nullptr, &logical);
    g_object_unref(l);
    return logical.width / double(PANGO_SCALE);
  }

  // Pango keeps widths in 32-bit units of 1/1024 pixel, so a line wider than about 2,097,000
  // pixels comes back wrong (as nothing, or wrapped round). A run long enough to come near that
  // is measured in pieces that cannot (no glyph is taken to advance more than 8 em): where they
  // add up to well within the range, the whole run is measured as any other, so that no width
  // changes; beyond it their sum is the run's width.
  double advanceWithinRange(std::u16string_view run, const Face& face, ThreadCache& cache) {
    constexpr double kPieceWidth = 1 << 20;
    constexpr double kWidestWhole = 1.8e6;
    const double em = face.em > 1.0 ? face.em : 1.0;
    const auto piece =
        static_cast<std::size_t>(std::max(1.0, std::min(kPieceWidth / (8.0 * em), 1e9)));
    if (run.size() <= piece) return layoutWidth(run, face);
    if (const double* known = cache.longAdvances.find(face, run)) return *known;
    const double width = piecewiseAdvance(run, face, piece, kWidestWhole);
    cache.longAdvances.add(face, run, width);
    return width;
  }
  double piecewiseAdvance(std::u16string_view run, const Face& face, std::size_t piece,
                          double widestWhole) {
    double sum = 0.0;
    for (std::size_t at = 0; at < run.size();) {
      std::size_t end = std::min(run.size(), at + piece);
      // A piece does not end between the halves of a surrogate pair.
      if (end < run.size() && run[end] >= 0xDC00 && run[end] <= 0xDFFF) ++end;
      sum += layoutWidth(run.substr(at, end - at), face);
      at = end;
    }
    return sum <= widestWhole ? layoutWidth(run, face) : sum;
  }

  // The width of a run that is not empty.
  double advanceOf(std::u16string_view run, const Face& face, ThreadCache& cache) {
    const bool cached = run.size() <= kLongestCachedRun;
    if (cached) {
      if (const double* known = cache.advances.find(face, run)) return *known;
    }
    const double width = advanceWithinRange(run, face, cache);
    if (cached) cache.addAdvance(face, run, width);
    return width;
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
  m_engine->forgetDrawnLines();
  g_object_unref(m_engine->aliased);
  g_object_unref(m_engine->smooth);
  g_object_unref(m_engine->map);
  delete m_engine;
}

FontMetrics PangoTextMeasurer::metrics(const core::KyLogFont& font) const {
  return m_engine->metricsOf(m_engine->resolve(font));
}

double PangoTextMeasurer::advance(std::u16string_view run, const core::KyLogFont& font) const {
  if (run.empty()) return 0.0;
  ThreadCache& cache = threadCache();
  return m_engine->advanceOf(run, m_engine->resolve(font, cache).face, cache);
}

TextMeasurer::LineExtent PangoTextMeasurer::lineExtent(std::u16string_view run,
                                                       const core::KyLogFont& font) const {
  ThreadCache& cache = threadCache();
  ResolvedFont& resolved = m_engine->resolve(font, cache);
  const FontMetrics metrics = m_engine->metricsOf(resolved);
  return LineExtent{run.empty() ? 0.0 : m_engine->advanceOf(run, resolved.face, cache), metrics};
}

double PangoTextMeasurer::characterHeight(const core::KyLogFont& font) const {
  return m_engine->faceOf(font).em;
}

void PangoTextMeasurer::drawLine(cairo_t* cr, std::u16string_view text, const core::KyLogFont& font,
                                 double x, double top, bool isAntialiased) const {
  if (text.empty()) return;
  const FontMetrics m = metrics(font);
  const Face face = m_engine->faceOf(font);
  std::lock_guard<std::mutex> guard(m_engine->lock);
  PangoLayout* l = m_engine->drawnLine(text, face, font, isAntialiased);
  double baseline = pango_layout_get_baseline(l) / double(PANGO_SCALE);
  cairo_move_to(cr, x, top + m.ascent - baseline);
  pango_cairo_show_layout(cr, l);
  g_object_unref(l);
}

}  // namespace grphcs
