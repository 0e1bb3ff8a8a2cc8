#include "gantt/GanttLinkTableWalk.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace chart {

std::vector<IGanttChartLink*> distinctLinks(const GanttLinkMap& table) {
  // Each entry with its place in the walk, sorted by link: a link's first entry leads its run.
  std::vector<std::pair<IGanttChartLink*, std::size_t>> entries;
  entries.reserve(table.size());
  for (const auto& [intervalId, link] : table)
    if (link) entries.emplace_back(link.get(), entries.size());
  std::sort(entries.begin(), entries.end());
  std::vector<std::pair<std::size_t, IGanttChartLink*>> firsts;
  firsts.reserve(entries.size() / 2 + 1);
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (i == 0 || entries[i].first != entries[i - 1].first)
      firsts.emplace_back(entries[i].second, entries[i].first);
  // Back in the order of the walk.
  std::sort(firsts.begin(), firsts.end());
  std::vector<IGanttChartLink*> links;
  links.reserve(firsts.size());
  for (const auto& [position, link] : firsts) links.push_back(link);
  return links;
}

}  // namespace chart
