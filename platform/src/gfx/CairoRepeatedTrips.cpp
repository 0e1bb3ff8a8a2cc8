// A stroke's trips back and forth between the same two points, as a dense radar's ring makes
// along its circle, kept to the few that show every join they make, where Cairo would intersect
// every copy of their outline with a curved clip's.
#include "CairoTargetDetail.h"

#include <cstddef>
#include <vector>

namespace grphcs {

namespace cairopaint {

namespace {

bool samePoint(const cairo_path_data_t& a, const cairo_path_data_t& b) {
  return a.point.x == b.point.x && a.point.y == b.point.y;
}

/// Whether Cairo clips to the clip in force by boxes alone (it then scan converts a stroke's
/// outline as it is, not intersected with the clip's first).
bool clipsByBoxes(cairo_t* cr) {
  cairo_rectangle_list_t* boxes = cairo_copy_clip_rectangle_list(cr);
  const bool byBoxes = boxes->status == CAIRO_STATUS_SUCCESS;
  cairo_rectangle_list_destroy(boxes);
  return byBoxes;
}

/// Appends the lines of an open figure (points[0] its start) to out, each stretch that goes
/// back and forth between two points A and B shortened to A B A B where it ends on B and
/// A B A B A where it ends on A; false where none is.
bool appendShortened(const std::vector<const cairo_path_data_t*>& points,
                     std::vector<cairo_path_data_t>& out) {
  const std::size_t count = points.size();
  bool shortened = false;
  cairo_path_data_t header{};
  header.header.length = 2;
  const auto add = [&](cairo_path_data_type_t type, const cairo_path_data_t* point) {
    header.header.type = type;
    out.push_back(header);
    out.push_back(*point);
  };
  add(CAIRO_PATH_MOVE_TO, points[0]);
  // Each stretch starts at the last point of the one before, points[start] already added.
  for (std::size_t start = 0; start + 1 < count;) {
    std::size_t end = start + 1;
    while (end + 1 < count && samePoint(*points[end + 1], *points[end - 1])) ++end;
    const std::size_t length = end - start + 1;
    // Past five points every further pair repeats a segment and both joins at its ends.
    std::size_t kept = length;
    if (length > 5) {
      kept = length % 2 == 0 ? 4 : 5;
      shortened = true;
    }
    for (std::size_t k = 1; k + 1 < kept; ++k) add(CAIRO_PATH_LINE_TO, points[start + k]);
    add(CAIRO_PATH_LINE_TO, points[end]);
    start = end;
  }
  return shortened;
}

}  // namespace

void leaveOutRepeatedTrips(cairo_t* cr) {
  if (RepeatedTripsKept::active() || clipsByBoxes(cr)) return;
  cairo_path_t* path = cairo_copy_path(cr);
  if (path->status != CAIRO_STATUS_SUCCESS) {
    cairo_path_destroy(path);
    return;
  }
  const cairo_path_data_t* data = path->data;
  const int size = path->num_data;
  std::vector<cairo_path_data_t> out;
  out.reserve(static_cast<std::size_t>(size));
  std::vector<const cairo_path_data_t*> points;
  bool shortened = false;
  for (int i = 0; i < size;) {
    if (data[i].header.type != CAIRO_PATH_MOVE_TO) {
      // A close, or a curve: kept as it is.
      out.insert(out.end(), data + i, data + i + data[i].header.length);
      i += data[i].header.length;
      continue;
    }
    points.assign(1, &data[i + 1]);
    int next = i + data[i].header.length;
    while (next < size && data[next].header.type == CAIRO_PATH_LINE_TO) {
      points.push_back(&data[next + 1]);
      next += data[next].header.length;
    }
    // A closed figure's trips are kept: its first and last points join.
    if (next < size && data[next].header.type == CAIRO_PATH_CLOSE_PATH)
      out.insert(out.end(), data + i, data + next);
    else if (appendShortened(points, out))
      shortened = true;
    i = next;
  }
  if (shortened) {
    cairo_new_path(cr);
    const cairo_path_t shorter{CAIRO_STATUS_SUCCESS, out.data(), static_cast<int>(out.size())};
    cairo_append_path(cr, &shorter);
  }
  cairo_path_destroy(path);
}

}  // namespace cairopaint

}  // namespace grphcs
