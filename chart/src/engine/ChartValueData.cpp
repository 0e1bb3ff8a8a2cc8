#include "engine/ChartValueData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/SampleRandom.h"
#include "platform/core/LocalWString.h"

#include <utility>

namespace chart {

namespace {

constexpr char16_t kToolTipLanguage[] = u"#";

/// The number a cell value stands for, when it stands for one.
bool numberOf(const core::Value& value, double& number) {
  number = 0.0;
  if (!value.isNumeric() && !value.isObject()) return false;
  try {
    number = value.getNumeric().toDouble();
    // A number beyond the double range (a cell takes any number) is painted as the largest
    // double of its sign: the painters compute with this double, and infinity is no place.
    if (std::isinf(number)) number = std::copysign(std::numeric_limits<double>::max(), number);
    return true;
  } catch (const core::Exception&) {
    // An object that does not answer as a number is a value like any other non-number.
    number = 0.0;
    return false;
  }
}

}  // namespace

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
  const bool hasNumber = numberOf(value, number);
  Value = value;
  NumberCache = number;
  HasNumber = hasNumber;
}

void ChartValueData::refreshNumber() {
  // A paint calls this for the cells of whole series; converting every stored decimal each time
  // would cost more than the cache saves.
  if (!Value.isObject()) return;
  double number = 0.0;
  const bool hasNumber = numberOf(Value, number);
  NumberCache = number;
  HasNumber = hasNumber;
}

tql::WString ChartValueData::getToolTipText() const {
  return ToolTip.getPureString(kToolTipLanguage);
}

void ChartValueData::setToolTipText(const tql::WString& text) {
  ToolTip = core::FormattedString(core::LocalWString(kToolTipLanguage, text), false);
}

void ChartValueData::setToolTipFormattedText(const tql::WString& text) {
  ToolTip = core::FormattedString(core::LocalWString(kToolTipLanguage, text), true);
}

void ChartValueData::setSampleValue(SampleRandom& random) {
  // next() * 20 / kMax rounded half away from zero to hundredths, in integers: every chart
  // makes thousands of these, and no quotient of these operands lies on a half.
  const auto drawn =
      static_cast<uint64_t>(std::clamp<int32_t>(random.next(), 0, SampleRandom::kMax));
  constexpr uint64_t kMax = static_cast<uint64_t>(SampleRandom::kMax);
  const uint64_t hundredths = (drawn * 2000 * 2 + kMax) / (2 * kMax);
  uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(hundredths >> (8 * i));
  const core::Numeric r = core::Numeric::fromParts(false, bytes, sizeof bytes, 2);
  Value = core::Value(r);
  NumberCache = static_cast<double>(hundredths) / 100.0;
  HasNumber = true;
}

}  // namespace chart
