#include "paint/MarkerCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <span>

#include "paint/PointMarker.h"

namespace chart {

namespace {

/// Larger areas are not tracked: every marker is drawn.
constexpr int64_t kMaxTrackedPixels = int64_t{1} << 24;

int64_t widthOf(const core::Rect& box) { return int64_t{box.right} - box.left; }
int64_t heightOf(const core::Rect& box) { return int64_t{box.bottom} - box.top; }

/// The index of the pixel in box, or -1.
int64_t indexIn(const core::Rect& box, int64_t x, int64_t y) {
  if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return -1;
  return (y - box.top) * widthOf(box) + (x - box.left);
}

/// Calls span(row, from, to) for each inside run of a marker at p, cut to box: row points at the
/// map of box so that row[x] is the pixel at x, and to is inclusive.
template <class Value, class Runs, class Span>
void forEachInsideSpan(Value* map, const core::Rect& box, const core::Point& p, const Runs& runs,
                       Span&& span) {
  for (const auto& run : runs) {
    if (!run.inside) continue;
    const int64_t y = int64_t{p.y} + run.dy;
    if (y < box.top || y >= box.bottom) continue;
    const int64_t from = std::max<int64_t>(int64_t{p.x} + run.fromX, box.left);
    const int64_t to = std::min<int64_t>(int64_t{p.x} + run.toX, int64_t{box.right} - 1);
    if (from <= to) span(map + (y - box.top) * widthOf(box) - box.left, from, to);
  }
}

/// Markers at one position of a selection: where, and the last of them. Positions are
/// numbered in 32 bits, which keeps a group small.
struct Group {
  core::Point at;
  uint32_t last;
};

/// The block tests take counts in lanes of one 16-byte vector, the widest every x86-64 has.
template <class Count>
constexpr std::size_t kLanes = 16 / sizeof(Count);

template <class Count>
struct LanesOf {
  using Type [[gnu::vector_size(16)]] = Count;
};

template <class Count>
typename LanesOf<Count>::Type loadLanes(const Count* from) {
  typename LanesOf<Count>::Type lanes;
  std::memcpy(&lanes, from, sizeof lanes);
  return lanes;
}

template <class Count>
void storeLanes(Count* to, typename LanesOf<Count>::Type lanes) {
  std::memcpy(to, &lanes, sizeof lanes);
}

template <class Count>
bool anyLane(const typename LanesOf<Count>::Type& lanes) {
  uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

/// What of a group of markers stays drawn.
enum class Kept : uint8_t { All, One, None };

/// What keepGroups reads besides the groups: the box of the maps, the reach of a marker from
/// its centre (-r to reach) and its touched square of side pixels, 1 per pixel it covers wholly.
struct Keeping {
  core::Rect box;
  int64_t r;
  int64_t reach;
  int64_t side;
  const std::vector<uint8_t>& insideBits;
};

/// Decides what of each group is left out, in the groups' order; covered receives the pixels
/// that the drawn markers cover wholly. Count holds how many groups cover a pixel wholly.
template <class Count>
std::vector<Kept> keepGroups(std::span<const Group> groups,
                             const std::vector<MarkerCoverage::Run>& insideRuns,
                             const Keeping& keeping, MarkerCoverage::Covered* covered) {
  const core::Rect& box = keeping.box;
  const int64_t width = widthOf(box);
  const int64_t side = keeping.side;
  constexpr std::size_t lanes = kLanes<Count>;
  // How many groups with a marker drawn cover each pixel wholly. A group's copies all stay or
  // all go but its last, so whether a pixel stays covered when a group's copies go depends only
  // on the other groups drawn over it. The counts start as steps at the ends of each run, summed
  // along the map once (a run is contiguous in it); one more entry for the step past the last
  // pixel. Unsigned steps wrap and sum back to the counts.
  std::vector<Count> cover(static_cast<std::size_t>(width * heightOf(box)) + 1 + lanes, 0);
  // A marker whose touched pixels all lie in the area (and so in box) needs no test per pixel.
  auto wholly = [&](const core::Point& p) {
    return int64_t{p.x} - keeping.r >= box.left && int64_t{p.x} + keeping.reach < box.right &&
           int64_t{p.y} - keeping.r >= box.top && int64_t{p.y} + keeping.reach < box.bottom;
  };
  auto centreOf = [&](const core::Point& p) {
    return cover.data() + (int64_t{p.y} - box.top) * width + (int64_t{p.x} - box.left);
  };
  const std::vector<std::pair<int64_t, int64_t>> steps =
      MarkerCoverage::stepOffsets(insideRuns, width);
  for (const Group& group : groups) {
    if (wholly(group.at))
      MarkerCoverage::addStepsInside(centreOf(group.at), steps);
    else
      MarkerCoverage::addSteps(cover.data(), box, group.at, insideRuns);
  }
  std::partial_sum(cover.begin(), cover.end() - lanes, cover.begin());
  // The block tests take whole lanes: the pixels past a block's right side that its last lane
  // reaches are masked out and written back unchanged, and the entries of a lane after the map keep
  // those of its last row inside it.
  const int64_t chunks = (side + static_cast<int64_t>(lanes) - 1) / static_cast<int64_t>(lanes);
  struct {
    std::vector<Count> touched;
    std::vector<Count> inside;
  } masks;
  masks.touched.resize(static_cast<std::size_t>(side * chunks) * lanes, 0);
  masks.inside.resize(masks.touched.size(), 0);
  for (int64_t row = 0; row < side; ++row)
    for (int64_t i = 0; i < side; ++i) {
      const std::size_t lane =
          static_cast<std::size_t>(row * chunks) * lanes + static_cast<std::size_t>(i);
      masks.touched[lane] = 1;
      masks.inside[lane] = keeping.insideBits[static_cast<std::size_t>(row * side + i)];
    }
  // The lanes of a block row by row, as offsets from its top left pixel in the map: a block is
  // walked in one loop rather than a loop per row.
  std::vector<int64_t> laneAt;
  laneAt.reserve(static_cast<std::size_t>(side * chunks));
  for (int64_t row = 0; row < side; ++row)
    for (int64_t chunk = 0; chunk < chunks; ++chunk)
      laneAt.push_back(row * width + chunk * static_cast<int64_t>(lanes));
  // What of a group may be left out: every pixel its markers touch but do not cover wholly must
  // stay covered by another drawn marker (a pixel outside area never counts as covered); then the
  // copies before the last go, and the last one too when every pixel it covers wholly is covered
  // by another group drawn.
  std::vector<Kept> kept(groups.size(), Kept::All);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const Group& group = groups[g];
    if (!wholly(group.at)) continue;
    // The block of pixels the marker touches, walked in lanes without a test per run: whether a
    // pixel of it is covered by no group, and one it covers wholly by no other.
    Count* corner = centreOf(group.at) - keeping.r * width - keeping.r;
    using Lanes = typename LanesOf<Count>::Type;
    Lanes uncovered{};
    Lanes alone{};
    const Count* touched = masks.touched.data();
    const Count* inside = masks.inside.data();
    for (std::size_t i = 0; i < laneAt.size(); ++i) {
      const Lanes at = loadLanes(corner + laneAt[i]);
      uncovered |= static_cast<Lanes>(at == 0) & loadLanes(touched + i * lanes);
      alone |= static_cast<Lanes>(at == 1) & loadLanes(inside + i * lanes);
    }
    // Only a pixel of the edge can be covered by no group: those it covers wholly count it.
    if (anyLane<Count>(uncovered)) continue;
    // A group of one marker keeps it either way.
    if (anyLane<Count>(alone)) {
      kept[g] = Kept::One;
      continue;
    }
    // Leaving markers out only lowers counts of pixels that keep one, so what was checked stays
    // true.
    kept[g] = Kept::None;
    for (std::size_t i = 0; i < laneAt.size(); ++i)
      storeLanes(corner + laneAt[i], loadLanes(corner + laneAt[i]) - loadLanes(inside + i * lanes));
  }
  cover.resize(cover.size() - lanes - 1);
  if (covered) {
    covered->box = box;
    covered->pixels.resize(cover.size());
    std::transform(cover.begin(), cover.end(), covered->pixels.begin(),
                   [](Count count) { return uint8_t{count > 0}; });
  }
  return kept;
}

}  // namespace

template <class Count>
void MarkerCoverage::addSteps(Count* map, const core::Rect& box, const core::Point& p,
                              const std::vector<Run>& runs) {
  forEachInsideSpan(map, box, p, runs, [](Count* row, int64_t from, int64_t to) {
    ++row[from];
    --row[to + 1];
  });
}

std::vector<std::pair<int64_t, int64_t>> MarkerCoverage::stepOffsets(const std::vector<Run>& runs,
                                                                     int64_t width) {
  std::vector<std::pair<int64_t, int64_t>> offsets;
  for (const Run& run : runs)
    if (run.inside) offsets.emplace_back(run.dy * width + run.fromX, run.dy * width + run.toX + 1);
  return offsets;
}

template <class Count>
void MarkerCoverage::addStepsInside(Count* centre,
                                    const std::vector<std::pair<int64_t, int64_t>>& offsets) {
  for (const auto& [up, down] : offsets) {
    ++centre[up];
    --centre[down];
  }
}

template void MarkerCoverage::addSteps<uint16_t>(uint16_t*, const core::Rect&, const core::Point&,
                                                 const std::vector<Run>&);
template void MarkerCoverage::addSteps<uint32_t>(uint32_t*, const core::Rect&, const core::Point&,
                                                 const std::vector<Run>&);
template void MarkerCoverage::addStepsInside<uint16_t>(
    uint16_t*, const std::vector<std::pair<int64_t, int64_t>>&);
template void MarkerCoverage::addStepsInside<uint32_t>(
    uint32_t*, const std::vector<std::pair<int64_t, int64_t>>&);

void MarkerCoverage::countCoveredRuns(uint8_t* row, int64_t width) {
  uint8_t after = 0;
  auto count = [&](int64_t x) {
    row[x] = row[x] ? static_cast<uint8_t>(std::min(after + 1, 255)) : uint8_t{0};
    after = row[x];
  };
  // Eight pixels at a time from the right: most of a band's box is not covered, and eight
  // uncovered pixels stay 0 and end the run without a step each.
  int64_t x = width;
  for (; x >= 8; x -= 8) {
    uint64_t eight;
    std::memcpy(&eight, row + x - 8, sizeof eight);
    if (eight == 0) {
      after = 0;
      continue;
    }
    for (int64_t i = 1; i <= 8; ++i) count(x - i);
  }
  while (x-- > 0) count(x);
}

bool MarkerCoverage::runsCover(const uint8_t* row, int64_t left, int64_t right) {
  for (int64_t x = left; x <= right; x += row[x])
    if (!row[x]) return false;
  return true;
}

bool MarkerCoverage::pixelsCover(const uint8_t* row, int64_t left, int64_t right) {
  for (int64_t x = left; x <= right; ++x)
    if (!row[x]) return false;
  return true;
}

MarkerCoverage::MarkerCoverage(const core::Rect& area, int32_t kind, int32_t halfExtent,
                               SquareRule squares)
    : m_area(area), m_kind(kind), m_r(halfExtent), m_squares(squares) {}

int64_t MarkerCoverage::reach() const {
  // The classic square of half-extent 2 is one pixel larger on the right and at the bottom.
  const bool wider = m_squares == SquareRule::Classic &&
                     m_kind == static_cast<int32_t>(MarkerKind::Square) && m_r == 2;
  return wider ? m_r : m_r - 1;
}

bool MarkerCoverage::isInside(int64_t dx, int64_t dy) const {
  const int64_t farX = std::max(std::llabs(dx), std::llabs(dx + 1));
  const int64_t farY = std::max(std::llabs(dy), std::llabs(dy + 1));
  switch (m_kind) {
    case static_cast<int32_t>(MarkerKind::Square):
      return dx >= -m_r && dx <= reach() && dy >= -m_r && dy <= reach();
    case static_cast<int32_t>(MarkerKind::Circle):
      return farX * farX + farY * farY <= int64_t{m_r} * m_r;
    default:
      return farX + farY <= m_r;
  }
}

core::Rect MarkerCoverage::touchedBox(const std::vector<core::Point>& positions) const {
  if (positions.empty()) return core::Rect(m_area.left, m_area.top, m_area.left, m_area.top);
  // The extremes taken in 32 bits, which the compiler can take in vector lanes, then widened.
  int32_t minX = positions.front().x;
  int32_t maxX = minX;
  int32_t minY = positions.front().y;
  int32_t maxY = minY;
  for (const core::Point& p : positions) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const int64_t left = minX;
  const int64_t right = maxX;
  const int64_t top = minY;
  const int64_t bottom = maxY;
  // Clamped to the area, whose edges are int32_t; an empty box stays at the area's corner.
  auto clamp = [](int64_t v, int32_t low, int32_t high) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, low, high));
  };
  const core::Rect box(clamp(left - m_r, m_area.left, m_area.right),
                       clamp(top - m_r, m_area.top, m_area.bottom),
                       clamp(right + reach() + 1, m_area.left, m_area.right),
                       clamp(bottom + reach() + 1, m_area.top, m_area.bottom));
  if (box.left >= box.right || box.top >= box.bottom)
    return core::Rect(m_area.left, m_area.top, m_area.left, m_area.top);
  return box;
}

bool MarkerCoverage::tracked() const {
  const int64_t width = int64_t{m_area.right} - m_area.left;
  const int64_t height = int64_t{m_area.bottom} - m_area.top;
  return m_kind >= static_cast<int32_t>(MarkerKind::Square) &&
         m_kind <= static_cast<int32_t>(MarkerKind::Rhombus) && m_r >= 1 && m_r <= 1024 &&
         width > 0 && height > 0 && width * height <= kMaxTrackedPixels;
}

std::vector<MarkerCoverage::Run> MarkerCoverage::runs() const {
  std::vector<Run> runs;
  for (int64_t dy = -m_r; dy <= reach(); ++dy)
    for (int64_t dx = -m_r; dx <= reach(); ++dx) {
      const bool inside = isInside(dx, dy);
      if (dx > -m_r && runs.back().inside == inside)
        runs.back().toX = dx;
      else
        runs.push_back({dy, dx, dx, inside});
    }
  return runs;
}

MarkerCoverage::Covered MarkerCoverage::whollyCovered(
    const std::vector<core::Point>& positions) const {
  if (!tracked()) return {};
  Covered out{touchedBox(positions), {}};
  const core::Rect& box = out.box;
  out.pixels.assign(static_cast<std::size_t>(widthOf(box) * heightOf(box)), 0);
  const std::vector<Run> inside = runs();
  for (const core::Point& p : positions)
    forEachInsideSpan(out.pixels.data(), box, p, inside,
                      [](uint8_t* row, int64_t from, int64_t to) {
                        std::fill(row + from, row + to + 1, uint8_t{1});
                      });
  return out;
}

namespace {

/// Per pixel of the map, how many covered pixels run from it to the right (at most 255), so that
/// a row of a test takes a step per 255 pixels instead of one per pixel.
std::shared_ptr<const std::vector<uint8_t>> coveredRuns(MarkerCoverage::Covered map) {
  const int64_t width = widthOf(map.box);
  for (std::size_t rowStart = 0; rowStart < map.pixels.size();
       rowStart += static_cast<std::size_t>(width))
    MarkerCoverage::countCoveredRuns(map.pixels.data() + rowStart, width);
  return std::make_shared<const std::vector<uint8_t>>(std::move(map.pixels));
}

}  // namespace

std::function<bool(const core::Point&, const core::Point&)> MarkerCoverage::hidesSegments(
    const std::vector<core::Point>& positions, double penWidth) const {
  return hidesSegments(whollyCovered(positions), penWidth);
}

std::function<bool(const core::Point&, const core::Point&)> MarkerCoverage::hidesSegments(
    Covered map, double penWidth) const {
  if (!(penWidth >= 0.0) || penWidth > 1024.0 || map.pixels.empty()) return {};
  const core::Rect box = map.box;
  auto runs = coveredRuns(std::move(map));
  // A stroke lies within w / sqrt(2) of its segment whatever the caps (a square cap's corners
  // are the farthest), moved by at most half a pixel onto pixel centres.
  const double reach = penWidth * 0.70710678118654757 + 0.5 + 1e-9;
  // Pixels outside the box are not covered, those outside the area included.
  return [runs, box, reach](const core::Point& from, const core::Point& to) {
    // Whole coordinates moved by a small reach fit 64 bits: floor and ceil by truncation,
    // without a library call each.
    auto floorOf = [](double v) {
      const auto t = static_cast<int64_t>(v);
      return t - int64_t{static_cast<double>(t) > v};
    };
    auto ceilOf = [](double v) {
      const auto t = static_cast<int64_t>(v);
      return t + int64_t{static_cast<double>(t) < v};
    };
    // The pixels that the box of the stroke's reach touches.
    const int64_t left = floorOf(std::min(from.x, to.x) - reach);
    const int64_t right = ceilOf(std::max(from.x, to.x) + reach) - 1;
    const int64_t top = floorOf(std::min(from.y, to.y) - reach);
    const int64_t bottom = ceilOf(std::max(from.y, to.y) + reach) - 1;
    if (left < box.left || top < box.top || right >= box.right || bottom >= box.bottom)
      return false;
    const int64_t width = widthOf(box);
    for (int64_t y = top; y <= bottom; ++y) {
      if (!runsCover(runs->data() + (y - box.top) * width - box.left, left, right)) return false;
    }
    return true;
  };
}

std::function<bool(const PointF&, const PointF&)> MarkerCoverage::hidesStrokes(
    Covered map, double penWidth) const {
  if (!(penWidth >= 0.0) || penWidth > 1024.0 || map.pixels.empty()) return {};
  const core::Rect box = map.box;
  const int64_t width = widthOf(box);
  // Per pixel, how many covered pixels run from it downwards (at most 255): a steep segment's
  // rows all take its whole width, a test of a step per column.
  std::vector<uint8_t> down(map.pixels.size());
  for (std::size_t i = map.pixels.size(); i-- > 0;) {
    const std::size_t below = i + static_cast<std::size_t>(width);
    const uint8_t under = below < down.size() ? down[below] : uint8_t{0};
    down[i] = map.pixels[i] ? static_cast<uint8_t>(std::min(255, under + 1)) : uint8_t{0};
  }
  struct Maps {
    std::shared_ptr<const std::vector<uint8_t>> across;
    std::vector<uint8_t> down;
  };
  auto maps = std::make_shared<const Maps>(Maps{coveredRuns(std::move(map)), std::move(down)});
  // The stroke of the segment moved by (o, o), o 0 or a half, lies within w / sqrt(2) of it:
  // both lie within that and a quarter of the diagonal of the segment moved by a quarter.
  constexpr double kQuarter = 0.25;
  const double reach = penWidth * 0.70710678118654757 + 0.35355339059327379 + 1e-6;
  return [maps, box, width, reach](const PointF& from, const PointF& to) {
    const double ax = from.x + kQuarter, ay = from.y + kQuarter;
    const double bx = to.x + kQuarter, by = to.y + kQuarter;
    // Beyond these the pixels are outside any box a chart tracks (and NaN fails here too).
    constexpr double kLimit = 1e9;
    if (!(std::fabs(ax) < kLimit && std::fabs(ay) < kLimit && std::fabs(bx) < kLimit &&
          std::fabs(by) < kLimit))
      return false;
    const double minX = std::min(ax, bx), maxX = std::max(ax, bx);
    const auto top = static_cast<int64_t>(std::floor(std::min(ay, by) - reach));
    const auto bottom = static_cast<int64_t>(std::ceil(std::max(ay, by) + reach)) - 1;
    if (top < box.top || bottom >= box.bottom) return false;
    const int64_t rows = bottom - top + 1;
    // A segment within a pixel across reaches the same columns in every row.
    if (maxX - minX <= 1.0 && rows <= 255) {
      const auto first = static_cast<int64_t>(std::floor(minX - reach));
      const auto last = static_cast<int64_t>(std::floor(maxX + reach));
      if (first < box.left || last >= box.right) return false;
      const uint8_t* column = maps->down.data() + (top - box.top) * width - box.left;
      for (int64_t x = first; x <= last; ++x)
        if (column[x] < rows) return false;
      return true;
    }
    const double dy = by - ay;
    const double perY = dy != 0.0 ? 1.0 / dy : 0.0;
    for (int64_t y = top; y <= bottom; ++y) {
      // A point of the stroke in this row lies within reach of a point of the segment whose y
      // is within reach of the row.
      double left = minX, right = maxX;
      if (dy != 0.0) {
        double t0 = (static_cast<double>(y) - reach - ay) * perY;
        double t1 = (static_cast<double>(y) + 1.0 + reach - ay) * perY;
        if (t0 > t1) std::swap(t0, t1);
        t0 = std::max(t0, 0.0);
        t1 = std::min(t1, 1.0);
        if (t0 > t1) continue;
        const double x0 = ax + (bx - ax) * t0, x1 = ax + (bx - ax) * t1;
        left = std::min(x0, x1);
        right = std::max(x0, x1);
      }
      const auto first = static_cast<int64_t>(std::floor(left - reach));
      const auto last = static_cast<int64_t>(std::floor(right + reach));
      if (first < box.left || last >= box.right) return false;
      if (!runsCover(maps->across->data() + (y - box.top) * width - box.left, first, last))
        return false;
    }
    return true;
  };
}

std::vector<uint8_t> MarkerCoverage::select(const std::vector<core::Point>& positions,
                                            Covered* covered) const {
  if (covered) *covered = {};
  if (!tracked() || positions.size() > UINT32_MAX) return std::vector<uint8_t>(positions.size(), 1);
  // Every pixel a marker touches in the area lies in box, so the maps need no more.
  const core::Rect box = touchedBox(positions);
  const int64_t width = widthOf(box);
  const int64_t height = heightOf(box);
  // Markers at one position are taken together: the copies cover the same pixels wholly, and
  // only pixels that other markers cover wholly can lose a copy's edge.
  // Only the slots that groups take are written, so that a series of few positions takes no
  // more memory than it touches.
  const std::unique_ptr<Group[]> slots = std::make_unique_for_overwrite<Group[]>(positions.size());
  std::span<const Group> groups;
  // Every position writes its group, so the list is not cleared first.
  const std::unique_ptr<uint32_t[]> groupOf =
      std::make_unique_for_overwrite<uint32_t[]>(positions.size());
  {
    // The group at each pixel of box, its number plus one. Each position writes the slot after
    // the last group, kept only when it starts one: a series far denser than its pixels repeats
    // positions in no order that a branch could guess.
    std::vector<uint32_t> groupAt(static_cast<std::size_t>(width * height), 0);
    uint32_t count = 0;
    for (std::size_t k = 0; k < positions.size(); ++k) {
      const core::Point& p = positions[k];
      const int64_t at = indexIn(box, p.x, p.y);
      uint32_t outside = 0;
      uint32_t& slot = at >= 0 ? groupAt[static_cast<std::size_t>(at)] : outside;
      // Arithmetic rather than a choice, which the compiler would make a branch.
      const uint32_t starts = static_cast<uint32_t>(slot == 0);
      const uint32_t g = slot - 1 + starts * (count + 1);
      // Only stores to the slots: a load there could wait on the stores just before it.
      slots[count] = {p, static_cast<uint32_t>(k)};
      count += starts;
      slots[g].last = static_cast<uint32_t>(k);
      groupOf[k] = g;
      slot = g + 1;
    }
    groups = std::span<const Group>(slots.get(), count);
  }
  std::vector<Run> insideRuns;
  for (const Run& run : runs())
    if (run.inside) insideRuns.push_back(run);
  // Per pixel of the square a marker touches, row by row from its top left: 1 where it covers
  // the pixel wholly, else 0.
  const int64_t side = m_r + reach() + 1;
  std::vector<uint8_t> insideBits(static_cast<std::size_t>(side * side));
  for (int64_t dy = -m_r; dy <= reach(); ++dy)
    for (int64_t dx = -m_r; dx <= reach(); ++dx)
      insideBits[static_cast<std::size_t>((dy + m_r) * side + dx + m_r)] =
          isInside(dx, dy) ? 1u : 0u;
  const Keeping keeping{box, m_r, reach(), side, insideBits};
  // Distinct positions that cover one pixel wholly number at most the pixels a marker covers
  // wholly; narrower counts halve the walks over the map.
  const std::size_t insideCount =
      static_cast<std::size_t>(std::count(insideBits.begin(), insideBits.end(), 1));
  const std::vector<Kept> kept = std::min(groups.size(), insideCount) <= 0xFFFFu
                                     ? keepGroups<uint16_t>(groups, insideRuns, keeping, covered)
                                     : keepGroups<uint32_t>(groups, insideRuns, keeping, covered);
  // Written whole bytes at a time, without a branch on what each group keeps.
  std::vector<uint8_t> drawn(positions.size());
  for (std::size_t k = 0; k < positions.size(); ++k)
    drawn[k] = static_cast<uint8_t>(kept[groupOf[k]] == Kept::All);
  // A group that keeps one keeps its last copy.
  for (std::size_t g = 0; g < groups.size(); ++g)
    if (kept[g] == Kept::One) drawn[groups[g].last] = 1;
  return drawn;
}

}  // namespace chart
