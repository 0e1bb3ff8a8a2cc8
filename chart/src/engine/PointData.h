#pragma once
// The record of one point.
#include <cstdint>
#include <string_view>

#include "engine/PointTitle.h"
#include "platform/core/Color.h"
#include "platform/core/Line.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// A plain value type: copy and assignment copy every field, a move leaves the source a default
/// record. A chart holds one for every point, so a record keeps in place only what every point
/// has: Id, Text, Marker and the flags, 40 bytes in all. Details, Value, a Color other than the
/// automatic one, a Line other than the platform's default or the chart's point line (the two a
/// fresh point holds) and a Marker outside -127..127 live in a side record that the first such set
/// makes and that goes again when all of them are back at those. Marker and the flags sit in the
/// tail of Text, 32 bytes in all.
class PointData {
 public:
  PointData() : m_rare(nullptr) {}
  PointData(const PointData& other);
  PointData& operator=(const PointData& other);
  PointData(PointData&& other) noexcept;
  PointData& operator=(PointData&& other) noexcept;
  ~PointData();

  /// Text in that language (the platform's choice with fallback); when it is empty, Value as text.
  tql::WString getText(std::u16string_view language) const;

  int64_t Id = 0;
  /// A generated default title keeps only its parts while TextGiven is false. Marker and the
  /// flags take the bytes Text leaves unused at its end.
  [[no_unique_address]] PointTitle Text;

  bool getTextGiven() const { return (m_flags & kTextGiven) != 0; }
  void setTextGiven(bool given) { setFlag(kTextGiven, given); }
  const core::Value& getDetails() const;
  void setDetails(const core::Value& details);
  const core::Color& getColor() const;
  void setColor(const core::Color& color);
  const core::KyLine& getLine() const;
  void setLine(const core::KyLine& line);
  int32_t getMarker() const { return m_marker != kMarkerAside ? m_marker : m_rare->Marker; }
  void setMarker(int32_t marker);
  /// The point's counterpart of a series' Separate, kept while transposed.
  bool getSeparateWhenSeries() const { return (m_flags & kSeparateWhenSeries) != 0; }
  void setSeparateWhenSeries(bool separate) { setFlag(kSeparateWhenSeries, separate); }
  /// The point's counterpart of a series drawn as a line, kept while transposed.
  bool getIndicatorWhenSeries() const { return (m_flags & kIndicatorWhenSeries) != 0; }
  void setIndicatorWhenSeries(bool indicator) { setFlag(kIndicatorWhenSeries, indicator); }
  bool getColorPriority() const { return (m_flags & kColorPriority) != 0; }
  void setColorPriority(bool priority) { setFlag(kColorPriority, priority); }
  const core::Value& getValue() const;
  void setValue(const core::Value& value);

 private:
  /// The fields a point rarely sets, at their defaults when unset.
  struct Rare {
    core::Value Details;
    core::Value Value;
    core::Color Color;
    core::KyLine Line;
    /// Held here while m_marker is kMarkerAside.
    int32_t Marker = kAutoMarker;
  };
  /// Bits of m_flags.
  static constexpr uint8_t kTextGiven = 1;
  static constexpr uint8_t kSeparateWhenSeries = 2;
  static constexpr uint8_t kIndicatorWhenSeries = 4;
  static constexpr uint8_t kColorPriority = 8;
  /// Without a side record: Line is the chart's point line rather than the platform's default.
  static constexpr uint8_t kChartLine = 16;
  /// kMarkerAuto.
  static constexpr int8_t kAutoMarker = 4;
  /// m_marker: the marker does not fit in place and is the side record's.
  static constexpr int8_t kMarkerAside = INT8_MIN;

  void setFlag(uint8_t bit, bool on) {
    m_flags = static_cast<uint8_t>(on ? (m_flags | bit) : (m_flags & ~bit));
  }
  /// The side record, made from the fields as they stand.
  Rare& rare();
  /// A side record that holds only defaults goes.
  void settle();

  int8_t m_marker = kAutoMarker;
  uint8_t m_flags = 0;
  Rare* m_rare;
};

static_assert(sizeof(PointData) == 32, "a point keeps 32 bytes in place");

}  // namespace chart
