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
    : Value(other.Value), NumberCache(other.NumberCache), HasNumber(other.HasNumber) {
  assignRare(other);
}

ChartValueData& ChartValueData::operator=(const ChartValueData& other) {
  if (this == &other) return *this;
  Value = other.Value;
  NumberCache = other.NumberCache;
  HasNumber = other.HasNumber;
  assignRare(other);
  return *this;
}

ChartValueData::ChartValueData(ChartValueData&& other) noexcept
    : Value(std::move(other.Value)),
      NumberCache(other.NumberCache),
      HasNumber(other.HasNumber),
      m_emptyToolTip(other.m_emptyToolTip),
      m_rare(std::move(other.m_rare)) {
  if (m_rare) {
    m_rare->reserved = 0;
    compactRare();
  }
}

ChartValueData& ChartValueData::operator=(ChartValueData&& other) noexcept {
  if (this == &other) return *this;
  Value = std::move(other.Value);
  NumberCache = other.NumberCache;
  HasNumber = other.HasNumber;
  if (!other.m_rare) {
    assignRare(other);
    return *this;
  }
  const int64_t reserved = getReserved();
  m_rare = std::move(other.m_rare);
  m_rare->reserved = reserved;
  m_emptyToolTip = false;
  compactRare();
  return *this;
}

ChartValueData::~ChartValueData() = default;

ChartValueData::Rare& ChartValueData::rare() {
  if (!m_rare) {
    m_rare = std::make_unique<Rare>();
    if (m_emptyToolTip) m_rare->ToolTip = emptyEntryToolTip();
    m_emptyToolTip = false;
  }
  return *m_rare;
}

void ChartValueData::compactRare() {
  if (!m_rare || m_rare->reserved != 0 || !m_rare->Details.isUndefined() || m_rare->EditMode != 0)
    return;
  const ToolTipShape shape = shapeOf(m_rare->ToolTip);
  if (shape == ToolTipShape::Other) return;
  m_emptyToolTip = shape == ToolTipShape::EmptyEntry;
  m_rare.reset();
}

void ChartValueData::assignRare(const ChartValueData& other) {
  if (!other.m_rare) {
    if (!m_rare) {
      m_emptyToolTip = other.m_emptyToolTip;
      return;
    }
    // The reserved word stays with its cell.
    m_rare->Details.setUndefined();
    m_rare->ToolTip = other.m_emptyToolTip ? emptyEntryToolTip() : noToolTip();
    m_rare->EditMode = 0;
    compactRare();
    return;
  }
  Rare& mine = rare();
  mine.Details = other.m_rare->Details;
  mine.ToolTip = other.m_rare->ToolTip;
  mine.EditMode = other.m_rare->EditMode;
  compactRare();
}

const core::Value& ChartValueData::getDetails() const {
  return m_rare ? m_rare->Details : core::Value::undefined();
}

void ChartValueData::setDetails(const core::Value& details) {
  if (!m_rare && details.isUndefined()) return;
  rare().Details = details;
  compactRare();
}

const core::FormattedString& ChartValueData::getToolTip() const {
  if (m_rare) return m_rare->ToolTip;
  return m_emptyToolTip ? emptyEntryToolTip() : noToolTip();
}

void ChartValueData::setToolTip(const core::FormattedString& toolTip) {
  if (!m_rare) {
    const ToolTipShape shape = shapeOf(toolTip);
    if (shape != ToolTipShape::Other) {
      m_emptyToolTip = shape == ToolTipShape::EmptyEntry;
      return;
    }
  }
  rare().ToolTip = toolTip;
  compactRare();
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
  if (!m_rare && mode == 0) return;
  rare().EditMode = mode;
  compactRare();
}

void ChartValueData::setReserved(int64_t word) {
  if (!m_rare && word == 0) return;
  rare().reserved = word;
  compactRare();
}

void ChartValueData::setValue(const core::Value& value) {
  double number = 0.0;
  const bool hasNumber = numberOf(value, number);
  Value = value;
  NumberCache = number;
  HasNumber = hasNumber;
}

void ChartValueData::setValue(core::Value&& value) {
  double number = 0.0;
  const bool hasNumber = numberOf(value, number);
  Value = std::move(value);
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
  // A fill sets an empty tip on every cell; it needs no record.
  if (!m_rare && text.empty()) {
    m_emptyToolTip = true;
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
  Value = core::Value(r);
  NumberCache = static_cast<double>(hundredths) / 100.0;
  HasNumber = true;
}

}  // namespace chart
