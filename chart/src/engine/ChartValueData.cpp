#include "engine/ChartValueData.h"

#include "engine/SampleRandom.h"
#include "platform/core/LocalWString.h"

#include <utility>

namespace chart {

namespace {
constexpr char16_t kToolTipLanguage[] = u"#";
}

ChartValueData::ChartValueData(const ChartValueData& other)
    : Value(other.Value),
      NumberCache(other.NumberCache),
      HasNumber(other.HasNumber),
      Details(other.Details),
      ToolTip(other.ToolTip),
      EditMode(other.EditMode) {}

ChartValueData& ChartValueData::operator=(const ChartValueData& other) {
  Value = other.Value;
  NumberCache = other.NumberCache;
  HasNumber = other.HasNumber;
  Details = other.Details;
  ToolTip = other.ToolTip;
  EditMode = other.EditMode;
  return *this;
}

ChartValueData::ChartValueData(ChartValueData&& other) noexcept
    : Value(std::move(other.Value)),
      NumberCache(other.NumberCache),
      HasNumber(other.HasNumber),
      Details(std::move(other.Details)),
      ToolTip(std::move(other.ToolTip)),
      EditMode(other.EditMode) {}

ChartValueData& ChartValueData::operator=(ChartValueData&& other) noexcept {
  Value = std::move(other.Value);
  NumberCache = other.NumberCache;
  HasNumber = other.HasNumber;
  Details = std::move(other.Details);
  ToolTip = std::move(other.ToolTip);
  EditMode = other.EditMode;
  return *this;
}

void ChartValueData::setValue(const core::Value& value) {
  double number = 0.0;
  bool hasNumber = false;
  if (value.isNumeric() || value.isObject()) {
    try {
      number = value.getNumeric().toDouble();
      hasNumber = true;
    } catch (const core::Exception&) {
      // An object that does not answer as a number is a value like any other non-number.
    }
  }
  Value = value;
  NumberCache = number;
  HasNumber = hasNumber;
}

tql::WString ChartValueData::getToolTipText() const { return ToolTip.getPureString(kToolTipLanguage); }

void ChartValueData::setToolTipText(const tql::WString& text) {
  ToolTip = core::FormattedString(core::LocalWString(kToolTipLanguage, text), false);
}

void ChartValueData::setToolTipFormattedText(const tql::WString& text) {
  ToolTip = core::FormattedString(core::LocalWString(kToolTipLanguage, text), true);
}

void ChartValueData::setSampleValue(SampleRandom& random) {
  core::Numeric r = (core::Numeric(random.next()) * core::Numeric(20) / core::Numeric(SampleRandom::kMax)).round(2);
  Value = core::Value(r);
  NumberCache = r.toDouble();
  HasNumber = true;
}

}  // namespace chart
