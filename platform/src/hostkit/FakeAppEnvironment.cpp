/*
 * Supplies style colours, borders, a compatibility version and an interface mode from values that
 * a test sets. A lookup that finds no style entry adds to a miss counter and still returns a
 * usable answer, so a test can check afterwards that nothing went unresolved. One non-recursive
 * mutex guards all of this state, and public methods take it themselves, so they must not call
 * each other while holding it.
 */
#include "platform/host/FakeAppEnvironment.h"

#include <tuple>

namespace host {

namespace {
struct PredefinedColor {
  int32_t entry;
  uint32_t colorRef;
};
// Colour words have the form 0x00BBGGRR, so 0x3C8CE6 means blue 3C, green 8C and red E6.
constexpr PredefinedColor kPredefinedColors[] = {
    {-1, 0xFFFFFF},  {-3, 0x000000},  {-7, 0xF0F0F0},  {-10, 0xA0A0A0},
    {-20, 0x1E1E1E}, {-22, 0xB4B4B4}, {-44, 0x3C8CE6},
};
}  // namespace

// Compares all three fields, so predefined and other entries with the same number stay separate
// keys, and two ids are equal only when all fields match.
bool FakeAppEnvironment::EntryLess::operator()(const core::CompositeID& a,
                                               const core::CompositeID& b) const {
  return std::tie(a.isPredefined, a.number, a.guid) < std::tie(b.isPredefined, b.number, b.guid);
}

FakeAppEnvironment::FakeAppEnvironment() { reset(); }
FakeAppEnvironment::~FakeAppEnvironment() = default;

int32_t FakeAppEnvironment::compatibilityVersion() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The setter does not count, so the counter shows how often the version was asked for.
  ++m_versionQueries;
  return m_version;
}

int64_t FakeAppEnvironment::versionQueryCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_versionQueries;
}

// Expects the caller to hold m_mutex; locking here again would deadlock. colorRef is left
// unchanged when the entry is absent.
bool FakeAppEnvironment::findColor(const core::CompositeID& entry, uint32_t& colorRef) const {
  auto found = m_colors.find(entry);
  if (found == m_colors.end()) return false;
  colorRef = found->second;
  return true;
}

uint32_t FakeAppEnvironment::styleColor(const core::Color& color, IUnknown*,
                                        const core::CompositeID& entry) {
  std::lock_guard<std::mutex> lock(m_mutex);
  uint32_t colorRef = 0;
  // A valid entry takes precedence over the colour, even an absolute one, and if it is unknown the
  // colour is not tried instead.
  if (entry.isValid()) {
    if (findColor(entry, colorRef)) return colorRef;
  } else if (color.isAbsolute()) {
    return color.colorRef();
  } else if (color.isStyle()) {
    if (findColor(color.styleEntry(), colorRef)) return colorRef;
  } else {
    // A colour that is neither absolute nor a style gets the fallback without counting as a miss.
    return m_fallback;
  }
  ++m_misses;
  return m_fallback;
}

void FakeAppEnvironment::styleBorder(const core::KyBorder& border, IUnknown*,
                                     core::KyBorderDescription& resolved) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Set first, so that an unknown style entry still leaves the border's own description as the
  // result.
  resolved = border.description();
  if (border.kind() != core::BorderKind::Style) return;
  auto found = m_borders.find(border.styleEntry());
  if (found == m_borders.end()) {
    ++m_misses;
    return;
  }
  resolved = found->second;
}

int32_t FakeAppEnvironment::interfaceMode() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_interfaceMode;
}

IUnknown* FakeAppEnvironment::defaultStyle() { return nullptr; }

void FakeAppEnvironment::setCompatibilityVersion(int32_t version) {
  // For example, 2.5.7 is written 20507; the limits correspond to 1.0.0 and 99.99.99.
  if (version < 10000 || version > 999999)
    core::throwPlatformError(
        u"A compatibility version has the form major * 10000 + minor * 100 + release");
  std::lock_guard<std::mutex> lock(m_mutex);
  m_version = version;
}

void FakeAppEnvironment::setInterfaceMode(int32_t mode) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_interfaceMode = mode;
}

void FakeAppEnvironment::setStyleColor(const core::CompositeID& entry, uint32_t colorRef) {
  if (!entry.isValid()) core::throwPlatformError(u"A style colour needs a valid style entry");
  if (colorRef > 0xFFFFFFu) core::throwPlatformError(u"A colour word has the form 0x00BBGGRR");
  std::lock_guard<std::mutex> lock(m_mutex);
  m_colors[entry] = colorRef;
}

void FakeAppEnvironment::setStyleBorder(const core::CompositeID& entry,
                                        const core::KyBorderDescription& border) {
  if (!entry.isValid()) core::throwPlatformError(u"A style border needs a valid style entry");
  if (border.width < 0) core::throwPlatformError(u"A border width is not negative");
  std::lock_guard<std::mutex> lock(m_mutex);
  m_borders[entry] = border;
}

void FakeAppEnvironment::setFallbackColor(uint32_t colorRef) {
  if (colorRef > 0xFFFFFFu) core::throwPlatformError(u"A colour word has the form 0x00BBGGRR");
  std::lock_guard<std::mutex> lock(m_mutex);
  m_fallback = colorRef;
}

int32_t FakeAppEnvironment::missCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_misses;
}

// Also serves as the constructor's body. The predefined colours are loaded after the clear, so
// overrides made by a test are undone.
void FakeAppEnvironment::reset() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_version = kDefaultCompatibilityVersion;
  m_interfaceMode = 0;
  m_fallback = 0;
  m_misses = 0;
  m_versionQueries = 0;
  m_colors.clear();
  m_borders.clear();
  for (const PredefinedColor& color : kPredefinedColors)
    m_colors[core::CompositeID::predefined(color.entry)] = color.colorRef;
}

}  // namespace host
