// A time-scale level as scripts see it: its properties read and written by number.
#include "gantt/TimeScaleItem.h"

#include "gantt/TimeScaleScriptSupport.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/core/Exception.h"
#include "script/ValueTypeSupport.h"

namespace chart {

// After requireLevelInScale, the number picks one member, which is put into value in the form a
// script reads. An unknown number answers false and leaves value as it came. setPropVal takes the
// same numbers except kLabelsProperty, which can only be read.
bool TimeScaleItem::getPropVal(int32_t prop, core::GenericValue& value) {
  requireLevelInScale(this);
  switch (prop) {
    case kUnitProperty:
      putEnumValue(value, ids::kCLSID_TimeScaleUnitTypeManager, m_unit);
      return true;
    case kRepetitionProperty:
      value.assign(core::Numeric(m_repetition));
      return true;
    case kVisibleProperty:
      value.assign(m_isVisible);
      return true;
    case kPointLinesProperty:
      value = newLineValue(m_pointLines);
      return true;
    case kLineColorProperty:
      putColorValue(value, m_lineColor);
      return true;
    case kBackColorProperty:
      putColorValue(value, m_backColor);
      return true;
    case kTextColorProperty:
      putColorValue(value, m_textColor);
      return true;
    case kDayFormatProperty:
      putEnumValue(value, ids::kCLSID_TimeScaleDayFormatManager, m_dayFormat);
      return true;
    case kFormatProperty: {
      // The format text is kept per language, so it can be read only when a language is found.
      // Without one the read still succeeds, with Undefined.
      const std::optional<tql::WString> language = timeScaleLanguage(this);
      if (language)
        value.assign(m_format.getString(*language));
      else
        value.setUndefined();
      return true;
    }
    case kLabelsProperty:
      value.assign(com::queryInterface<core::IValue>(m_labels.get()).get());
      return true;
    case kShowPeriodicalLabelsProperty:
      value.assign(m_showPeriodicalLabels);
      return true;
    default:
      return false;
  }
}

// A write that is accepted leaves the switch by break and so reaches levelChanged; one that throws
// or answers false skips it. Equal values are not filtered out, so writing the current value
// notifies as well.
bool TimeScaleItem::setPropVal(int32_t prop, const core::GenericValue& value) {
  requireLevelInScale(this);
  switch (prop) {
    case kUnitProperty:
      m_unit = enumItemOf(value, ids::kTYPE_TimeScaleUnitType);
      break;
    case kRepetitionProperty: {
      if (!value.isNumeric()) throw core::property_type_mismatch();
      // The fraction goes before the range test, so kMaxRepetition plus 0.9 passes and is stored
      // as kMaxRepetition. Comparing as Numeric keeps an oversized number away from toInt32.
      const core::Numeric whole = value.getNumeric().truncate(0);
      if (whole < core::Numeric(kMinRepetition) || whole > core::Numeric(kMaxRepetition))
        throw core::property_value_mismatch();
      m_repetition = whole.toInt32();
      break;
    }
    case kVisibleProperty:
    case kShowPeriodicalLabelsProperty: {
      if (!value.isBoolean()) throw core::property_type_mismatch();
      (prop == kVisibleProperty ? m_isVisible : m_showPeriodicalLabels) = value.getBoolean();
      break;
    }
    case kPointLinesProperty:
      if (!lineOf(value, m_pointLines)) throw core::property_type_mismatch();
      break;
    case kLineColorProperty:
      m_lineColor = colorOf(value);
      break;
    case kBackColorProperty:
      m_backColor = colorOf(value);
      break;
    case kTextColorProperty:
      m_textColor = colorOf(value);
      break;
    case kDayFormatProperty:
      m_dayFormat = enumItemOf(value, ids::kTYPE_TimeScaleDayFormat);
      break;
    case kFormatProperty: {
      const std::optional<tql::WString> language = timeScaleLanguage(this);
      // Tested before the kind of value, so without a language even a non-string answers false and
      // does not raise a type mismatch.
      if (!language) return false;
      if (!value.isString()) throw core::property_type_mismatch();
      m_format.setString(*language, stringOf(value));
      break;
    }
    default:
      return false;
  }
  // m_owner is used without a null test of its own, so the check at the top of the method has to
  // stay ahead of it.
  m_owner->levelChanged(this);
  return true;
}

}  // namespace chart
