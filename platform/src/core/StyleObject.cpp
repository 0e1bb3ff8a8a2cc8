#include "platform/core/StyleObject.h"

#include <utility>
#include <vector>

#include "platform/com/Creator.h"
#include "platform/com/ObjectRoot.h"

namespace core {

namespace {

/// Entries of one kind; styles hold few, so a list is enough.
template <class T>
class EntryTable {
 public:
  bool find(const CompositeID& id, T& out) const {
    for (const auto& [entry, value] : m_entries)
      if (entry == id) {
        out = value;
        return true;
      }
    return false;
  }
  void set(const CompositeID& id, const T& value) {
    if (!id.isValid()) throwPlatformError(u"A style entry needs a valid id");
    for (auto& [entry, stored] : m_entries)
      if (entry == id) {
        stored = value;
        return;
      }
    m_entries.emplace_back(id, value);
  }

 private:
  std::vector<std::pair<CompositeID, T>> m_entries;
};

class Style : public com::ObjectRoot<Style>, public IStyle {
 public:
  static constexpr com::InterfaceEntry<Style> kInterfaceMap[] = {com::entry<Style, IStyle>()};

  bool findColor(const CompositeID& entry, Color& color) override {
    return m_colors.find(entry, color);
  }
  bool findFont(const CompositeID& entry, Font& font) override { return m_fonts.find(entry, font); }
  bool findBorder(const CompositeID& entry, KyBorder& border) override {
    return m_borders.find(entry, border);
  }
  void setColor(const CompositeID& entry, const Color& color) override {
    m_colors.set(entry, color);
  }
  void setFont(const CompositeID& entry, const Font& font) override { m_fonts.set(entry, font); }
  void setBorder(const CompositeID& entry, const KyBorder& border) override {
    m_borders.set(entry, border);
  }

 private:
  EntryTable<Color> m_colors;
  EntryTable<Font> m_fonts;
  EntryTable<KyBorder> m_borders;
};

}  // namespace

HRESULT createStyleInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<Style, com::Aggregation::None>::create(outer, iid, out);
}

com::ComPtr<IStyle> makeStyle() { return com::makeObject<Style, IStyle>(); }

}  // namespace core
