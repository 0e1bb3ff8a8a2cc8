/*
 * Keeps a point's rarely set fields in an optional side record owned through m_rare. Getters read
 * that record or, without one, answer with shared default objects. Setters of a default value make
 * no record; other values go through rare(), and settle() then drops the record once it holds only
 * defaults. Two rules tie the state together: m_marker is kMarkerAside only while m_rare is set,
 * and kChartLine decides the line only while m_rare is null.
 */
#include "engine/PointData.h"

#include "engine/SeriesData.h"
#include "platform/com/ids/ChartEngineIds.h"

#include <memory>
#include <utility>

namespace chart {

namespace {

const core::KyLine& platformLine() {
  static const core::KyLine line;
  return line;
}

/// The line the default-record maker gives every point.
const core::KyLine& chartPointLine() {
  static const core::KyLine line(1, 2, ids::kCLSID_ChartLineStyleClass);
  return line;
}

const core::Color& automaticColor() {
  static const core::Color color;
  return color;
}

}  // namespace

PointData::PointData(const PointData& other)
    : Id(other.Id),
      Text(other.Text),
      m_marker(other.m_marker),
      m_flags(other.m_flags),
      m_rare(other.m_rare ? new Rare(*other.m_rare) : nullptr) {}

PointData& PointData::operator=(const PointData& other) {
  if (this == &other) return *this;
  Id = other.Id;
  Text = other.Text;
  if (!other.m_rare) {
    delete m_rare;
    m_rare = nullptr;
  } else if (m_rare) {
    *m_rare = *other.m_rare;
  } else {
    // If this allocation throws, m_rare is still null and m_marker still in place, so the marker
    // stays readable.
    m_rare = new Rare(*other.m_rare);
  }
  m_marker = other.m_marker;
  m_flags = other.m_flags;
  return *this;
}

PointData::PointData(PointData&& other) noexcept
    : Id(other.Id),
      Text(std::move(other.Text)),
      m_marker(other.m_marker),
      m_flags(other.m_flags),
      m_rare(other.m_rare) {
  other.Id = 0;
  other.m_rare = nullptr;
  // A source left at kMarkerAside would make getMarker() read through the null m_rare.
  other.m_marker = kAutoMarker;
  other.m_flags = 0;
}

PointData& PointData::operator=(PointData&& other) noexcept {
  if (this == &other) return *this;
  Id = other.Id;
  Text = std::move(other.Text);
  delete m_rare;
  m_rare = other.m_rare;
  m_marker = other.m_marker;
  m_flags = other.m_flags;
  other.Id = 0;
  other.m_rare = nullptr;
  other.m_marker = kAutoMarker;
  other.m_flags = 0;
  return *this;
}

PointData::~PointData() { delete m_rare; }

tql::WString PointData::getText(std::u16string_view language) const {
  tql::WString text = Text.selectString(language);
  if (!text.empty()) return text;
  return valueAsText(getValue());
}

PointData::Rare& PointData::rare() {
  if (!m_rare) {
    auto made = std::make_unique<Rare>();
    // Read before m_rare is set, while getLine() still answers from kChartLine; otherwise the
    // point would lose its chart line.
    made->Line = getLine();
    m_rare = made.release();
  }
  return *m_rare;
}

void PointData::setMarker(int32_t marker) {
  // INT8_MIN is excluded because it is the kMarkerAside mark: -128 and 200 go to the side record,
  // -127 and 127 stay in place.
  if (marker > INT8_MIN && marker <= INT8_MAX) {
    const bool aside = m_marker == kMarkerAside;
    m_marker = static_cast<int8_t>(marker);
    if (aside) {
      m_rare->Marker = kAutoMarker;
      // Runs after m_marker has left kMarkerAside, since settle() keeps the record while the
      // marker is aside. Going from 300 to 5 thus frees a record that held nothing else.
      settle();
    }
    return;
  }
  // The record comes first: if making it throws, m_marker keeps its old value.
  rare().Marker = marker;
  m_marker = kMarkerAside;
}

void PointData::settle() {
  if (!m_rare || m_marker == kMarkerAside) return;
  const Rare& held = *m_rare;
  if (!held.Details.isUndefined() || !held.Value.isUndefined() || !(held.Color == automaticColor()))
    return;
  bool chartLine = false;
  if (held.Line == chartPointLine())
    chartLine = true;
  else if (!(held.Line == platformLine()))
    return;
  // Carries the line over into the flag, which may be stale from before the record was made.
  setFlag(kChartLine, chartLine);
  delete m_rare;
  m_rare = nullptr;
}

const core::Value& PointData::getDetails() const {
  return m_rare ? m_rare->Details : core::Value::undefined();
}

void PointData::setDetails(const core::Value& details) {
  if (!m_rare && details.isUndefined()) return;
  rare().Details = details;
  settle();
}

const core::Color& PointData::getColor() const { return m_rare ? m_rare->Color : automaticColor(); }

void PointData::setColor(const core::Color& color) {
  if (!m_rare && color == automaticColor()) return;
  rare().Color = color;
  settle();
}

const core::KyLine& PointData::getLine() const {
  if (m_rare) return m_rare->Line;
  return (m_flags & kChartLine) != 0 ? chartPointLine() : platformLine();
}

void PointData::setLine(const core::KyLine& line) {
  if (!m_rare) {
    // The chart's line first: every default record sets it.
    const bool chartLine = line == chartPointLine();
    if (chartLine || line == platformLine()) {
      setFlag(kChartLine, chartLine);
      return;
    }
  }
  rare().Line = line;
  settle();
}

const core::Value& PointData::getValue() const {
  return m_rare ? m_rare->Value : core::Value::undefined();
}

void PointData::setValue(const core::Value& value) {
  if (!m_rare && value.isUndefined()) return;
  rare().Value = value;
  settle();
}

}  // namespace chart
