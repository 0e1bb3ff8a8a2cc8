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

/// The tool tip a new cell has. An entry with an empty text is not it: the binary form keeps it.
bool isNoToolTip(const core::FormattedString& toolTip) {
  return !toolTip.getFormatted() && toolTip.getData().content().empty();
}

}  // namespace

ChartValueData::ChartValueData(const ChartValueData& other)
    : Value(other.Value), NumberCache(other.NumberCache), HasNumber(other.HasNumber) {
  assignRare(other.m_rare.get());
}

ChartValueData& ChartValueData::operator=(const ChartValueData& other) {
  if (this == &other) return *this;
  Value = other.Value;
  NumberCache = other.NumberCache;
  HasNumber = other.HasNumber;
  assignRare(other.m_rare.get());
  return *this;
}

ChartValueData::ChartValueData(ChartValueData&& other) noexcept
    : Value(std::move(other.Value)),
      NumberCache(other.NumberCache),
      HasNumber(other.HasNumber),
      m_rare(std::move(other.m_rare)) {
  if (m_rare) m_rare->reserved = 0;
}

ChartValueData& ChartValueData::operator=(ChartValueData&& other) noexcept {
  if (this == &other) return *this;
  Value = std::move(other.Value);
  NumberCache = other.NumberCache;
  HasNumber = other.HasNumber;
  assignRare(std::move(other.m_rare));
  return *this;
}

ChartValueData::~ChartValueData() = default;

ChartValueData::Rare& ChartValueData::rare() {
  if (!m_rare) m_rare = std::make_unique<Rare>();
  return *m_rare;
}

void ChartValueData::dropRareIfDefault() {
  if (m_rare && m_rare->reserved == 0 && m_rare->Details.isUndefined() &&
      isNoToolTip(m_rare->ToolTip) && m_rare->EditMode == 0)
    m_rare.reset();
}

void ChartValueData::assignRare(const Rare* other) {
  if (!other) {
    if (!m_rare) return;
    if (m_rare->reserved == 0) {
      m_rare.reset();
      return;
    }
    m_rare->Details.setUndefined();
    m_rare->ToolTip = core::FormattedString();
    m_rare->EditMode = 0;
    return;
  }
  Rare& mine = rare();
  mine.Details = other->Details;
  mine.ToolTip = other->ToolTip;
  mine.EditMode = other->EditMode;
  dropRareIfDefault();
}

void ChartValueData::assignRare(std::unique_ptr<Rare>&& other) {
  if (!other) {
    assignRare(static_cast<const Rare*>(nullptr));
    return;
  }
  const int64_t reserved = getReserved();
  m_rare = std::move(other);
  m_rare->reserved = reserved;
  dropRareIfDefault();
}

const core::Value& ChartValueData::getDetails() const {
  return m_rare ? m_rare->Details : core::Value::undefined();
}

void ChartValueData::setDetails(const core::Value& details) {
  if (!m_rare && details.isUndefined()) return;
  rare().Details = details;
  dropRareIfDefault();
}

const core::FormattedString& ChartValueData::getToolTip() const {
  static const core::FormattedString kNone;
  return m_rare ? m_rare->ToolTip : kNone;
}

void ChartValueData::setToolTip(const core::FormattedString& toolTip) {
  if (!m_rare && isNoToolTip(toolTip)) return;
  rare().ToolTip = toolTip;
  dropRareIfDefault();
}

void ChartValueData::setEditMode(int32_t mode) {
  if (!m_rare && mode == 0) return;
  rare().EditMode = mode;
  dropRareIfDefault();
}

void ChartValueData::setReserved(int64_t word) {
  if (!m_rare && word == 0) return;
  rare().reserved = word;
  dropRareIfDefault();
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
  if (!m_rare) return tql::WString();
  return m_rare->ToolTip.getPureString(kToolTipLanguage);
}

void ChartValueData::setToolTipText(const tql::WString& text) {
  setToolTip(core::FormattedString(core::LocalWString(kToolTipLanguage, text), false));
}

void ChartValueData::setToolTipFormattedText(const tql::WString& text) {
  setToolTip(core::FormattedString(core::LocalWString(kToolTipLanguage, text), true));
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
