#include "engine/ChartValueData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/SampleRandom.h"
#include "platform/core/ListStream.h"
#include "platform/core/LocalWString.h"

#include <utility>

namespace chart {

namespace {

constexpr char16_t kToolTipLanguage[] = u"#";

/// A number beyond the double range (a cell takes any number) is painted as the largest double of
/// its sign: the painters compute with this double, and infinity is no place.
double finiteNumber(double number) {
  return std::isinf(number) ? std::copysign(std::numeric_limits<double>::max(), number) : number;
}

/// The number a cell value stands for, when it stands for one.
bool numberOf(const core::Value& value, double& number) {
  number = 0.0;
  if (const core::Numeric* numeric = value.numericOrNull()) {
    number = finiteNumber(numeric->toDouble());
    return true;
  }
  if (!value.isObject()) return false;
  try {
    number = finiteNumber(value.getNumeric().toDouble());
    return true;
  } catch (const core::Exception&) {
    // An object that does not answer as a number is a value like any other non-number.
    number = 0.0;
    return false;
  }
}

/// How a tool tip stands: absent (a new cell's), a plain entry with an empty text under the
/// cell's key (what a fill with an empty tip text leaves), or anything else. The first two differ
/// in the binary form, so both are kept, and neither needs a record.
enum class ToolTipShape { None, EmptyEntry, Other };

ToolTipShape shapeOf(const core::FormattedString& toolTip) {
  if (toolTip.getFormatted()) return ToolTipShape::Other;
  const std::vector<core::LocalWStringItem>& items = toolTip.getData().content();
  if (items.empty()) return ToolTipShape::None;
  if (items.size() == 1 && items[0].text.empty() && items[0].code.view() == kToolTipLanguage)
    return ToolTipShape::EmptyEntry;
  return ToolTipShape::Other;
}

const core::FormattedString& noToolTip() {
  static const core::FormattedString none;
  return none;
}

const core::FormattedString& emptyEntryToolTip() {
  static const core::FormattedString empty(core::LocalWString(kToolTipLanguage, tql::WString()),
                                           false);
  return empty;
}

/// The items a tool tip is written as.
std::vector<uint8_t> itemsOf(const core::FormattedString& toolTip) {
  core::ListOutStream out;
  toolTip.serialize(out);
  return out.takeBytes();
}

/// The lists a tool tip's items open: its own and its text's.
constexpr int kToolTipListDepth = 2;

}  // namespace

ChartValueData::ChartValueData(const ChartValueData& other)
    : NumberCache(other.NumberCache), m_word(0) {
  // A cell without a box is its two words.
  if (!other.boxed()) {
    m_word = other.m_word;
    return;
  }
  assignValue(other);
  setBoxedHasNumber(other.hasNumber());
  assignRare(other);
}

ChartValueData& ChartValueData::operator=(const ChartValueData& other) {
  if (this == &other) return *this;
  NumberCache = other.NumberCache;
  if (!boxed() && !other.boxed()) {
    m_word = other.m_word;
    return *this;
  }
  const bool hasNumber = other.hasNumber();
  setBoxedHasNumber(hasNumber);
  assignValue(other);
  setBoxedHasNumber(hasNumber);
  assignRare(other);
  return *this;
}

ChartValueData::ChartValueData(ChartValueData&& other) noexcept
    : NumberCache(other.NumberCache), m_word(other.m_word) {
  if (!boxed()) return;
  other.m_word = 0;
  heldBox()->reserved = 0;
  settle();
}

ChartValueData& ChartValueData::operator=(ChartValueData&& other) noexcept {
  if (this == &other) return *this;
  NumberCache = other.NumberCache;
  // As in the copy: two cells without a box are their two words (inserting a point moves every
  // cell after it this way).
  if (!boxed() && !other.boxed()) {
    m_word = other.m_word;
    return *this;
  }
  if (other.boxed()) {
    takeBox(other);
    return *this;
  }
  const bool hasNumber = other.hasNumber();
  setBoxedHasNumber(hasNumber);
  assignValue(other);
  setBoxedHasNumber(hasNumber);
  assignRare(other);
  return *this;
}

ChartValueData::~ChartValueData() {
  if (boxed()) delete heldBox();
}

namespace {

/// Powers of ten from 10^-kPowerBias on, as the nearest doubles.
constexpr int kPowerBias = 22;
constexpr double kPowersOfTen[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,
                                   1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                                   1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,
                                   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
                                   1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
constexpr uint64_t kLimbPowers[] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull};
/// No scale: the number cannot stand in place.
constexpr int32_t kNoScale = INT32_MIN;

/// The scale of a number of magnitude limb (not 0, below 2^60) whose double is number: its digits less one
/// less the decimal exponent of the double. The number stands in place only where this is its
/// scale, which holding checks, so it need not be right for every number, only the same each
/// time.
int32_t scaleInPlace(uint64_t limb, double number) {
  const double a = std::fabs(number);
  uint64_t bits = 0;
  std::memcpy(&bits, &a, sizeof bits);
  const int32_t binary = static_cast<int32_t>(bits >> 52) - 1023;
  // floor(binary * log10(2)), then one up where the power above is reached.
  int32_t exponent = (binary * 78913) >> 18;
  if (exponent < -kPowerBias || exponent >= kPowerBias) return kNoScale;
  if (a >= kPowersOfTen[exponent + 1 + kPowerBias]) ++exponent;
  // The digits of limb (below 2^60): floor(bits * log10(2)), then one up where the power is
  // reached.
  const int32_t bitsUsed = 64 - std::countl_zero(limb);
  int32_t digits = (bitsUsed * 1233) >> 12;
  if (limb >= kLimbPowers[static_cast<std::size_t>(digits)]) ++digits;
  return digits - 1 - exponent;
}

/// The largest magnitude a cell holds in place.
constexpr uint64_t kMaxLimbInPlace = (uint64_t{1} << (64 - 4)) - 1;

}  // namespace

core::Numeric ChartValueData::inPlaceNumber() const {
  const uint64_t limb = m_word >> kLimbShift;
  return limb == 0 ? core::Numeric()
                   : core::Numeric::fromLimb((m_word & kNegative) != 0, limb,
                                             scaleInPlace(limb, NumberCache));
}

bool ChartValueData::holdInPlace(const core::Value& value) {
  if (value.isUndefined()) {
    m_word &= kEmptyToolTip;
    return true;
  }
  const core::Numeric* number = value.numericOrNull();
  uint64_t magnitude = 0;
  if (!number || !number->magnitudeInOneLimb(magnitude)) return false;
  return holdNumberInPlace(number->isNegative(), magnitude, number->scale());
}

bool ChartValueData::holdNumberInPlace(bool negative, uint64_t magnitude, int32_t scale) {
  if (magnitude > kMaxLimbInPlace) return false;
  if (magnitude != 0 && scaleInPlace(magnitude, NumberCache) != scale) return false;
  m_word =
      (magnitude << kLimbShift) | (m_word & kEmptyToolTip) | (negative ? kNegative : 0) | kNumber;
  return true;
}

core::Value ChartValueData::getValue() const {
  switch (form()) {
    case kNumber:
      return core::Value(inPlaceNumber());
    case kBoxed:
      return heldBox()->Value;
    case kNoValue:
      break;
  }
  return core::Value();
}

bool ChartValueData::valueIsNumeric() const {
  return form() == kNumber || (boxed() && heldBox()->Value.isNumeric());
}

ChartValueData::Box& ChartValueData::box() {
  if (!boxed()) {
    auto made = std::make_unique<Box>();
    made->Value = getValue();
    made->HasNumber = form() == kNumber;
    if ((m_word & kEmptyToolTip) != 0) made->ToolTip = emptyEntryToolTip();
    setBox(made.release());
  }
  return *heldBox();
}

void ChartValueData::settle() {
  if (!boxed()) return;
  Box* held = heldBox();
  if (held->reserved != 0 || !held->Details.isUndefined() || held->EditMode != 0) return;
  const ToolTipShape shape = shapeOf(held->ToolTip);
  if (shape == ToolTipShape::Other) return;
  // A value that is not a number stands in place only without one, and an object's is boxed.
  m_word = 0;
  if (!holdInPlace(held->Value) || held->HasNumber != (form() == kNumber)) {
    setBox(held);
    return;
  }
  if (shape == ToolTipShape::EmptyEntry) m_word |= kEmptyToolTip;
  delete held;
}

template <class V>
void ChartValueData::storeValue(V&& value) {
  if (boxed()) {
    heldBox()->Value = std::forward<V>(value);
    settle();
    return;
  }
  if (holdInPlace(value)) return;
  // The number in place is read with the old NumberCache, which is gone: the box starts empty.
  m_word &= kEmptyToolTip;
  box().Value = std::forward<V>(value);
}

void ChartValueData::assignValue(const ChartValueData& other) {
  if (other.boxed()) {
    storeValue(other.heldBox()->Value);
    return;
  }
  if (boxed()) {
    storeValue(other.getValue());
    return;
  }
  m_word = (m_word & kEmptyToolTip) | (other.m_word & ~kEmptyToolTip);
}

void ChartValueData::assignRare(const ChartValueData& other) {
  const bool otherHasRare =
      other.boxed() && (!other.heldBox()->Details.isUndefined() || other.heldBox()->EditMode != 0 ||
                        shapeOf(other.heldBox()->ToolTip) == ToolTipShape::Other);
  if (!otherHasRare) {
    const core::FormattedString& tip = other.getToolTip();
    if (!boxed()) {
      m_word = (m_word & ~kEmptyToolTip) |
               (shapeOf(tip) == ToolTipShape::EmptyEntry ? kEmptyToolTip : 0);
      return;
    }
    // The reserved word stays with its cell.
    heldBox()->Details.setUndefined();
    heldBox()->ToolTip = tip;
    heldBox()->EditMode = 0;
    settle();
    return;
  }
  Box& mine = box();
  mine.Details = other.heldBox()->Details;
  mine.ToolTip = other.heldBox()->ToolTip;
  mine.EditMode = other.heldBox()->EditMode;
  settle();
}

void ChartValueData::takeBox(ChartValueData& other) {
  const int64_t reserved = getReserved();
  if (boxed()) delete heldBox();
  m_word = other.m_word;
  other.m_word = 0;
  heldBox()->reserved = reserved;
  settle();
}

void ChartValueData::setValueOf(const ChartValueData& other) {
  if (this == &other) return;
  NumberCache = other.NumberCache;
  if (!boxed() && !other.boxed()) {
    m_word = (m_word & kEmptyToolTip) | (other.m_word & ~kEmptyToolTip);
    return;
  }
  const bool hasNumber = other.hasNumber();
  setBoxedHasNumber(hasNumber);
  assignValue(other);
  setBoxedHasNumber(hasNumber);
}

const core::Value& ChartValueData::getDetails() const {
  return boxed() ? heldBox()->Details : core::Value::undefined();
}

void ChartValueData::setDetails(const core::Value& details) {
  if (!boxed() && details.isUndefined()) return;
  box().Details = details;
  settle();
}

const core::FormattedString& ChartValueData::getToolTip() const {
  if (boxed()) return heldBox()->ToolTip;
  return (m_word & kEmptyToolTip) != 0 ? emptyEntryToolTip() : noToolTip();
}

void ChartValueData::setToolTip(const core::FormattedString& toolTip) {
  if (!boxed()) {
    const ToolTipShape shape = shapeOf(toolTip);
    if (shape != ToolTipShape::Other) {
      m_word = (m_word & ~kEmptyToolTip) | (shape == ToolTipShape::EmptyEntry ? kEmptyToolTip : 0);
      return;
    }
  }
  box().ToolTip = toolTip;
  settle();
}

void ChartValueData::readToolTip(core::ListInStream& in, core::FormattedString& scratch) {
  // The two tips a cell keeps without a record are written one way each: taken as bytes, they
  // build no text only to find it is one of them.
  static const std::vector<uint8_t> emptyEntry = itemsOf(emptyEntryToolTip());
  static const std::vector<uint8_t> none = itemsOf(noToolTip());
  if (in.takeIfNext(emptyEntry, kToolTipListDepth)) {
    setToolTip(emptyEntryToolTip());
    return;
  }
  if (in.takeIfNext(none, kToolTipListDepth)) {
    setToolTip(noToolTip());
    return;
  }
  scratch.deserialize(in);
  setToolTip(scratch);
}

void ChartValueData::setEditMode(int32_t mode) {
  if (!boxed() && mode == 0) return;
  box().EditMode = mode;
  settle();
}

void ChartValueData::setReserved(int64_t word) {
  if (!boxed() && word == 0) return;
  box().reserved = word;
  settle();
}

void ChartValueData::setValue(const core::Value& value) {
  double number = 0.0;
  const bool hasNumber = numberOf(value, number);
  NumberCache = number;
  setBoxedHasNumber(hasNumber);
  storeValue(value);
  setBoxedHasNumber(hasNumber);
}

void ChartValueData::setValue(core::Value&& value) {
  double number = 0.0;
  const bool hasNumber = numberOf(value, number);
  NumberCache = number;
  setBoxedHasNumber(hasNumber);
  storeValue(std::move(value));
  setBoxedHasNumber(hasNumber);
}

void ChartValueData::refreshNumber() {
  // A paint calls this for the cells of whole series; converting every stored decimal each time
  // would cost more than the cache saves. Objects are boxed.
  if (!boxed() || !heldBox()->Value.isObject()) return;
  double number = 0.0;
  const bool hasNumber = numberOf(heldBox()->Value, number);
  NumberCache = number;
  heldBox()->HasNumber = hasNumber;
}

tql::WString ChartValueData::getToolTipText() const {
  if (!boxed()) return tql::WString();
  return heldBox()->ToolTip.getPureString(kToolTipLanguage);
}

void ChartValueData::setToolTipText(const tql::WString& text) {
  // A fill sets an empty tip on every cell; it needs no record.
  if (!boxed() && text.empty()) {
    m_word |= kEmptyToolTip;
    return;
  }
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
  NumberCache = static_cast<double>(hundredths) / 100.0;
  if (!boxed()) {
    // The normalized digits straight into the cell, as storing the decimal would put them.
    uint64_t magnitude = hundredths;
    int32_t scale = 2;
    while (magnitude != 0 && magnitude % 10 == 0) {
      magnitude /= 10;
      --scale;
    }
    if (holdNumberInPlace(false, magnitude, magnitude == 0 ? 0 : scale)) return;
  }
  const core::Numeric r = core::Numeric::fromLimb(false, hundredths, 2);
  setBoxedHasNumber(true);
  storeValue(core::Value(r));
  setBoxedHasNumber(true);
}

}  // namespace chart
