#include "engine/ChartValueData.h"

#include <algorithm>
#include <cmath>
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
    : NumberCache(other.NumberCache), m_limb(0), HasNumber(other.HasNumber) {
  assignValue(other);
  assignRare(other);
}

ChartValueData& ChartValueData::operator=(const ChartValueData& other) {
  if (this == &other) return *this;
  assignValue(other);
  NumberCache = other.NumberCache;
  HasNumber = other.HasNumber;
  assignRare(other);
  return *this;
}

ChartValueData::ChartValueData(ChartValueData&& other) noexcept
    : NumberCache(other.NumberCache),
      m_limb(0),
      m_scale(other.m_scale),
      m_form(other.m_form),
      m_bits(other.m_bits),
      HasNumber(other.HasNumber) {
  if (!boxed()) {
    m_limb = other.m_limb;
    return;
  }
  m_box = other.m_box;
  other.m_form = kNoValue;
  other.m_limb = 0;
  other.m_bits = 0;
  m_box->reserved = 0;
  settle();
}

ChartValueData& ChartValueData::operator=(ChartValueData&& other) noexcept {
  if (this == &other) return *this;
  NumberCache = other.NumberCache;
  HasNumber = other.HasNumber;
  if (other.boxed()) {
    takeBox(other);
    return *this;
  }
  assignValue(other);
  assignRare(other);
  return *this;
}

ChartValueData::~ChartValueData() {
  if (boxed()) delete m_box;
}

core::Numeric ChartValueData::inPlaceNumber() const {
  return m_limb == 0 ? core::Numeric()
                     : core::Numeric::fromLimb((m_bits & kNegative) != 0, m_limb, m_scale);
}

bool ChartValueData::holdInPlace(const core::Value& value) {
  if (value.isUndefined()) {
    m_form = kNoValue;
    m_limb = 0;
    m_scale = 0;
    m_bits &= static_cast<uint8_t>(~kNegative);
    return true;
  }
  const core::Numeric* number = value.numericOrNull();
  uint64_t magnitude = 0;
  if (!number || !number->magnitudeInOneLimb(magnitude)) return false;
  m_form = kNumber;
  m_limb = magnitude;
  m_scale = number->scale();
  m_bits = static_cast<uint8_t>((m_bits & ~kNegative) | (number->isNegative() ? kNegative : 0));
  return true;
}

core::Value ChartValueData::getValue() const {
  switch (m_form) {
    case kNumber:
      return core::Value(inPlaceNumber());
    case kBoxed:
      return m_box->Value;
    case kNoValue:
      break;
  }
  return core::Value();
}

bool ChartValueData::valueIsNumeric() const {
  return m_form == kNumber || (boxed() && m_box->Value.isNumeric());
}

ChartValueData::Box& ChartValueData::box() {
  if (!boxed()) {
    auto made = std::make_unique<Box>();
    made->Value = getValue();
    if ((m_bits & kEmptyToolTip) != 0) made->ToolTip = emptyEntryToolTip();
    m_bits = 0;
    m_box = made.release();
    m_form = kBoxed;
  }
  return *m_box;
}

void ChartValueData::settle() {
  if (!boxed()) return;
  Box* held = m_box;
  if (held->reserved != 0 || !held->Details.isUndefined() || held->EditMode != 0) return;
  const ToolTipShape shape = shapeOf(held->ToolTip);
  if (shape == ToolTipShape::Other) return;
  m_bits = 0;
  if (!holdInPlace(held->Value)) {
    m_box = held;
    m_form = kBoxed;
    return;
  }
  if (shape == ToolTipShape::EmptyEntry) m_bits |= kEmptyToolTip;
  delete held;
}

template <class V>
void ChartValueData::storeValue(V&& value) {
  if (boxed()) {
    m_box->Value = std::forward<V>(value);
    settle();
    return;
  }
  if (holdInPlace(value)) return;
  box().Value = std::forward<V>(value);
}

void ChartValueData::assignValue(const ChartValueData& other) {
  if (other.boxed()) {
    storeValue(other.m_box->Value);
    return;
  }
  if (boxed()) {
    storeValue(other.getValue());
    return;
  }
  m_form = other.m_form;
  m_limb = other.m_limb;
  m_scale = other.m_scale;
  m_bits = static_cast<uint8_t>((m_bits & ~kNegative) | (other.m_bits & kNegative));
}

void ChartValueData::assignRare(const ChartValueData& other) {
  const bool otherHasRare =
      other.boxed() && (!other.m_box->Details.isUndefined() || other.m_box->EditMode != 0 ||
                        shapeOf(other.m_box->ToolTip) == ToolTipShape::Other);
  if (!otherHasRare) {
    const core::FormattedString& tip = other.getToolTip();
    if (!boxed()) {
      m_bits = static_cast<uint8_t>((m_bits & ~kEmptyToolTip) |
                                    (shapeOf(tip) == ToolTipShape::EmptyEntry ? kEmptyToolTip : 0));
      return;
    }
    // The reserved word stays with its cell.
    m_box->Details.setUndefined();
    m_box->ToolTip = tip;
    m_box->EditMode = 0;
    settle();
    return;
  }
  Box& mine = box();
  mine.Details = other.m_box->Details;
  mine.ToolTip = other.m_box->ToolTip;
  mine.EditMode = other.m_box->EditMode;
  settle();
}

void ChartValueData::takeBox(ChartValueData& other) {
  const int64_t reserved = getReserved();
  if (boxed()) delete m_box;
  m_box = other.m_box;
  m_form = kBoxed;
  m_bits = 0;
  other.m_form = kNoValue;
  other.m_limb = 0;
  other.m_bits = 0;
  m_box->reserved = reserved;
  settle();
}

void ChartValueData::setValueOf(const ChartValueData& other) {
  if (this == &other) return;
  assignValue(other);
  NumberCache = other.NumberCache;
  HasNumber = other.HasNumber;
}

const core::Value& ChartValueData::getDetails() const {
  return boxed() ? m_box->Details : core::Value::undefined();
}

void ChartValueData::setDetails(const core::Value& details) {
  if (!boxed() && details.isUndefined()) return;
  box().Details = details;
  settle();
}

const core::FormattedString& ChartValueData::getToolTip() const {
  if (boxed()) return m_box->ToolTip;
  return (m_bits & kEmptyToolTip) != 0 ? emptyEntryToolTip() : noToolTip();
}

void ChartValueData::setToolTip(const core::FormattedString& toolTip) {
  if (!boxed()) {
    const ToolTipShape shape = shapeOf(toolTip);
    if (shape != ToolTipShape::Other) {
      m_bits = static_cast<uint8_t>((m_bits & ~kEmptyToolTip) |
                                    (shape == ToolTipShape::EmptyEntry ? kEmptyToolTip : 0));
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
  storeValue(value);
  NumberCache = number;
  HasNumber = hasNumber;
}

void ChartValueData::setValue(core::Value&& value) {
  double number = 0.0;
  const bool hasNumber = numberOf(value, number);
  storeValue(std::move(value));
  NumberCache = number;
  HasNumber = hasNumber;
}

void ChartValueData::refreshNumber() {
  // A paint calls this for the cells of whole series; converting every stored decimal each time
  // would cost more than the cache saves. Objects are boxed.
  if (!boxed() || !m_box->Value.isObject()) return;
  double number = 0.0;
  const bool hasNumber = numberOf(m_box->Value, number);
  NumberCache = number;
  HasNumber = hasNumber;
}

tql::WString ChartValueData::getToolTipText() const {
  if (!boxed()) return tql::WString();
  return m_box->ToolTip.getPureString(kToolTipLanguage);
}

void ChartValueData::setToolTipText(const tql::WString& text) {
  // A fill sets an empty tip on every cell; it needs no record.
  if (!boxed() && text.empty()) {
    m_bits |= kEmptyToolTip;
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
  uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(hundredths >> (8 * i));
  const core::Numeric r = core::Numeric::fromParts(false, bytes, sizeof bytes, 2);
  storeValue(core::Value(r));
  NumberCache = static_cast<double>(hundredths) / 100.0;
  HasNumber = true;
}

}  // namespace chart
