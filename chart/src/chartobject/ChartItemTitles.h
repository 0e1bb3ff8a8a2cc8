#pragma once
// A store's items as the entries of a chart's tree legend.
#include <cstdint>

#include "engine/SeriesTitleProvider.h"
#include "platform/com/ComPtr.h"
#include "platform/com/InterfaceMap.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

struct IChart;
struct IChartItemStore;

/// The legend's view of one item store, which a chart object hands its chart as the series
/// title provider: items by id, walked in the store's display order. It keeps the store alive.
/// Ids above the range of an item number end the walk; an id the store does not hold answers as
/// an empty, flat, collapsed item.
class ChartItemTitles : public com::ObjectRoot<ChartItemTitles>, public SeriesTitleProvider {
 public:
  static constexpr com::InterfaceEntry<ChartItemTitles> kInterfaceMap[] = {
      com::entry<ChartItemTitles, SeriesTitleProvider>()};

  /// The titles of store; null for a null store.
  static com::ComPtr<SeriesTitleProvider> create(IChartItemStore* store);
  /// Makes store's titles the series title provider of chart (none for a null store), so that
  /// the chart's legend lists the store's items; nothing without a chart.
  static void handTo(IChart* chart, IChartItemStore* store);

  bool hasNestedItems() override;
  /// Every shown row when from is 0 or below, else the rows from item from on.
  int32_t countShownItems(int32_t from) override;
  /// The first shown row when from is 0 or below, else the row after item from.
  int32_t firstShownItem(int32_t from) override;
  int32_t nextShownItem(int32_t item) override;
  bool isExpandableItem(int32_t item) override;
  int32_t itemLevel(int32_t item) override;
  bool isItemExpanded(int32_t item) override;
  /// An expanded item whose children take its place (its hiddenWhenExpanded flag).
  bool isGroupItem(int32_t item) override;
  core::Color itemColor(int32_t item) override;
  tql::WString itemPresentation(int32_t item, const tql::WString& language) override;

 private:
  com::ComPtr<IChartItemStore> m_store;
};

}  // namespace chart
