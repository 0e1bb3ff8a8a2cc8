#pragma once
// What a point stands for on the points axis: its title in a language, or its Value when the
// title is empty. A text converts when it is written in the platform's own form of a date
// ("YYYY-MM-DDTHH:MM:SS") or of a number; a Value that is a date or a number is taken as it is,
// so its presentation (separators, date pattern) never decides.
#include <optional>
#include <string_view>

#include "engine/PointData.h"
#include "platform/core/Date.h"
#include "platform/core/Exception.h"
#include "platform/core/Numeric.h"
#include "platform/tql/BasicString.h"

namespace chart {

// Titles that are no dates ("Point 1") are the common case, so they are not read by raising.
inline std::optional<core::Date> titleAsDate(const tql::WString& title) {
  return core::Date::tryFromString(title.view());
}

inline std::optional<core::Numeric> titleAsNumber(const tql::WString& title) {
  // A number's text starts with a sign, a digit or its point; any other title is refused without
  // the parse raising.
  const char16_t first = title.empty() ? u' ' : title.view().front();
  if (!(first == u'+' || first == u'-' || first == u'.' || (first >= u'0' && first <= u'9')))
    return std::nullopt;
  try {
    return core::Numeric::fromString(title.view());
  } catch (const core::Exception&) {
    return std::nullopt;
  }
}

inline std::optional<core::Date> pointAsDate(const PointData& point, std::u16string_view language) {
  if (point.Text.selectsEmpty(language) && point.getValue().kind() == core::ValueKind::Date)
    return point.getValue().getDate();
  return titleAsDate(point.getText(language));
}

inline std::optional<core::Numeric> pointAsNumber(const PointData& point,
                                                  std::u16string_view language) {
  if (point.Text.selectsEmpty(language) && point.getValue().kind() == core::ValueKind::Numeric)
    return point.getValue().getNumeric();
  return titleAsNumber(point.getText(language));
}

}  // namespace chart
