#pragma once
// The language of the chart's texts, which the palettes and the default texts of the sub-objects'
// link need and the host link above it keeps (the language context): the host link hands it to
// the sub-objects' link when it is made.
#include "platform/tql/BasicString.h"

namespace chart {

class ChartTextLanguage {
 public:
  /// The language code of the chart's texts.
  virtual tql::WString languageOfTexts() const = 0;

 protected:
  ~ChartTextLanguage() = default;
};

}  // namespace chart
