#include "CairoStrokeStamps.h"

#include "CairoTargetDetail.h"
#include "PathData.h"
#include "PixelLanes.h"
#include "platform/grphcs/Pen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace grphcs {

namespace {

/// The widest pen stamped; the margin holds its mitres (half the target's limit of ten widths)
/// and smoothing.
constexpr float kMaxWidth = 4.0f;
constexpr int32_t kMargin = 24;
/// Outlines of more corners are stroked by Cairo: a frame has four.
constexpr std::size_t kMostScannedCorners = 8;

}  // namespace

bool StrokeStamps::takes(const PenSpec& pen) {
  const uint32_t alpha = pen.color >> 24;
  return alpha != 0 && pen.width > 0.0f && pen.width <= kMaxWidth && pen.alignment == kPenCenter &&
         pen.dashStyle == kDashSolid && pen.dashPattern.empty();
}

std::size_t StrokeStamps::KeyHash::operator()(const std::vector<double>& key) const {
  uint64_t h = 1469598103934665603ull;
  for (double v : key) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 1099511628211ull;
  }
  return static_cast<std::size_t>(h ^ (h >> 29));
}

const FillStamp* StrokeStamps::find(const std::vector<core::Point>& corners, const PenSpec& pen,
                                    cairo_antialias_t antialias, double tolerance, core::Size size,
                                    core::Point& corner) {
  if (corners.size() < 2 || corners.size() > kMostScannedCorners || !takes(pen) || size.isEmpty())
    return nullptr;
  int64_t left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const core::Point& p : corners) {
    left = std::min<int64_t>(left, p.x);
    right = std::max<int64_t>(right, p.x);
    top = std::min<int64_t>(top, p.y);
    bottom = std::max<int64_t>(bottom, p.y);
  }
  // The stamp with its margin lies in the image.
  if (left - kMargin < 0 || top - kMargin < 0 || right + kMargin >= size.width ||
      bottom + kMargin >= size.height || right - left > kMaxExtent || bottom - top > kMaxExtent)
    return nullptr;
  corner = core::Point(static_cast<int32_t>(left) - kMargin, static_cast<int32_t>(top) - kMargin);
  const auto width = static_cast<int32_t>(right - left) + 2 * kMargin + 1;
  const auto height = static_cast<int32_t>(bottom - top) + 2 * kMargin + 1;
  std::vector<double>& key = m_key;
  key.clear();
  for (const core::Point& p : corners) {
    key.push_back(p.x);
    key.push_back(p.y);
  }
  for (const double v : {double(pen.width), double(pen.lineJoin), double(pen.startCap),
                         double(pen.endCap), double(antialias), tolerance})
    key.push_back(v);
  if (auto it = m_stamps.find(key); it != m_stamps.end()) return it->second.get();
  // An outline is stamped the second time it comes: most come once only in a sparse series.
  if (m_seen.size() >= kMaxSeen) m_seen.clear();
  if (m_seen.insert(KeyHash{}(key)).second) return nullptr;
  // The oldest stamps make room: the outlines of a dense series move on along it.
  while (!m_order.empty() && (m_stamps.size() >= kMaxStamps || m_bytes >= kMaxBytes)) {
    auto it = m_stamps.find(m_order.front());
    if (it != m_stamps.end()) {
      m_bytes -= bytesOf(*it->second, it->first);
      m_stamps.erase(it);
    }
    m_order.pop_front();
  }
  if (m_size != size || !m_scratch) {
    if (m_scratch) cairo_surface_destroy(m_scratch);
    m_size = size;
    m_scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height);
  }
  if (cairo_surface_status(m_scratch) != CAIRO_STATUS_SUCCESS) return nullptr;
  // Where the target strokes it: Cairo's joins are worked out from where the corners lie, so
  // the same outline elsewhere may cover a pixel or two a level apart.
  cairo_t* cr = cairo_create(m_scratch);
  cairo_set_antialias(cr, antialias);
  cairo_set_tolerance(cr, tolerance);
  // The very stroke the target would draw, of an opaque colour: the mask holds its coverage.
  PenSpec opaque = pen;
  opaque.color |= 0xFF000000u;
  PathData path;
  shapes::polygon(path, corners, true);
  cairopaint::stroke(cr, path, opaque, true, Matrix{});
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_flush(m_scratch);
  unsigned char* data = cairo_image_surface_get_data(m_scratch);
  const int stride = cairo_image_surface_get_stride(m_scratch);
  std::unique_ptr<FillStamp> stamp;
  // The runs and rims straight from the mask, its blank stretches passed over 32 pixels at a
  // time, each row cleared for the next stamp once read. A stroke reaching the margin's edge
  // might have gone further: it is left to Cairo.
  bool reachesEdge = !ok;
  if (!reachesEdge) {
    stamp = std::make_unique<FillStamp>();
    stamp->width = width;
    stamp->height = height;
  }
  // Only where the stroke may reach is read: within its reach across each segment (half the
  // width and smoothing, the half pixel an odd width is moved by, a pixel's diagonal) and about
  // each corner, where the joins stick out (mitres up to half the limit of ten widths).
  const double along = pen.width * 0.5 + 3.0;
  const int32_t aboutCorner = static_cast<int32_t>(std::ceil(pen.width * 5.0f)) + 4;
  const std::size_t count = corners.size();
  std::array<std::pair<int32_t, int32_t>, 2 * kMostScannedCorners> spans{};
  for (int32_t y = 0; y < height; ++y) {
    unsigned char* row = data + static_cast<std::ptrdiff_t>(corner.y + y) * stride + corner.x;
    std::size_t found = 0;
    const double top = y - along, bottom = y + 1.0 + along;
    for (std::size_t k = 0; k < count; ++k) {
      const double ax = corners[k].x - corner.x, ay = corners[k].y - corner.y;
      const double bx = corners[(k + 1) % count].x - corner.x;
      const double by = corners[(k + 1) % count].y - corner.y;
      if (std::abs(ay + 0.5 - (y + 0.5)) <= aboutCorner + 0.5)
        spans[found++] = {static_cast<int32_t>(ax) - aboutCorner,
                          static_cast<int32_t>(ax) + aboutCorner + 1};
      // The segment's part between the rows along above and below the row.
      double low = 0.0, high = 1.0;
      if (ay != by) {
        const double t0 = (top - ay) / (by - ay), t1 = (bottom - ay) / (by - ay);
        low = std::max(low, std::min(t0, t1));
        high = std::min(high, std::max(t0, t1));
      } else if (ay < top || ay > bottom) {
        continue;
      }
      if (low > high) continue;
      const double x0 = ax + low * (bx - ax), x1 = ax + high * (bx - ax);
      spans[found++] = {static_cast<int32_t>(std::floor(std::min(x0, x1) - along)),
                        static_cast<int32_t>(std::ceil(std::max(x0, x1) + along)) + 1};
    }
    std::sort(spans.begin(), spans.begin() + static_cast<std::ptrdiff_t>(found));
    int32_t x = 0;
    for (std::size_t k = 0; k < found && !reachesEdge; ++k) {
      x = std::max(x, spans[k].first);
      const int32_t to = std::min(width, spans[k].second);
      for (; x < to && !reachesEdge;) {
        if (x + 32 <= to) {
          uint64_t a, b, c, d;
          std::memcpy(&a, row + x, 8);
          std::memcpy(&b, row + x + 8, 8);
          std::memcpy(&c, row + x + 16, 8);
          std::memcpy(&d, row + x + 24, 8);
          if ((a | b | c | d) == 0) {
            x += 32;
            continue;
          }
        }
        if (row[x] == 0) {
          ++x;
          continue;
        }
        const bool isFull = row[x] == 255;
        int32_t end = x + 1;
        while (end < width && row[end] != 0 && (row[end] == 255) == isFull) ++end;
        if (y == 0 || y + 1 == height || x == 0 || end == width) {
          reachesEdge = true;
          break;
        }
        stamp->runs.push_back(FillStamp::Run{static_cast<int16_t>(x), static_cast<int16_t>(y),
                                             static_cast<int16_t>(end - x), isFull});
        if (!isFull)
          for (int32_t r = x; r < end; ++r)
            stamp->rims.push_back(
                FillStamp::Rim{static_cast<int16_t>(r), static_cast<int16_t>(y), row[r]});
        x = end;
      }
    }
    std::memset(row, 0, static_cast<std::size_t>(width));
  }
  if (reachesEdge) {
    stamp.reset();
  } else {
    stamp->runs.shrink_to_fit();
    stamp->rims.shrink_to_fit();
  }
  cairo_surface_mark_dirty(m_scratch);
  if (!stamp) return nullptr;
  m_bytes += bytesOf(*stamp, key);
  const FillStamp* found = stamp.get();
  m_order.push_back(key);
  m_stamps.emplace(key, std::move(stamp));
  return found;
}

std::size_t StrokeStamps::bytesOf(const FillStamp& stamp, const std::vector<double>& key) {
  return sizeof(FillStamp) + stamp.runs.size() * sizeof(FillStamp::Run) +
         stamp.rims.size() * sizeof(FillStamp::Rim) + 2 * key.size() * sizeof(double);
}

StrokeStamps::~StrokeStamps() {
  if (m_scratch) cairo_surface_destroy(m_scratch);
}

const StampedStrokeBlends::Colour& StampedStrokeBlends::colourOf(uint32_t premultiplied) {
  for (std::size_t k = 0; k < m_count; ++k)
    if (m_colours[k].color == premultiplied) return m_colours[k];
  Colour& made = m_colours[m_next];
  m_next = (m_next + 1) % m_colours.size();
  m_count = std::min(m_count + 1, m_colours.size());
  made.color = premultiplied;
  lanes::setCoverageBlends(premultiplied, made.scaled, made.rest);
  return made;
}

void StampedStrokeBlends::write(unsigned char* data, int stride, const FillStamp& stamp,
                                const core::Point& corner, uint32_t premultiplied) {
  ++m_written;
  const std::ptrdiff_t pixelStride = stride / static_cast<int>(sizeof(uint32_t));
  uint32_t* origin =
      reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(corner.y) * stride) + corner.x;
  if ((premultiplied >> 24) == 0xFFu) {
    // An opaque colour replaces what it covers wholly and is weighed against the rest.
    const uint64_t colorLanes = lanes::spread(premultiplied);
    for (const FillStamp::Run& run : stamp.runs)
      if (run.isFull) {
        uint32_t* pixel = origin + run.y * pixelStride + run.x;
        std::fill(pixel, pixel + run.length, premultiplied);
      }
    for (const FillStamp::Rim& rim : stamp.rims) {
      uint32_t& pixel = origin[rim.y * pixelStride + rim.x];
      pixel = lanes::lerpAsSpans(colorLanes, rim.coverage, pixel);
    }
    return;
  }
  const Colour& colour = colourOf(premultiplied);
  const uint64_t wholeScaled = colour.scaled[255];
  const uint32_t wholeRest = colour.rest[255];
  for (const FillStamp::Run& run : stamp.runs) {
    if (!run.isFull) continue;
    uint32_t* pixel = origin + run.y * pixelStride + run.x;
    for (int32_t k = 0; k < run.length; ++k)
      pixel[k] = lanes::layOver(wholeScaled, wholeRest, pixel[k]);
  }
  for (const FillStamp::Rim& rim : stamp.rims) {
    uint32_t& pixel = origin[rim.y * pixelStride + rim.x];
    pixel = lanes::layOver(colour.scaled[rim.coverage], colour.rest[rim.coverage], pixel);
  }
}

}  // namespace grphcs
