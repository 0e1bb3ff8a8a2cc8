/*
 * Builds a message from the operation name, or from a placeholder when that is null, and throws it
 * as a chart exception.
 */
#include "engine/NotImplemented.h"

#include <string>

#include "module/ChartException.h"
#include "platform/tql/Utf.h"

namespace chart {

void notImplemented(const char* operation) {
  std::string text =
      std::string("not supported yet: ") + (operation ? operation : "(unnamed operation)");
  throw makeChartException(tql::fromUtf8(text), core::Exception::categoryOf(kChartErrorCategory));
}

}  // namespace chart
