/*
 * Answers a chart legend's questions about rows by translating its signed item numbers into the
 * store's unsigned ids and passing them on. The store keeps the order and the state; an object
 * here holds only a reference to it, set once in create, which the other methods use without a
 * null test. A walk begins with firstShownItem and goes on with nextShownItem until -1.
 */
#include "chartobject/ChartItemTitles.h"

#include <limits>

#include "chartobject/ChartItemInterfaces.h"
#include "engine/IChart.h"
#include "platform/com/Creator.h"

namespace chart {

namespace {

/// The item number of a store id; -1 ends a walk (no further row, or one no number can name).
int32_t numberOf(uint32_t id) {
  // A larger id would turn negative in the cast: 2147483647 is the last that fits.
  if (id == 0 || id > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) return -1;
  return static_cast<int32_t>(id);
}

uint32_t idOf(int32_t item) { return item > 0 ? static_cast<uint32_t>(item) : 0; }

}  // namespace

com::ComPtr<SeriesTitleProvider> ChartItemTitles::create(IChartItemStore* store) {
  if (!store) return nullptr;
  com::ComPtr<SeriesTitleProvider> titles = com::makeObject<ChartItemTitles, SeriesTitleProvider>();
  // The downcast holds because makeObject has just built this very class.
  static_cast<ChartItemTitles*>(titles.get())->m_store = com::ComPtr<IChartItemStore>(store);
  return titles;
}

void ChartItemTitles::handTo(IChart* chart, IChartItemStore* store) {
  if (chart) chart->setSeriesTitleProvider(create(store).get());
}

bool ChartItemTitles::hasNestedItems() { return m_store->hasNestedItems(); }

// Counting from an item includes that item: with rows 1, 2, 3, 4 in order, from 3 gives 2. An
// unknown item gives 0, and both branches stop at the largest int32_t.
int32_t ChartItemTitles::countShownItems(int32_t from) {
  if (from <= 0) {
    const uint32_t count = m_store->countShownItems(false);
    return count > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
               ? std::numeric_limits<int32_t>::max()
               : static_cast<int32_t>(count);
  }
  int32_t count = 0;
  for (int32_t item = m_store->hasItem(idOf(from)) ? from : -1;
       item >= 0 && count < std::numeric_limits<int32_t>::max(); item = nextShownItem(item))
    ++count;
  return count;
}

int32_t ChartItemTitles::firstShownItem(int32_t from) {
  // An item of 0 or below becomes id 0, which the store answers with its first row.
  return numberOf(m_store->getNextShownId(idOf(from)));
}

int32_t ChartItemTitles::nextShownItem(int32_t item) {
  // Item 0 is the hidden root, not a row: asking after it would start the walk again.
  if (item <= 0) return -1;
  return numberOf(m_store->getNextShownId(idOf(item)));
}

bool ChartItemTitles::isExpandableItem(int32_t item) {
  return item > 0 && m_store->hasExpandChildren(idOf(item));
}

int32_t ChartItemTitles::itemLevel(int32_t item) {
  // An item of 0 or below looks up id 0, the hidden root, in this and the following lookups.
  com::ComPtr<IChartItem> found = m_store->getItem(idOf(item));
  if (!found) return 0;
  const uint32_t level = found->getLevel();
  return level > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())
             ? std::numeric_limits<int32_t>::max()
             : static_cast<int32_t>(level);
}

bool ChartItemTitles::isItemExpanded(int32_t item) {
  com::ComPtr<IChartItem> found = m_store->getItem(idOf(item));
  return found && found->isExpanded();
}

bool ChartItemTitles::isGroupItem(int32_t item) {
  com::ComPtr<IChartItem> found = m_store->getItem(idOf(item));
  return found && found->isHiddenWhenExpanded();
}

core::Color ChartItemTitles::itemColor(int32_t item) {
  com::ComPtr<IChartItem> found = m_store->getItem(idOf(item));
  return found ? found->getColor() : core::Color();
}

tql::WString ChartItemTitles::itemPresentation(int32_t item, const tql::WString& language) {
  com::ComPtr<IChartItem> found = m_store->getItem(idOf(item));
  return found ? found->getPresentation(language.view()) : tql::WString();
}

}  // namespace chart
