#include "engine/PointData.h"

#include "engine/SeriesData.h"

namespace chart {

tql::WString PointData::getText(std::u16string_view language) const {
  tql::WString text = Text.selectString(language);
  if (!text.empty()) return text;
  return valueAsText(Value);
}

}  // namespace chart
