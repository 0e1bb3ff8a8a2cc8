/*
 * Converts a time scale to XML and back, from the scale through its levels to the labels of each
 * level. The writers walk this tree with nested records, and the readers switch on the same
 * property numbers, returning false for one they do not know. Reading builds a new scale: its
 * levels are collected in a vector and handed over after the last property, and only then is the
 * current level chosen. Errors are brought into XMOB form in the outermost reader, so the nested
 * ones simply throw.
 */
#include "gantt/xml/TimeScaleXml.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "gantt/IntervalListInterfaces.h"
#include "gantt/TimeScale.h"
#include "gantt/TimeScaleItemLabels.h"
#include "module/ProcessServices.h"
#include "module/XmlNamespaces.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "xml/XmlErrors.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart {

namespace {

constexpr XmlEnumeration kPosition{&ids::kTYPE_TimeScalePosition,
                                   &ids::kCLSID_TimeScalePositionManager};
constexpr XmlEnumeration kUnitType{&ids::kTYPE_TimeScaleUnitType,
                                   &ids::kCLSID_TimeScaleUnitTypeManager};
constexpr XmlEnumeration kDayFormat{&ids::kTYPE_TimeScaleDayFormat,
                                    &ids::kCLSID_TimeScaleDayFormatManager};

constexpr char16_t kLevelType[] = u"TimeScaleLevel";
constexpr char16_t kLabelsType[] = u"TimeScaleLabels";
constexpr char16_t kLabelType[] = u"TimeScaleLabel";

enum ScaleProperty : int32_t {
  kLocation = 0,
  kLevel = 1,
  kTransparent = 2,
  kScaleBackColor = 3,
  kScaleTextColor = 4,
  kCurrentLevel = 5,
};

enum LevelProperty : int32_t {
  kUnit = 0,
  kRepetition = 1,
  kVisible = 2,
  kPointLines = 3,
  kLineColor = 4,
  // Carries the longer name because kDayFormat is already the enumeration constant in this
  // namespace.
  kDayFormatProperty = 5,
  kFormat = 6,
  kLabels = 7,
  kLevelBackColor = 8,
  kLevelTextColor = 9,
  kShowPeriodicalLabels = 10,
};

enum LabelsProperty : int32_t {
  kLabel = 0,
  kLargestGap = 1,
};

// These numbers identify the properties and do not give their order: writeLabels emits kFormatted,
// number 5, directly after the text.
enum LabelProperty : int32_t {
  kDate = 0,
  kText = 1,
  kDetails = 2,
  kLabelLineColor = 3,
  kLabelTextColor = 4,
  kFormatted = 5,
};

// Holds the number to the unsigned 32-bit range instead of wrapping it: -3 becomes 0 and
// 5000000000 becomes 4294967295.
uint32_t unsignedOf(const core::Numeric& number) {
  return static_cast<uint32_t>(
      std::clamp<int64_t>(number.toInt64(), 0, std::numeric_limits<uint32_t>::max()));
}

/// A repetition as read: the number taken as an unsigned 32-bit value and stored in the level's
/// int32, so whatever a level held (0 and negative values too) comes back.
int32_t repetitionOf(XmlObjectReader& in) {
  // The step through uint32_t keeps the low 32 bits, so 4294967295 and -1 both come back as -1.
  return static_cast<int32_t>(static_cast<uint32_t>(in.readNumber(XmlFault::TypeError).toInt64()));
}

// Writing.

void writeLabels(XmlObjectWriter& out, IntervalList& labels) {
  xmob::IXmobObjectType* labelType =
      lookupXmlObjectType(out.serializer(), kChartNamespace, kLabelType);
  for (IntervalEntry it = labels.begin(); it != labels.end(); ++it) {
    com::ComPtr<ITimeScaleItemLabel> label =
        com::queryInterface<ITimeScaleItemLabel>(it->second.get());
    // An entry that is no item label is left out of the element.
    if (!label) continue;
    out.writeRecord(kLabel, labelType, [&](XmlObjectWriter& entry) {
      entry.writeValue(kDate, core::Value(it->first));
      const core::FormattedString text = label->getText();
      entry.writeLocalString(kText, text.getData());
      entry.writeBoolean(kFormatted, text.getFormatted());
      const core::GenericValue details = label->getDetails();
      // Empty details are not written, and a label read without this property does not have its
      // details set.
      if (!details.isEmpty()) entry.writeValue(kDetails, details, xmob::kWriteAnyType);
      entry.writeColor(kLabelLineColor, label->getLineColor());
      entry.writeColor(kLabelTextColor, label->getTextColor());
    });
  }
  out.writeInteger(kLargestGap, labels.maxBeginGap().ticks());
}

void writeLevel(XmlObjectWriter& out, ITimeScaleItem& level) {
  out.writeEnum(kUnit, kUnitType, level.getUnit());
  out.writeInteger(kRepetition, level.getRepetition());
  out.writeBoolean(kVisible, level.isVisible());
  out.writeLine(kPointLines, level.getPointLines());
  out.writeColor(kLineColor, level.getLineColor());
  out.writeEnum(kDayFormatProperty, kDayFormat, level.getDayFormat());
  out.writeLocalString(kFormat, level.getFormat());
  // A level without a label list gets no labels element at all, as opposed to an empty one.
  if (IntervalList* labels = level.getLabels())
    out.writeRecord(kLabels, kChartNamespace, kLabelsType,
                    [&](XmlObjectWriter& part) { writeLabels(part, *labels); });
  out.writeColor(kLevelBackColor, level.getBackColor());
  out.writeColor(kLevelTextColor, level.getTextColor());
  out.writeBoolean(kShowPeriodicalLabels, level.getShowPeriodicalLabels());
}

// Reading.

void readLabel(XmlObjectReader& in, TimeScaleItemLabels& labels) {
  com::ComPtr<ITimeScaleItemLabel> label;
  // Text and formatted flag are separate properties but are set together as one FormattedString,
  // so both wait here until the element ends.
  core::LocalWString text;
  bool formatted = false;
  // Guards the properties that need a label: before a date has made one, they raise the type
  // error. Only the formatted flag may come earlier, because it is merely remembered.
  auto current = [&]() -> ITimeScaleItemLabel& {
    if (!label) in.fail(XmlFault::TypeError);
    return *label;
  };
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kDate: {
        // Read by the type the document declares, so a value that is not a date can be recognised
        // and refused.
        const core::Value date = in.readDeclaredValue();
        if (!date.isDate()) in.fail(XmlFault::TypeError);
        // The label goes into the level's list right away, filed under its date, and the
        // properties that follow are set on it in place.
        label = labels.addItemAt(date.getDate());
        if (!label) in.failRead();
        return true;
      }
      case kText:
        current();
        text = in.readLocalString(XmlFault::TypeError);
        return true;
      case kFormatted:
        formatted = in.readBoolean(XmlFault::TypeError);
        return true;
      case kDetails:
        current();
        label->setDetails(core::GenericValue(in.readValue()));
        return true;
      case kLabelLineColor:
        current();
        label->setLineColor(in.readColor(XmlFault::TypeError));
        return true;
      case kLabelTextColor:
        current();
        label->setTextColor(in.readColor(XmlFault::TypeError));
        return true;
    }
    return false;
  });
  // An element without a date made no label: its text has nowhere to go.
  if (label) label->setText(core::FormattedString(std::move(text), formatted));
}

void readLabels(XmlObjectReader& in, ITimeScaleItem& level) {
  IntervalList* list = level.getLabels();
  // The level is new, so its list is the module's own list object, still empty.
  if (!com::queryInterface<TimeScaleLabelOwner>(list)) in.failRead();
  // The cast is valid only because the query above has shown the list to be the module's own
  // class; the check must stay in front of it.
  TimeScaleItemLabels& labels = static_cast<TimeScaleItemLabels&>(*list);
  std::optional<core::DateSpan> largestGap;
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kLabel:
        readLabel(in, labels);
        return true;
      case kLargestGap:
        largestGap = core::DateSpan(in.readNumber(XmlFault::TypeError).toInt64());
        return true;
    }
    return false;
  });
  // Applied after all labels are in, so that the value from the document is the one that remains.
  // Without it, the list keeps the gap it has.
  if (largestGap) labels.setMaxBeginGap(*largestGap);
}

com::ComPtr<ITimeScaleItem> readLevel(XmlObjectReader& in) {
  // Properties that the element leaves out keep the values a new level is created with.
  com::ComPtr<ITimeScaleItem> level = in.newObject<ITimeScaleItem>(ids::kCLSID_TimeScaleItem);
  in.readRecord([&](int32_t number) {
    switch (number) {
      case kUnit:
        level->setUnit(in.readEnum(kUnitType));
        return true;
      case kRepetition:
        level->setRepetition(repetitionOf(in));
        return true;
      case kVisible:
        level->setVisible(in.readBoolean(XmlFault::TypeError));
        return true;
      case kPointLines:
        level->setPointLines(in.readLine(XmlFault::TypeError));
        return true;
      case kLineColor:
        level->setLineColor(in.readColor(XmlFault::TypeError));
        return true;
      case kDayFormatProperty:
        level->setDayFormat(in.readEnum(kDayFormat));
        return true;
      case kFormat:
        level->setFormat(in.readLocalString(XmlFault::TypeError));
        return true;
      case kLabels:
        // The labels are added to the list the level already owns, so nothing has to be set on the
        // level afterwards.
        readLabels(in, *level);
        return true;
      case kLevelBackColor:
        level->setBackColor(in.readColor(XmlFault::TypeError));
        return true;
      case kLevelTextColor:
        level->setTextColor(in.readColor(XmlFault::TypeError));
        return true;
      case kShowPeriodicalLabels:
        level->setShowPeriodicalLabels(in.readBoolean(XmlFault::TypeError));
        return true;
    }
    return false;
  });
  return level;
}

}  // namespace

void writeTimeScaleXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                       xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context,
                       const core::Value& value) {
  com::ComPtr<ITimeScale> scale = value.queryObject<ITimeScale>();
  if (!scale) throw makeXmobWriteTypeError(binding, value);
  XmlObjectWriter out(binding, serializer, writer, context);
  out.writeEnum(kLocation, kPosition, scale->getLocation());
  xmob::IXmobObjectType* levelType = lookupXmlObjectType(serializer, kChartNamespace, kLevelType);
  // Levels go out in index order, and the current level written at the end is an index into this
  // sequence.
  for (uint32_t i = 0; i < scale->levelCount(); ++i)
    out.writeRecord(kLevel, levelType,
                    [&](XmlObjectWriter& level) { writeLevel(level, *scale->level(i)); });
  out.writeBoolean(kTransparent, scale->getTransparent());
  out.writeColor(kScaleBackColor, scale->getBackColor());
  out.writeColor(kScaleTextColor, scale->getTextColor());
  out.writeInteger(kCurrentLevel, scale->getCurrentLevelIndex());
}

void readTimeScaleXml(xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                      xmob::IXmobReader* reader, xmob::IXmobReadContext* context,
                      core::GenericValue& result) {
  XmlObjectReader in(binding, serializer, reader, context);
  com::ComPtr<ITimeScale> scale = in.newObject<ITimeScale>(ids::kCLSID_TimeScale);
  // Kept apart from the scale until the element is complete; their order in the document becomes
  // their index.
  std::vector<com::ComPtr<ITimeScaleItem>> levels;
  // Only remembered while reading, because it cannot be held to the number of levels before all of
  // them are known. A document without it selects level 0.
  uint32_t currentLevel = 0;
  try {
    in.readProperties([&](int32_t number) {
      switch (number) {
        case kLocation:
          scale->setLocation(in.readEnum(kPosition));
          return true;
        case kLevel:
          levels.push_back(readLevel(in));
          return true;
        case kTransparent:
          scale->setTransparent(in.readBoolean(XmlFault::TypeError));
          return true;
        case kScaleBackColor:
          scale->setBackColor(in.readColor(XmlFault::TypeError));
          return true;
        case kScaleTextColor:
          scale->setTextColor(in.readColor(XmlFault::TypeError));
          return true;
        case kCurrentLevel:
          currentLevel = unsignedOf(in.readNumber(XmlFault::TypeError));
          return true;
      }
      return false;
    });
  } catch (const xmob::XMOBException&) {
    // This handler stands before the general one so that an error already in XMOB form passes on
    // unchanged, with its own code.
    throw;
  } catch (const core::Exception& caught) {
    // Other module exceptions, such as one thrown by a setter, are wrapped here. Exceptions of
    // unrelated types pass through as they are.
    throw wrapExceptionAsXmobError(caught);
  }
  // The scale is the module's own (made through the process by its class just above).
  TimeScale& body = static_cast<TimeScale&>(*scale);
  // The count is taken before the move, since the vector can't be relied on for it afterwards.
  const uint32_t count = static_cast<uint32_t>(levels.size());
  body.adoptLevels(std::move(levels));
  // The document's index may name no level read; it is held to the last one.
  body.setCurrentLevel(body.level(count == 0 ? 0 : std::min(currentLevel, count - 1)));
  // Assigned last, so an exception during reading leaves the caller's result untouched.
  result.assign(com::queryInterface<core::IValue>(scale.get()).get());
}

}  // namespace chart
