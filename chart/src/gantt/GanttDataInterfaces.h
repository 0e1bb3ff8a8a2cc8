#pragma once
// The Gantt-internal interfaces of a Gantt chart's values, intervals and links, and what those
// objects ask of the chart that owns them.
#include <cstdint>
#include <map>
#include <memory_resource>
#include <string_view>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/core/Color.h"
#include "platform/core/Date.h"
#include "platform/core/LocalWString.h"
#include "platform/core/Value.h"

namespace xmob {
struct IXmobFactory;
}

namespace chart {

struct IChartItem;
struct IGanttChartValueData;
struct IGanttChartDataColumns;
class GanttDataOwner;

/// One bar of a value: Begin..End with a text, details and two colours, filed by the chart under
/// its value id and known by its interval id. None of the setters notifies the chart.
struct IGanttChartInterval : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttChartInterval;
  /// Copies value id, Begin, End, Text, Color, Details, interval id and TextColor of other; the
  /// chart reference and the registered flag stay.
  virtual void assign(IGanttChartInterval* other) = 0;
  virtual uint64_t getValueId() = 0;
  virtual void setValueId(uint64_t id) = 0;
  virtual uint64_t getId() = 0;
  virtual void setId(uint64_t id) = 0;
  /// The owning chart (not counted); null when detached.
  virtual GanttDataOwner* getChart() = 0;
  virtual void setChart(GanttDataOwner* chart) = 0;
  /// Clears value id, interval id and the chart reference.
  virtual void detach() = 0;
  virtual core::Date getBegin() = 0;
  /// Stores date held to the interval date range; the empty date stays empty.
  virtual void setBegin(core::Date date) = 0;
  virtual core::Date getEnd() = 0;
  virtual void setEnd(core::Date date) = 0;
  /// The Text to change in place.
  virtual core::LocalWString& textRef() = 0;
  /// The Text to read.
  virtual const core::LocalWString& text() = 0;
  virtual tql::WString getText(std::u16string_view language) = 0;
  virtual void setText(const core::LocalWString& text) = 0;
  virtual void getDetails(core::GenericValue& out) = 0;
  virtual void setDetails(const core::GenericValue& value) = 0;
  /// Begin and End both set and Begin not later than End.
  virtual bool isValid() = 0;
  virtual void getColor(core::Color& out) = 0;
  virtual void setColor(const core::Color& color) = 0;
  virtual void getTextColor(core::Color& out) = 0;
  virtual void setTextColor(const core::Color& color) = 0;
  /// Set by the chart for an object it keeps in its set of handed-out copies.
  virtual void setRegistered(bool registered) = 0;

 protected:
  ~IGanttChartInterval() = default;
};

/// A link from the interval Begin to the interval End (interval ids, 0 = none) of a kind
/// (GanttChartLinkType item) and a colour. None of the setters notifies the chart.
struct IGanttChartLink : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttChartLink;
  /// Copies Begin, End, LinkType and Color of other; the chart reference stays.
  virtual void assign(IGanttChartLink* other) = 0;
  virtual uint64_t getBegin() = 0;
  virtual void setBegin(uint64_t id) = 0;
  virtual uint64_t getEnd() = 0;
  virtual void setEnd(uint64_t id) = 0;
  virtual GanttDataOwner* getChart() = 0;
  virtual void setChart(GanttDataOwner* chart) = 0;
  /// Clears Begin, End and the chart reference; LinkType and Color stay.
  virtual void detach() = 0;
  virtual int32_t getLinkType() = 0;
  /// Stores the item as it comes, unchecked.
  virtual void setLinkType(int32_t type) = 0;
  virtual void getColor(core::Color& out) = 0;
  virtual void setColor(const core::Color& color) = 0;

 protected:
  ~IGanttChartLink() = default;
};

/// The value at one point and one series: its own attributes and its data cells; what lies in
/// the chart's tables (its point, series and intervals) it asks the chart for by its ID. None of
/// the setters notifies the chart.
struct IGanttChartValue : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttChartValue;
  /// Copies ID, Text, Details, Edit, the four colours and the flag of other, then its data cells;
  /// the chart reference and the layout record stay.
  virtual void assign(IGanttChartValue* other) = 0;
  virtual uint64_t getID() = 0;
  virtual void setID(uint64_t id) = 0;
  virtual GanttDataOwner* getChart() = 0;
  virtual void setChart(GanttDataOwner* chart) = 0;
  /// Clears ID and the chart reference.
  virtual void detach() = 0;
  virtual core::LocalWString& textRef() = 0;
  virtual tql::WString getText(std::u16string_view language) = 0;
  virtual void setText(const core::LocalWString& text) = 0;
  virtual void getDetails(core::GenericValue& out) = 0;
  virtual void setDetails(const core::GenericValue& value) = 0;
  virtual bool getEdit() = 0;
  virtual void setEdit(bool edit) = 0;
  virtual void getBackColor(core::Color& out) = 0;
  virtual void setBackColor(const core::Color& color) = 0;
  virtual void getTextColor(core::Color& out) = 0;
  virtual void setTextColor(const core::Color& color) = 0;
  virtual void getColor(core::Color& out) = 0;
  virtual void setColor(const core::Color& color) = 0;
  virtual void getSecondColor(core::Color& out) = 0;
  virtual void setSecondColor(const core::Color& color) = 0;
  /// The data cells, counted; null when the value has none.
  virtual com::ComPtr<IGanttChartValueData> getData() = 0;
  virtual bool getFlag() = 0;
  virtual void setFlag(bool flag) = 0;

 protected:
  ~IGanttChartValue() = default;
};

/// What the layout engine records on a value. The flags are only ever OR-ed in; a new value
/// starts with every field zero.
struct IGanttChartValueLayout : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttChartValueLayout;
  virtual void orLowFlags(uint16_t mask) = 0;
  virtual uint16_t getLowFlags() = 0;
  virtual void orHighFlags(uint16_t mask) = 0;
  virtual uint16_t getHighFlags() = 0;
  virtual void setFirstIntervalId(uint64_t id) = 0;
  virtual uint64_t getFirstIntervalId() = 0;
  virtual void setLastIntervalId(uint64_t id) = 0;
  virtual uint64_t getLastIntervalId() = 0;
  virtual void setLatestEnd(core::Date date) = 0;
  virtual void getLatestEnd(core::Date& out) = 0;
  virtual void setLinkFlag(uint8_t flag) = 0;
  virtual uint8_t getLinkFlag() = 0;

 protected:
  ~IGanttChartValueLayout() = default;
};

/// A chart's intervals: ordered by value id; the intervals of one value keep their filing order.
/// Each entry holds one reference. The chart keeps its nodes in a pool of their own.
using GanttIntervalMap = std::pmr::multimap<uint64_t, com::ComPtr<IGanttChartInterval>>;
/// A chart's link index: every link filed under its Begin id and under its End id, in filing
/// order within one id. Each entry holds one reference.
using GanttLinkMap = std::multimap<uint64_t, com::ComPtr<IGanttChartLink>>;
/// A chart's values by value id, at most one each; each entry holds one reference.
using GanttValueMap = std::map<uint64_t, com::ComPtr<IGanttChartValue>>;
/// The entries of one key; valid until the map next changes.
using GanttIntervalRange =
    std::pair<GanttIntervalMap::const_iterator, GanttIntervalMap::const_iterator>;
using GanttLinkRange = std::pair<GanttLinkMap::const_iterator, GanttLinkMap::const_iterator>;

/// The part of the Gantt chart that its values, intervals and links call back: lookups, the
/// chart's interval and link tables, and the change notices. The Gantt chart implements it; the
/// objects hold it uncounted, as their "chart".
class GanttDataOwner {
 public:
  /// The chart's language context (borrowed), or null.
  virtual xmob::IXmobFactory* getLanguageContext() = 0;
  /// The value object of id in the chart's own data (displayed = false) or in the data shown;
  /// made and kept when missing and create is set, else null.
  virtual com::ComPtr<IGanttChartValue> getValueObject(uint64_t valueId, bool displayed,
                                                       bool create) = 0;
  /// The item of the chart's own point (series) store named by the high (low) half of valueId.
  virtual com::ComPtr<IChartItem> getPointOfKey(uint64_t valueId) = 0;
  virtual com::ComPtr<IChartItem> getSeriesOfKey(uint64_t valueId) = 0;

  /// A new interval filed under valueId (in the sample data when sample is set), with a new id
  /// when assignId is set; held by the chart, null when it cannot be made.
  virtual IGanttChartInterval* addInterval(uint64_t valueId, bool sample, bool assignId) = 0;
  virtual GanttIntervalRange getIntervalRange(uint64_t valueId, bool active) = 0;
  virtual uint32_t getIntervalCount(uint64_t valueId, bool active) = 0;
  virtual void removeInterval(IGanttChartInterval* interval) = 0;
  virtual void removeIntervalsOf(uint64_t valueId) = 0;
  /// The interval of intervalId among the chart's own intervals (displayed = false) or those
  /// shown; null when there is none.
  virtual com::ComPtr<IGanttChartInterval> findIntervalById(uint64_t intervalId,
                                                            bool displayed) = 0;
  /// Drops interval from the chart's set of handed-out copies; nothing when it is not there.
  virtual void forgetIntervalObject(IGanttChartInterval* interval) = 0;

  /// A link from begin to end of type (an equal existing one when reuse is set); held by the
  /// chart, null when it cannot be made.
  virtual IGanttChartLink* addLink(uint64_t begin, uint64_t end, bool reuse, int32_t type) = 0;
  virtual GanttLinkRange getLinkRange(uint64_t intervalId) = 0;
  virtual uint32_t getLinkCount(uint64_t intervalId) = 0;
  virtual void removeLink(IGanttChartLink* link) = 0;
  virtual void removeLinksOf(uint64_t intervalId) = 0;

  /// A script changed a value, an interval or a link: the chart refreshes and redraws.
  virtual void valueChanged(uint64_t valueId) = 0;
  virtual void intervalChanged(IGanttChartInterval* interval) = 0;
  virtual void linkChanged(IGanttChartLink* link) = 0;

  // The data table.
  /// The chart's own data columns or (sample set) its design-time sample columns, borrowed; null
  /// when it has none.
  virtual IGanttChartDataColumns* getDataColumns(bool sample) = 0;
  /// Drops the cell of the column columnId from the data of every own value of the chart.
  virtual void removeDataCells(uint64_t columnId) = 0;
  /// The host marked the chart as a log-form property: scripts may not change its columns.
  virtual bool isLogFormProperty() = 0;

 protected:
  ~GanttDataOwner() = default;
};

}  // namespace chart
