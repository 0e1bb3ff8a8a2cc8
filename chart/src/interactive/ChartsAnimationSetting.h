#pragma once
// The user setting "Common/ChartsAnimation": whether charts with automatic animation animate.
#include "engine/IChartsViewSettings.h"
#include "platform/com/ComPtr.h"

namespace chart {

/// Reads the setting from the host's settings storage (or, without one, from a storage that the
/// host's storage provider opens), under the section and setting words of the process's script
/// language. Null when the host has neither, the storage is not available, nothing is stored or
/// the stored value is not a "ChartsViewSettings"; a storage failure is reported to the host's
/// diagnostics (when there are any) and gives null too.
com::ComPtr<IChartsViewSettings> readChartsAnimationSetting();

/// The chart service's copy of the setting: kept in the host's settings cache when the host has
/// one, else here. Without a cache a missing setting is remembered as missing until reload; with
/// one, a null in the cache is read again at the next get.
class ChartsAnimationSetting {
 public:
  /// Borrowed: the cache or this object holds the reference.
  IChartsViewSettings* get();
  /// Reads the setting again and replaces the kept object.
  void reload();

 private:
  com::ComPtr<IChartsViewSettings> m_settings;
  bool m_isLoaded = false;
};

}  // namespace chart
