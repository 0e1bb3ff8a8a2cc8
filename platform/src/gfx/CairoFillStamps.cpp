/*
 * Rasterises an outline once with Cairo and keeps its coverage as runs and rims, so that the same
 * outline a whole number of pixels away is answered without filling it again. A lookup turns the
 * outline into a key relative to a corner, and only a miss draws it, splits the coverage into runs
 * and stores the result. The writer then blends a stamp into 32-bit pixels at that corner. The
 * key, the last answer and the scratch buffer are members reused from call to call, so lookups on
 * one table must not overlap.
 */
#include "CairoFillStamps.h"

#include "PixelLanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace grphcs {

namespace {

// Blank pixels around the outline's bounds (curves may bulge a little past their points).
constexpr int32_t kMargin = 2;

// Cairo's blend of two pixels with 8-bit weights and its rounding, all four channels at once.

}  // namespace

// Expects the coverage packed row by row, width x height bytes. A row of 0, 128, 255, 255, 64
// gives a partial run at 1, a full run of two at 2 and a partial run at 4, with rims at 1 and 4
// and an extent from 1 up to but not including 5.
void setRunsAndRims(FillStamp& stamp) {
  stamp.runs.clear();
  stamp.rims.clear();
  stamp.rows.assign(static_cast<std::size_t>(std::max(stamp.height, 0)), FillStamp::Row{});
  for (int32_t y = 0; y < stamp.height; ++y) {
    FillStamp::Row& extent = stamp.rows[static_cast<std::size_t>(y)];
    // Set for blank rows too, so a row's runs end where the next row's begin.
    extent.firstRun = static_cast<uint32_t>(stamp.runs.size());
    const uint8_t* row = stamp.coverage.data() + static_cast<std::size_t>(y) * stamp.width;
    for (int32_t x = 0; x < stamp.width;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const bool isFull = row[x] == 255;
      int32_t end = x + 1;
      while (end < stamp.width && row[end] != 0 && (row[end] == 255) == isFull) ++end;
      // Positions and lengths are narrowed to 16 bits, so a stamp's sides must stay below 32768.
      stamp.runs.push_back(FillStamp::Run{static_cast<int16_t>(x), static_cast<int16_t>(y),
                                          static_cast<int16_t>(end - x), isFull});
      if (!isFull)
        for (int32_t r = x; r < end; ++r)
          stamp.rims.push_back(
              FillStamp::Rim{static_cast<int16_t>(r), static_cast<int16_t>(y), row[r]});
      x = end;
    }
    // A blank row has added no run and keeps the default extent.
    if (extent.firstRun < stamp.runs.size()) {
      extent.from = stamp.runs[extent.firstRun].x;
      extent.to = static_cast<int16_t>(stamp.runs.back().x + stamp.runs.back().length);
    }
  }
}

std::size_t FillStamps::KeyHash::operator()(const std::vector<double>& key) const {
  uint64_t h = 1469598103934665603ull;
  for (double v : key) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  }
  // Multiplying carries differences between bits only upwards, and doubles of small whole numbers
  // differ only in their high bits, so the high half is folded down for tables that index by the
  // low bits.
  return static_cast<std::size_t>(h ^ (h >> 29));
}

// Draws on a fresh, transparent surface and leaves the coverage argument untouched on failure.
bool coverageOf(int32_t width, int32_t height, cairo_antialias_t antialias, double tolerance,
                const std::function<void(cairo_t*)>& draw, std::vector<uint8_t>& coverage) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  // Cairo reports a failed creation through an error surface rather than null, and that one is
  // destroyed as well.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, antialias);
  cairo_set_tolerance(cr, tolerance);
  draw(cr);
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Pending drawing must reach the surface's memory before its bytes are read.
  cairo_surface_flush(surface);
  if (ok) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Cairo may pad its rows, so they are copied one at a time into a packed buffer. Each byte is
    // overwritten, so what a reused buffer held does not matter.
    coverage.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int32_t y = 0; y < height; ++y)
      std::memcpy(coverage.data() + static_cast<std::size_t>(y) * width,
                  data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<std::size_t>(width));
  }
  cairo_surface_destroy(surface);
  return ok;
}

// Null means that there is no stamp to use and the caller must fill the outline itself. The corner
// is set once the outline passes the size check, even if null follows. A stamp is held by pointer,
// so its address stays good while the table grows.
const FillStamp* FillStamps::find(const PathData& path, const Matrix& transform, int32_t fillRule,
                                  cairo_antialias_t antialias, double tolerance,
                                  core::Point& corner, int32_t maxExtent, const core::Rect* clip) {
  const std::vector<PointF>& points = path.points();
  if (points.empty()) return nullptr;
  // The outline in device space, exactly as the fill would hand it to Cairo.
  std::vector<double>& key = m_key;
  key.clear();
  key.reserve(points.size() * 2 + path.verbs().size() + 3);
  using cairopaint::kCoordinateLimit;
  double left = kCoordinateLimit, top = kCoordinateLimit, right = -kCoordinateLimit,
         bottom = -kCoordinateLimit;
  // Under the identity (the usual case) the mapping would give each point back.
  const bool isIdentity = transform.isIdentity();
  for (const PointF& p : points) {
    const PointF d = isIdentity ? p : transform.map(p);
    const double x = cairopaint::deviceCoordinate(d.x, 0.0);
    const double y = cairopaint::deviceCoordinate(d.y, 0.0);
    // A coordinate at the limit was clamped: leave such outlines to Cairo.
    if (!(std::fabs(x) < kCoordinateLimit) || !(std::fabs(y) < kCoordinateLimit)) return nullptr;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    key.push_back(x);
    key.push_back(y);
  }
  if (right - left > maxExtent || bottom - top > maxExtent) return nullptr;
  // From 0.5 to 10.5 the corner lies at -2 and the width is 11 + 2 + 2 = 15, so a stamp can be a
  // few pixels larger than the extent checked above.
  corner = core::Point(static_cast<int32_t>(std::floor(left)) - kMargin,
                       static_cast<int32_t>(std::floor(top)) - kMargin);
  const int32_t width = static_cast<int32_t>(std::ceil(right)) + kMargin - corner.x;
  const int32_t height = static_cast<int32_t>(std::ceil(bottom)) + kMargin - corner.y;
  // Relative to the corner: a whole number of pixels away the same outline has the same key.
  for (std::size_t i = 0; i < key.size(); i += 2) {
    // A left edge at 100.25 has its corner at 98 and one at 7.25 has it at 5: both become 2.25.
    // This must come before the verbs are appended, while the key holds nothing but x and y pairs.
    key[i] -= corner.x;
    key[i + 1] -= corner.y;
  }
  for (PathVerb verb : path.verbs()) key.push_back(static_cast<double>(static_cast<int>(verb)));
  key.push_back(static_cast<double>(fillRule));
  key.push_back(static_cast<double>(antialias));
  key.push_back(tolerance);
  // A fill that the clip cuts is stamped as Cairo fills it under that clip, relative to the
  // corner: Cairo's coverage along a clip's edge is not the uncut one.
  core::Rect cut(0, 0, width, height);
  if (clip) {
    core::Rect within = *clip;
    within.offset(-corner.x, -corner.y);
    if (!cut.intersect(within)) return nullptr;
  }
  // A clip that leaves the whole box uncut adds no edges, so such fills share the unclipped stamp.
  const bool isCut = cut != core::Rect(0, 0, width, height);
  if (isCut) {
    for (const int32_t edge : {cut.left, cut.top, cut.right, cut.bottom})
      key.push_back(static_cast<double>(edge));
  }
  key.push_back(isCut ? 1.0 : 0.0);
  // Bit for bit: equal bits are equal outlines, and the table answers for the rest.
  if (m_last && key.size() == m_lastKey.size() &&
      std::memcmp(key.data(), m_lastKey.data(), key.size() * sizeof(double)) == 0)
    return m_last;
  if (auto it = m_stamps.find(key); it != m_stamps.end()) return remember(it->second.get());
  const std::size_t bytes =
      m_keepsCoverage ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
  // Checked only on a miss, so stamps already kept go on answering when the table is full. Rims,
  // rows and runs are counted only after drawing, so the total may pass the limit by those of one
  // stamp.
  if (m_stamps.size() >= kMaxStamps || m_bytes + bytes > m_maxBytes) return nullptr;

  auto stamp = std::make_unique<FillStamp>();
  stamp->width = width;
  stamp->height = height;
  // Runs and rims alone are found in a buffer kept for the next stamp.
  if (!m_keepsCoverage) stamp->coverage.swap(m_scratch);
  const bool ok = coverageOf(
      width, height, antialias, tolerance,
      [&](cairo_t* cr) {
        cairo_set_fill_rule(
            cr, fillRule == kFillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        if (isCut) {
          // Clipping consumes the current path, so it has to be done before the outline is begun.
          cairo_rectangle(cr, cut.left, cut.top, cut.width(), cut.height());
          cairo_clip(cr);
        }
        // Counts points, not verbs: a curve takes three and a close none. Point 2 is at key[4] and
        // key[5], already relative to the corner, so no translation is needed.
        std::size_t pi = 0;
        for (PathVerb verb : path.verbs()) {
          switch (verb) {
            case PathVerb::Move:
              cairo_move_to(cr, key[2 * pi], key[2 * pi + 1]);
              ++pi;
              break;
            case PathVerb::Line:
              cairo_line_to(cr, key[2 * pi], key[2 * pi + 1]);
              ++pi;
              break;
            case PathVerb::Cubic:
              cairo_curve_to(cr, key[2 * pi], key[2 * pi + 1], key[2 * pi + 2], key[2 * pi + 3],
                             key[2 * pi + 4], key[2 * pi + 5]);
              pi += 3;
              break;
            case PathVerb::Close:
              cairo_close_path(cr);
              break;
          }
        }
        cairo_fill(cr);
      },
      stamp->coverage);
  if (ok) {
    setRunsAndRims(*stamp);
    if (!m_keepsCoverage) {
      // Only after the runs are found: this hands the buffer back for the next stamp and leaves
      // this one without coverage.
      stamp->coverage.swap(m_scratch);
      stamp->runs.shrink_to_fit();
      stamp->rims.shrink_to_fit();
      // Only writes through the coverage pass over rows.
      stamp->rows = {};
    }
  } else if (!m_keepsCoverage) {
    // A failed drawing returns the buffer too, or its storage would go with the stamp.
    stamp->coverage.swap(m_scratch);
  }
  if (!ok) return nullptr;
  // Taken before the move below empties the owner; the stamp itself stays where it is.
  const FillStamp* found = stamp.get();
  m_stamps.emplace(key, std::move(stamp));
  m_bytes += bytes + found->rims.size() * sizeof(FillStamp::Rim) +
             found->rows.size() * sizeof(FillStamp::Row) +
             (m_keepsCoverage ? 0 : found->runs.size() * sizeof(FillStamp::Run));
  return remember(found);
}

// The key and the stamp must change together, since a matching key alone makes the next lookup
// return this stamp.
const FillStamp* FillStamps::remember(const FillStamp* stamp) {
  m_lastKey = m_key;
  m_last = stamp;
  return stamp;
}

namespace cairopaint {

// Does no clipping: the stamp's runs at this corner must lie within the surface. Partial runs read
// the coverage, so the stamp must have kept it.
void writeStamp(unsigned char* data, int stride, const FillStamp& stamp, const core::Point& corner,
                uint32_t color) {
  const uint64_t colorLanes = lanes::spread(color);
  for (const FillStamp::Run& run : stamp.runs) {
    // The stride is in bytes and is applied before the cast; the columns are added after it, in
    // pixels.
    uint32_t* pixels =
        reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(corner.y + run.y) * stride) +
        corner.x + run.x;
    if (run.isFull) {
      // Full coverage stores the colour outright, whatever its alpha, without reading the pixel
      // below.
      std::fill(pixels, pixels + run.length, color);
      continue;
    }
    const uint8_t* coverage =
        stamp.coverage.data() + static_cast<std::size_t>(run.y) * stamp.width + run.x;
    for (int32_t i = 0; i < run.length; ++i)
      pixels[i] = lanes::lerpAsSpans(colorLanes, coverage[i], pixels[i]);
  }
}

}  // namespace cairopaint

}  // namespace grphcs
