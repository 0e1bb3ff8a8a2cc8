#pragma once
// The test host's application environment: a compatibility version that tests set, and a style
// whose colours and borders are tables that tests fill.
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "platform/com/ObjectRoot.h"
#include "platform/host/AppEnvironment.h"

namespace host {

/// See the file comment. A colour or border that the tables do not name resolves to the fallback
/// (black, or the border's own description) and is counted in missCount, so a test can tell a
/// resolved colour from a default one.
class PLATFORM_API FakeAppEnvironment : public com::ObjectRoot<FakeAppEnvironment>,
                                        public AppEnvironment {
 public:
  static constexpr com::InterfaceEntry<FakeAppEnvironment> kInterfaceMap[] = {
      com::entry<FakeAppEnvironment, AppEnvironment>()};
  static constexpr int32_t kDefaultCompatibilityVersion = 80324;

  /// The predefined style colours of a new environment (Windows colour words): -1 window
  /// background, -3 window text, -7 button face, -10 border, -20 control text, -22 control
  /// border, -44 accent.
  FakeAppEnvironment();
  ~FakeAppEnvironment();

  int32_t compatibilityVersion() override;
  uint32_t styleColor(const core::Color& color, IUnknown* style,
                      const core::CompositeID& entry) override;
  void styleBorder(const core::KyBorder& border, IUnknown* style,
                   core::KyBorderDescription& resolved) override;
  int32_t interfaceMode() override;
  IUnknown* defaultStyle() override;

  /// A version below 10000 or above 999999 raises core::Exception (it cannot be a platform
  /// version) and changes nothing.
  void setCompatibilityVersion(int32_t version);
  void setInterfaceMode(int32_t mode);
  /// The colour of a style entry; an invalid entry or a word with a top byte raises
  /// core::Exception.
  void setStyleColor(const core::CompositeID& entry, uint32_t colorRef);
  void setStyleBorder(const core::CompositeID& entry, const core::KyBorderDescription& border);
  /// The colour of the automatic colour and of unknown entries.
  void setFallbackColor(uint32_t colorRef);
  /// Lookups that found nothing in the tables.
  int32_t missCount() const;
  /// How often the version was asked for, so that a test can tell a loop that asks once an item.
  int64_t versionQueryCount() const;
  /// Back to the state of a new environment.
  void reset();

 private:
  struct EntryLess {
    bool operator()(const core::CompositeID& a, const core::CompositeID& b) const;
  };
  bool findColor(const core::CompositeID& entry, uint32_t& colorRef) const;

  mutable std::mutex m_mutex;
  int32_t m_version = kDefaultCompatibilityVersion;
  int32_t m_interfaceMode = 0;
  uint32_t m_fallback = 0;
  int32_t m_misses = 0;
  int64_t m_versionQueries = 0;
  std::map<core::CompositeID, uint32_t, EntryLess> m_colors;
  std::map<core::CompositeID, core::KyBorderDescription, EntryLess> m_borders;
};

}  // namespace host
