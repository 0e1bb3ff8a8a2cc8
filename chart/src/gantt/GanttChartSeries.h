#pragma once
// A series of a Gantt chart, with the hatching of its overlapping intervals and of the gaps
// between them.
#include <array>
#include <span>

#include "gantt/GanttChartItem.h"
#include "platform/com/ObjectRoot.h"

namespace chart {

/// What a series adds to the chart item: two hatch flags (bits 4 and 5 of its flags word, usable
/// without a store) and the hatch colour (in the store's colour table, see GanttChartItem).
struct IGanttChartSeriesAttributes : IUnknown {
  static constexpr IID iid = ids::kIID_IGanttChartSeriesAttributes;
  virtual bool getOverlappedIntervalsHatch() = 0;
  virtual void setOverlappedIntervalsHatch(bool value) = 0;
  virtual bool getBetweenIntervalsHatch() = 0;
  virtual void setBetweenIntervalsHatch(bool value) = 0;
  virtual core::Color getBetweenIntervalsHatchColor() = 0;
  virtual void setBetweenIntervalsHatchColor(const core::Color& color) = 0;

 protected:
  ~IGanttChartSeriesAttributes() = default;
};

/// A chart item of script type "GanttChartSeries" / "СерияДиаграммыГанта". Its properties are the
/// eight shared ones, then 8 "OverlappedIntervalsHatch", 9 "BetweenIntervalsHatch",
/// 10 "BetweenIntervalsHatchColor"; its method "Level". A write of the wrong type raises
/// core::property_type_mismatch and changes nothing.
///
/// List form, version 3: {3, the item list}. Version 1 carried after the item list the two hatch
/// flags and the hatch colour, version 2 the hatch colour; both are read. A damaged list raises
/// core::Exception and leaves the series as it was.
class GanttChartSeries : public com::ObjectRoot<GanttChartSeries>,
                         public GanttChartItem<GanttChartSeries, GanttSeriesColors>,
                         public IGanttChartSeriesAttributes {
 public:
  static constexpr std::array<com::InterfaceEntry<GanttChartSeries>, 10> kInterfaceMap = {
      com::entry<GanttChartSeries, IChartItem>(),
      com::entry<GanttChartSeries, IGanttChartSeriesAttributes>(),
      com::entry<GanttChartSeries, core::IValue>(),
      com::entry<GanttChartSeries, core::IContext>(),
      com::entry<GanttChartSeries, core::IContextDefExt>(),
      com::entry<GanttChartSeries, core::PersistentObject>(),
      com::entry<GanttChartSeries, BinarySerializable>(),
      com::entry<GanttChartSeries, core::IStyleResourceHolder>(),
      com::entry<GanttChartSeries, LanguageStrings>(),
      com::entry<GanttChartSeries, ChartItemColorRef>()};
  static constexpr int32_t kOverlappedIntervalsHatchProperty = 8;
  static constexpr int32_t kBetweenIntervalsHatchProperty = 9;
  static constexpr int32_t kBetweenIntervalsHatchColorProperty = 10;
  static constexpr int32_t kFormatVersion = 3;
  static constexpr uint32_t kOverlappedIntervalsHatchFlag = 1u << 4;
  static constexpr uint32_t kBetweenIntervalsHatchFlag = 1u << 5;

  /// Color and SecondColor default, the hatch colour absolute black.
  static GanttSeriesColors freshColorRecord();

  // IGanttChartSeriesAttributes
  bool getOverlappedIntervalsHatch() override {
    return (getFlags() & kOverlappedIntervalsHatchFlag) != 0;
  }
  void setOverlappedIntervalsHatch(bool value) override {
    setFlagBit(kOverlappedIntervalsHatchFlag, value);
  }
  bool getBetweenIntervalsHatch() override {
    return (getFlags() & kBetweenIntervalsHatchFlag) != 0;
  }
  void setBetweenIntervalsHatch(bool value) override {
    setFlagBit(kBetweenIntervalsHatchFlag, value);
  }
  core::Color getBetweenIntervalsHatchColor() override {
    return colorRecord().betweenIntervalsHatchColor;
  }
  void setBetweenIntervalsHatchColor(const core::Color& color) override {
    setRecordColor(&GanttSeriesColors::betweenIntervalsHatchColor, color);
  }

  CLSID getTypeCLSID() override { return ids::kTYPE_GanttChartSeries; }
  bool getPropVal(int32_t prop, core::GenericValue& value) override;
  bool setPropVal(int32_t prop, const core::GenericValue& value) override;

  void toStream(core::IOutPersistenceStorage* storage, int32_t mode) override;
  void fromStream(core::IInPersistenceStorage* storage, int32_t mode) override;

 protected:
  CLSID persistenceClassId() override { return ids::kCLSID_GanttChartSeries; }
  /// The hatch colour, converted with an absolute default; a series uses no pictures.
  void visitOwnStyleEntries(core::IStyleEntryVisitor& visitor) override;
  void convertOwnStyleEntries(core::IStyleEntryVisitor& visitor) override;

 private:
  void setFlagBit(uint32_t flag, bool on) {
    setFlags(on ? (getFlags() | flag) : (getFlags() & ~flag));
  }
};

}  // namespace chart
