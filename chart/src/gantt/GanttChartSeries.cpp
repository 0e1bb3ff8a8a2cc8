/*
 * Gives script, style conversion and storage access to the hatch settings of one series. Property
 * numbers 8 to 10 lead to the typed getters and setters, so a script and a C++ caller change the
 * same state: two bits of the item's flags word and one colour of its colour record. Loading goes
 * through those setters too when it meets an older list.
 */
#include "gantt/GanttChartSeries.h"

#include "script/ValueTypeSupport.h"

namespace chart {

GanttSeriesColors GanttChartSeries::freshColorRecord() {
  GanttSeriesColors record;
  record.betweenIntervalsHatchColor = core::Color(0u);
  return record;
}

void GanttChartSeries::visitOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
  visitor.visitColor(colorRecord().betweenIntervalsHatchColor);
}

void GanttChartSeries::convertOwnStyleEntries(core::IStyleEntryVisitor& visitor) {
  // Works on a copy of the whole record and puts it back, because the conversion changes just the
  // local colour and the record's other colours must survive.
  GanttSeriesColors record = colorRecord();
  visitor.convertColor(record.betweenIntervalsHatchColor, core::Color(0u));
  setColorRecord(record);
}

bool GanttChartSeries::getPropVal(int32_t prop, core::GenericValue& value) {
  return readOwnProperty(prop, value, [&] {
    switch (prop) {
      case kOverlappedIntervalsHatchProperty:
        value = core::GenericValue(core::Value(getOverlappedIntervalsHatch()));
        return true;
      case kBetweenIntervalsHatchProperty:
        value = core::GenericValue(core::Value(getBetweenIntervalsHatch()));
        return true;
      case kBetweenIntervalsHatchColorProperty:
        putColorValue(value, getBetweenIntervalsHatchColor());
        return true;
      default:
        // False reports that the number is not one of the three handled here.
        return false;
    }
  });
}

bool GanttChartSeries::setPropVal(int32_t prop, const core::GenericValue& value) {
  return writeOwnProperty(prop, value, [&] {
    switch (prop) {
      case kOverlappedIntervalsHatchProperty:
        setOverlappedIntervalsHatch(booleanOf(value));
        return true;
      case kBetweenIntervalsHatchProperty:
        setBetweenIntervalsHatch(booleanOf(value));
        return true;
      case kBetweenIntervalsHatchColorProperty:
        setBetweenIntervalsHatchColor(colorOf(value));
        return true;
      default:
        return false;
    }
  });
}

void GanttChartSeries::toStream(core::IOutPersistenceStorage* storage, int32_t mode) {
  // Version 3 needs no tail after the item list, hence the empty writer.
  writeItemList(storage, mode, kFormatVersion, [](core::ListOutStream&) {});
}

void GanttChartSeries::fromStream(core::IInPersistenceStorage* storage, int32_t mode) {
  readItemList(storage, mode, [&](core::ListInStream& stream, int32_t version) {
    // Older lists kept the hatch settings after the item list; they override the flags word.
    if (version == 1) {
      // Read order is the stored order: version 1 holds overlapped, between, colour and passes
      // through both blocks; version 2 enters just the second; version 3 reads nothing here.
      const bool overlapped = stream.getBool();
      const bool between = stream.getBool();
      setOverlappedIntervalsHatch(overlapped);
      setBetweenIntervalsHatch(between);
    }
    if (version == 1 || version == 2) {
      core::Color hatchColor;
      core::from_stream(stream, hatchColor);
      setBetweenIntervalsHatchColor(hatchColor);
    }
  });
}

}  // namespace chart
