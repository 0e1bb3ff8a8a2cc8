#include "render_model/SceneOrder.h"

#include <algorithm>

#include "render_model/ShapeElement.h"

namespace chart {

namespace {

/// Above this many distinct z values a scene is sorted by comparisons.
constexpr std::size_t kMaxDistinctZ = 64;

}  // namespace

void sortByZValue(std::vector<ShapeElement*>& elements) {
  std::erase(elements, nullptr);
  // z values come from integers, so the order is total. A scene has few distinct values and long
  // runs of one (a dense series' markers): distributing into one bucket per value, in collection
  // order, asks each element once and is linear.
  std::vector<float> keys(elements.size());
  std::vector<float> distinct;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    keys[i] = elements[i]->zValue();
    if (i > 0 && keys[i] == keys[i - 1]) continue;
    if (std::find(distinct.begin(), distinct.end(), keys[i]) != distinct.end()) continue;
    distinct.push_back(keys[i]);
    if (distinct.size() > kMaxDistinctZ) break;
  }
  if (distinct.size() > kMaxDistinctZ) {
    std::vector<std::size_t> order(elements.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      order[i] = i;
      keys[i] = elements[i]->zValue();
    }
    std::stable_sort(order.begin(), order.end(),
                     [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<ShapeElement*> sorted(elements.size());
    for (std::size_t i = 0; i < order.size(); ++i) sorted[i] = elements[order[i]];
    elements.swap(sorted);
    return;
  }
  std::sort(distinct.begin(), distinct.end());
  std::vector<std::size_t> bucket(elements.size());
  std::vector<std::size_t> starts(distinct.size() + 1, 0);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (i == 0 || keys[i] != keys[i - 1])
      bucket[i] = static_cast<std::size_t>(
          std::lower_bound(distinct.begin(), distinct.end(), keys[i]) - distinct.begin());
    else
      bucket[i] = bucket[i - 1];
    ++starts[bucket[i] + 1];
  }
  for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
  std::vector<ShapeElement*> sorted(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) sorted[starts[bucket[i]]++] = elements[i];
  elements.swap(sorted);
}

void paintElements(const RenderTransform& context, const std::vector<ShapeElement*>& elements) {
  for (ShapeElement* element : elements)
    if (element) element->paint(context);
}

}  // namespace chart
