#pragma once
// The XML services of the platform (libplatform_xmob over libxml2) are a library of their own that
// the host loads on their first use, so that a process that never reads or writes XML does not map
// them (with libxml2 and what it needs, about 1.5 MB resident).
#include <string>

#include "platform/core/Exception.h"
#include "platform/xmob/XmobModule.h"

namespace host {

/// The XML services library of the build the host belongs to: a fixed absolute path, set when
/// the host is built and never taken from input or the environment.
PLATFORM_API std::string xmlServicesLibraryPath();

/// Opens the XML services library at path and answers its table of entries. The path must be
/// absolute, so that no search path takes part. Raises core::Exception naming the library and the
/// reason when it cannot be opened, has no table, or its table lacks entries. A library that
/// opened stays mapped until the process ends: objects made by it may live that long.
PLATFORM_API const xmob::XmobModuleEntries& loadXmlServicesLibrary(const std::string& path);

/// The process's XML services: loaded from xmlServicesLibraryPath() on the first call (a failed
/// load raises as loadXmlServicesLibrary does, and the next call tries again).
PLATFORM_API const xmob::XmobModuleEntries& xmlServices();

/// Whether xmlServices() has loaded the library.
PLATFORM_API bool xmlServicesLoaded();

}  // namespace host
