#include "paint/ChartAreasLayout.h"

namespace chart {

namespace {
core::Numeric fraction(const char* text) { return core::Numeric::fromString(std::string_view(text)); }
}  // namespace

void AreaPlacementHolder::resetDefaults() {
  // The plot takes the left 83 % of the chart; title (top 8 %) and legend share the right column.
  switch (kind) {
    case Kind::ChartRect:
      return;
    case Kind::Title:
      Left = fraction("0.83");
      Right = 0;
      Top = 0;
      Bottom = fraction("0.92");
      break;
    case Kind::Legend:
      Left = fraction("0.83");
      Right = 0;
      Top = fraction("0.08");
      Bottom = 0;
      break;
    case Kind::Plot:
      Left = 0;
      Right = fraction("0.17");
      Top = 0;
      Bottom = 0;
      break;
  }
  coordinatesSet = true;
}

void AreaPlacementHolder::assignFrom(const AreaPlacementHolder& other) {
  outerRect = other.outerRect;
  contentRect = other.contentRect;
  Left = other.Left;
  Right = other.Right;
  Top = other.Top;
  Bottom = other.Bottom;
  coordinatesSet = other.coordinatesSet;
}

void AreaPlacementHolder::assign(const AreaPlacementHolder& other) {
  assignFrom(other);
  if (kind != Kind::ChartRect) placementMode = other.placementMode;
}

ChartAreasLayout::ChartAreasLayout(IChart* owner, int32_t compatibilityVersion) : m_owner(owner) {
  bool byCoordinates = compatibilityVersion < 80312;
  m_title.placementMode = byCoordinates ? 1 : 0;
  m_legend.placementMode = byCoordinates ? 5 : 0;
  m_plot.placementMode = byCoordinates ? 1 : 0;
}

void ChartAreasLayout::assign(const ChartAreasLayout& other) {
  m_areasPlaced = other.m_areasPlaced;
  m_chartRect.assign(other.m_chartRect);
  m_title.assign(other.m_title);
  m_legend.assign(other.m_legend);
  m_plot.assign(other.m_plot);
}

AreaPlacementHolder* ChartAreasLayout::holder(int32_t area) {
  switch (area) {
    case kAreaPlot:
      return &m_plot;
    case kAreaLegend:
      return &m_legend;
    case kAreaTitle:
      return &m_title;
    default:
      return nullptr;
  }
}

const AreaPlacementHolder* ChartAreasLayout::holder(int32_t area) const {
  return const_cast<ChartAreasLayout*>(this)->holder(area);
}

int32_t ChartAreasLayout::getPlacementMode(int32_t area) const {
  const AreaPlacementHolder* h = holder(area);
  return h ? h->placementMode : 0;
}

void ChartAreasLayout::setPlacementMode(int32_t area, int32_t mode) {
  if (AreaPlacementHolder* h = holder(area)) h->placementMode = mode;
}

}  // namespace chart
