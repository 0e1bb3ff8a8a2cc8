#pragma once
// The component's own platform exceptions.
#include <string_view>

#include "platform/com/Guid.h"
#include "platform/com/Unknown.h"
#include "platform/core/Exception.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// The kind and the source that mark an exception as the component's.
inline constexpr GUID kChartExceptionKind = com::guid("{F08D92F8-9EB2-4E19-9DD9-977D907CEC2D}");
inline constexpr GUID kChartExceptionSource = com::guid("{AB1674DF-D2D4-4E38-B24D-FC5AC6CC7C9E}");

/// The category of the component's errors in script calls.
inline constexpr int kChartErrorCategory = 6;

/// An exception of the component's kind and source with message and categories, no inner
/// exception and no extra text.
core::Exception makeChartException(const tql::WString& message,
                                   core::Exception::CategorySet categories);

/// An exception of the component's kind that wraps inner (an exception object raised by a data
/// source of the host): no message, no source, no categories.
core::Exception makeChartExceptionFromObject(IUnknown* inner);

/// Throws the component's error whose message is the UI text of key, in the component's error
/// category. Every error of a script call is raised here, so one breakpoint catches them all.
[[noreturn]] void throwChartError(std::string_view key);

}  // namespace chart
