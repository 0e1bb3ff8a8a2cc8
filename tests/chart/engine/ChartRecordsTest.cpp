// The series, point and value-cell records and the record list with its identifier lookup.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/ChartValueData.h"
#include "engine/PointData.h"
#include "engine/RecordList.h"
#include "engine/SampleRandom.h"
#include "engine/SeriesData.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/Date.h"
#include "platform/core/ListStream.h"
#include "platform/tql/Utf.h"

namespace chart {
namespace {

// Converts to a narrow std::string, so that expectations compare with plain literals and a failure
// prints readable text.
std::string utf8(const tql::WString& text) { return tql::toUtf8(text.view()); }

// The target starts with one cell holding 7 and the source with three cells. After the assignment
// one cell with 7 must remain, which shows that the cells were neither replaced nor resized while
// Id, Marker and Text were taken over.
TEST(SeriesDataTest, AssignmentCopiesTheAttributesOnly) {
  SeriesData source;
  source.Id = 42;
  source.Marker = 2;
  source.Text = core::LocalWString(u"en", tql::WString(u"North"));
  source.Values.resize(3);

  SeriesData target;
  target.Values.resize(1);
  target.Values[0].setValue(core::Value(core::Numeric(7)));
  target = source;
  EXPECT_EQ(target.Id, 42);
  EXPECT_EQ(target.Marker, 2);
  EXPECT_EQ(utf8(target.getText(u"en")), "North");
  ASSERT_EQ(target.Values.size(), 1u) << "the target keeps its value cells";
  EXPECT_EQ(target.Values[0].NumberCache, 7.0);

  // Copy construction follows the same rule as assignment, so the new record starts with no cells
  // at all. Code that needs the cells as well has to call copyWholeFrom, which brings over all
  // three.
  SeriesData copy(source);
  EXPECT_TRUE(copy.Values.empty()) << "a copy is the attributes of the source";
  copy.copyWholeFrom(source);
  EXPECT_EQ(copy.Values.size(), 3u);
}

// A new series and a new point differ in colour: the series starts at the explicit colour value 0,
// the point at an automatic colour. The point's marker is checked against a literal, which pins
// the number itself and not only a constant's name.
TEST(SeriesDataTest, DefaultsOfNewRecords) {
  SeriesData series;
  EXPECT_EQ(series.Color, core::Color(0u));
  EXPECT_EQ(series.Marker, kMarkerAuto);
  EXPECT_TRUE(series.ShowAutoMarker);
  PointData point;
  EXPECT_TRUE(point.getColor().isAutomatic());
  EXPECT_EQ(point.getMarker(), 4);
}

// Series and points must resolve a title in the same way. A stored text comes first, even when it
// exists only in a language other than the one asked for: the Russian text is returned for "en".
// Only without a text is the value formatted, so 12 reads as "12", and with neither the result is
// an empty string.
TEST(SeriesDataTest, TitlesFallBackToTheValue) {
  struct Case {
    const char* name;
    core::LocalWString text;
    core::Value value;
    const char* expected;
  };
  const Case cases[] = {
      {"value 12", core::LocalWString(), core::Value(core::Numeric(12)), "12"},
      {"title wins", core::LocalWString(u"en", tql::WString(u"East")),
       core::Value(core::Numeric(12)), "East"},
      {"no title, no value", core::LocalWString(), core::Value(), ""},
      {"title in another language", core::LocalWString(u"ru", tql::WString(u"Восток")),
       core::Value(), "Восток"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeriesData series;
    // Text and Value are plain members of a series, while a point takes its value through a
    // setter; the expected title is the same for both.
    series.Text = c.text;
    series.Value = c.value;
    EXPECT_EQ(utf8(series.getText(u"en")), c.expected);
    PointData point;
    point.Text = c.text;
    point.setValue(c.value);
    EXPECT_EQ(utf8(point.getText(u"en")), c.expected);
  }
}

TEST(ChartValueDataTest, SetValueKeepsTheNumberCache) {
  struct Case {
    const char* name;
    core::Value value;
    bool hasNumber;
    double number;
  };
  const Case cases[] = {
      {"number", core::Value(core::Numeric::fromString(std::string_view("2.5"))), true, 2.5},
      {"string", core::Value(u"text"), false, 0.0},
      {"empty", core::Value(), false, 0.0},
      {"date", core::Value(core::Date()), false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartValueData cell;
    // Storing 9 first leaves a number in the cache, so a text, an empty value or a date set
    // afterwards has to clear it to 0.0. With a new cell the 0.0 would prove nothing.
    cell.setValue(core::Value(core::Numeric(9)));
    cell.setValue(c.value);
    EXPECT_EQ(cell.hasNumber(), c.hasNumber);
    EXPECT_EQ(cell.NumberCache, c.number);
    EXPECT_EQ(cell.getValue(), c.value);
  }
}

// The two setters treat markup differently. The formatted one drops the tag and reads the doubled
// "<<" as a single "<", giving "bold<"; the plain one keeps "<b>" as ordinary characters.
TEST(ChartValueDataTest, ToolTipsAndAssignment) {
  ChartValueData cell;
  cell.setReserved(5);
  cell.setToolTipFormattedText(tql::WString(u"<b>bold<<"));
  EXPECT_EQ(utf8(cell.getToolTipText()), "bold<");
  cell.setToolTipText(tql::WString(u"<b>plain"));
  EXPECT_EQ(utf8(cell.getToolTipText()), "<b>plain");
  cell.setEditMode(2);

  ChartValueData other;
  other = cell;
  EXPECT_EQ(other.getReserved(), 0) << "the reserved word is never copied";
  EXPECT_EQ(other.getEditMode(), 2);
  EXPECT_EQ(other.getToolTip(), cell.getToolTip());
}

/// The stream form of a tool tip: an entry with an empty text is not the absent tool tip.
std::vector<uint8_t> toolTipBytes(const ChartValueData& cell) {
  core::ListOutStream out;
  cell.getToolTip().serialize(out);
  return out.takeBytes();
}

// Each case sets one rarely used field on a cell that holds 3, then sends the cell through copy
// construction, copy assignment, move construction and move assignment. The fields that the case
// leaves alone are compared too, so leftovers of a target show up as well as losses.
TEST(ChartValueDataTest, RarelySetFieldsTravelWithEveryCopyAndMove) {
  struct Case {
    const char* name;
    std::function<void(ChartValueData&)> set;
  };
  const Case cases[] = {
      {"details", [](ChartValueData& c) { c.setDetails(core::Value(u"d")); }},
      {"empty tool tip entry", [](ChartValueData& c) { c.setToolTipText(tql::WString()); }},
      {"formatted tool tip", [](ChartValueData& c) { c.setToolTipFormattedText(u"<b>x"); }},
      {"edit mode", [](ChartValueData& c) { c.setEditMode(1); }},
  };
  const ChartValueData plain;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChartValueData cell;
    cell.setValue(core::Value(3));
    c.set(cell);
    // Captures by reference and reads the cell at the time of the call, so it may only be used
    // before the cell's fields are set back to their defaults further down.
    auto expectLikeCell = [&](const ChartValueData& other) {
      EXPECT_EQ(other.getValue(), cell.getValue());
      EXPECT_EQ(other.getDetails(), cell.getDetails());
      EXPECT_EQ(toolTipBytes(other), toolTipBytes(cell));
      EXPECT_EQ(other.getEditMode(), cell.getEditMode());
    };
    ChartValueData copied(cell);
    expectLikeCell(copied);
    ChartValueData assigned;
    // The target already has details of its own. In the cases that set another field the source
    // has none, so the assignment must remove the 9 and not merely add what the source holds.
    assigned.setDetails(core::Value(9));
    assigned = cell;
    expectLikeCell(assigned);
    // From here one content is handed on from copied to moved to moveAssigned. Each object is
    // checked before it is moved from and not read afterwards.
    ChartValueData moved(std::move(copied));
    expectLikeCell(moved);
    ChartValueData moveAssigned;
    moveAssigned.setEditMode(2);
    moveAssigned = std::move(moved);
    expectLikeCell(moveAssigned);

    // A plain cell assigned over it, and the field set back to its default, leave a plain cell.
    assigned = plain;
    EXPECT_TRUE(assigned.getDetails().isUndefined());
    EXPECT_EQ(toolTipBytes(assigned), toolTipBytes(plain));
    EXPECT_EQ(assigned.getEditMode(), 0);
    // Here the fields go back one by one through the setters, whereas the assignment above
    // replaced them all at once. Both ways must end with the same tool tip bytes as a cell that
    // never had these fields. The value 3 stays in the cell.
    cell.setDetails(core::Value());
    cell.setToolTip(core::FormattedString());
    cell.setEditMode(0);
    EXPECT_EQ(toolTipBytes(cell), toolTipBytes(plain));
    EXPECT_TRUE(cell.getDetails().isUndefined());
  }

  // Setting an empty text is not the same as setting no tool tip: the first writes an entry to the
  // stream, the second does not, so the two must serialize differently.
  ChartValueData emptyTip;
  emptyTip.setToolTipText(tql::WString());
  EXPECT_NE(toolTipBytes(emptyTip), toolTipBytes(plain)) << "an empty entry is kept as one";
}

// Runs each of 23 values with each of 6 rarely set fields, 138 cells in all, because the place
// where a value is kept may depend on both. What a caller reads must not show which place was
// used.
TEST(ChartValueDataTest, EveryValueReadsBackExactlyThroughEveryCopyAndMove) {
  // Numbers of at most 60 bits whose scale the double gives back are kept in the cell,
  // everything else beside it; either way a value, its number and the rarely set fields must come
  // back as they went in.
  struct Kind {
    const char* name;
    core::Value value;
  };
  auto numeric = [](const char* text) { return core::Value(core::Numeric::fromString(text)); };
  // Several entries sit on a boundary. 18446744073709551615 is 2^64 - 1 and 1152921504606846975 is
  // 2^60 - 1, each paired with a number just past its limit. 0.30000000000000001 has the same
  // double as 0.3, and 0.99999999999999999 has the double 1, so for these the double alone cannot
  // bring back the digits.
  const Kind kinds[] = {
      {"empty", core::Value()},
      {"zero", core::Value(core::Numeric(0))},
      {"negative", numeric("-2.75")},
      {"largest of one limb", numeric("18446744073709551615")},
      {"two limbs", numeric("18446744073709551617")},
      {"many digits", numeric("-1234567890123456789012345678901234567890.5")},
      {"large scale", numeric("1e990")},
      {"small scale", numeric("-3e-1000")},
      // Kept in place only where the double gives back the scale.
      {"a double's digits", core::Value(core::Numeric(0.1))},
      {"a third's double", core::Value(core::Numeric(-1.0 / 3.0))},
      {"a large double", core::Value(core::Numeric(9.999999999999999e21))},
      {"a small double", core::Value(core::Numeric(1.2345678901234567e-21))},
      {"more digits than the double's", numeric("0.30000000000000001")},
      {"a double that rounds up to a power of ten", numeric("0.99999999999999999")},
      {"a power of ten", numeric("1e-22")},
      {"beyond the powers kept", numeric("1.5e25")},
      {"below the powers kept", numeric("-2.5e-23")},
      {"sixty bits", numeric("1152921504606846975")},
      {"past sixty bits", numeric("1152921504606846977")},
      {"null", core::Value::null()},
      {"bool", core::Value(true)},
      {"string", core::Value(u"text")},
      {"date", core::Value(core::Date())},
  };
  struct Rare {
    const char* name;
    std::function<void(ChartValueData&)> set;
  };
  const Rare rares[] = {
      {"none", [](ChartValueData&) {}},
      {"details", [](ChartValueData& c) { c.setDetails(core::Value(u"d")); }},
      {"empty tool tip entry", [](ChartValueData& c) { c.setToolTipText(tql::WString()); }},
      {"tool tip", [](ChartValueData& c) { c.setToolTipText(u"tip"); }},
      {"edit mode", [](ChartValueData& c) { c.setEditMode(2); }},
      {"reserved", [](ChartValueData& c) { c.setReserved(7); }},
  };
  // Targets assigned over: a plain number, and a boxed text with details and a reserved word.
  auto targets = [] {
    std::vector<ChartValueData> out(2);
    out[0].setValue(core::Value(5));
    out[1].setValue(core::Value(u"old"));
    out[1].setDetails(core::Value(1));
    out[1].setReserved(9);
    return out;
  };
  for (const Kind& kind : kinds) {
    for (const Rare& rare : rares) {
      SCOPED_TRACE(std::string(kind.name) + ", " + rare.name);
      ChartValueData cell;
      // The cell first holds a text and then gains and loses details, so the tested value is set
      // over earlier content instead of into a new cell. Remains of that content would show in the
      // checks below.
      cell.setValue(core::Value(u"before"));
      cell.setDetails(core::Value(3));
      cell.setDetails(core::Value());
      cell.setValue(kind.value);
      rare.set(cell);
      // The reserved word is passed in separately because it does not follow the copied cell: a
      // newly constructed copy has 0, and an assigned target keeps the word it had before.
      auto expectLikeCell = [&](const ChartValueData& other, int64_t reserved) {
        EXPECT_EQ(other.getValue(), kind.value);
        // The kind is compared besides the value, so the check does not depend on how equality
        // treats values of different kinds, such as null and undefined. The text comparison below
        // does the same for the digits of a number.
        EXPECT_EQ(other.getValue().kind(), kind.value.kind());
        if (kind.value.isNumeric()) {
          EXPECT_EQ(other.getValue().getNumeric().toStdString(),
                    kind.value.getNumeric().toStdString());
        }
        EXPECT_EQ(other.valueIsNumeric(), kind.value.isNumeric());
        // None of the tested values is an object, so this must stay false for numbers kept in the
        // cell and for values kept beside it.
        EXPECT_FALSE(other.valueIsObject());
        EXPECT_EQ(other.hasNumber(), kind.value.isNumeric());
        // A number beyond the double range is kept as the largest double of its sign.
        const double number = kind.value.isNumeric() ? kind.value.getNumeric().toDouble() : 0.0;
        EXPECT_EQ(other.NumberCache, std::isinf(number)
                                         ? std::copysign(std::numeric_limits<double>::max(), number)
                                         : number);
        EXPECT_EQ(other.getDetails(), cell.getDetails());
        EXPECT_EQ(toolTipBytes(other), toolTipBytes(cell));
        EXPECT_EQ(other.getEditMode(), cell.getEditMode());
        EXPECT_EQ(other.getReserved(), reserved);
      };
      expectLikeCell(cell, cell.getReserved());
      ChartValueData copied(cell);
      expectLikeCell(copied, 0);
      std::vector<ChartValueData> assigned = targets();
      for (ChartValueData& target : assigned) {
        // Read before the assignment, because afterwards the target could no longer tell which
        // word it started with. The expected result is 0 for the first target and 9 for the
        // second, even when the source carries 7.
        const int64_t reserved = target.getReserved();
        target = cell;
        expectLikeCell(target, reserved);
      }
      std::vector<ChartValueData> moveAssigned = targets();
      for (ChartValueData& target : moveAssigned) {
        const int64_t reserved = target.getReserved();
        // Each target gets a source of its own, since a cell that has been moved from can't be
        // relied on to hold the value for the next target.
        ChartValueData source(cell);
        target = std::move(source);
        expectLikeCell(target, reserved);
      }
      ChartValueData moved(std::move(copied));
      expectLikeCell(moved, 0);
      // setValueOf is narrower than assignment: value and number come from the cell, but details
      // stay those of the target, undefined for the first and 1 for the second.
      std::vector<ChartValueData> valueOnly = targets();
      for (ChartValueData& target : valueOnly) {
        const core::Value details = target.getDetails();
        target.setValueOf(cell);
        EXPECT_EQ(target.getValue(), kind.value);
        EXPECT_EQ(target.hasNumber(), cell.hasNumber());
        EXPECT_EQ(target.getDetails(), details) << "only the value is taken";
      }
      // Taking a zero cell's value leaves the cell as setting zero does.
      ChartValueData zero;
      zero.setValue(core::Value(core::Numeric(0)));
      // Two equal copies reach zero by different routes, one by setting it and one by taking it
      // from another cell. All their fields are then compared, so a shortcut for zero in either
      // route must not change what the cell reports.
      ChartValueData setZero(cell);
      ChartValueData tookZero(cell);
      setZero.setValue(core::Value(core::Numeric(0)));
      tookZero.setValueOf(zero);
      EXPECT_EQ(tookZero.getValue(), setZero.getValue());
      // The scale must be that of a plain zero. If the scale of the earlier number stayed behind,
      // say that of 1e-22, the value would still compare as zero but be held differently.
      EXPECT_EQ(tookZero.getValue().getNumeric().scale(), 0);
      EXPECT_EQ(tookZero.NumberCache, setZero.NumberCache);
      EXPECT_EQ(tookZero.hasNumber(), setZero.hasNumber());
      EXPECT_EQ(tookZero.valueIsNumeric(), setZero.valueIsNumeric());
      EXPECT_EQ(tookZero.getDetails(), setZero.getDetails());
      EXPECT_EQ(toolTipBytes(tookZero), toolTipBytes(setZero));
      EXPECT_EQ(tookZero.getEditMode(), setZero.getEditMode());
      // Clearing every field leaves a cell like a new one.
      cell.setValue(core::Value());
      cell.setDetails(core::Value());
      cell.setToolTip(core::FormattedString());
      cell.setEditMode(0);
      cell.setReserved(0);
      EXPECT_TRUE(cell.getValue().isUndefined());
      EXPECT_EQ(toolTipBytes(cell), toolTipBytes(ChartValueData()));
    }
  }
}

TEST(ChartValueDataTest, NumbersOfDoublesReadBackExactly) {
  // A number in place is read back with the scale its double gives: doubles of every magnitude,
  // their decimals and their neighbours' must all come back digit for digit.
  uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  for (int i = 0; i < 20000; ++i) {
    // Random bits are reinterpreted as a double, which reaches all signs and exponents, including
    // very small numbers. memcpy is the defined way to do this; reading through a cast pointer
    // would break the aliasing rules.
    uint64_t bits = next();
    double d = 0.0;
    std::memcpy(&d, &bits, sizeof d);
    // Infinities and NaN have no decimal digits to compare, so they are left out of the 20000
    // draws.
    if (!std::isfinite(d)) continue;
    // Most of them near the magnitudes charts hold, the rest anywhere.
    int exponent = 0;
    // Three draws in four keep their sign and mantissa but get a new exponent. frexp gives a
    // mantissa from 0.5 up to 1 and the new exponent lies in -80..79, so the magnitude ends up
    // between 2^-81 and 2^79.
    if (i % 4 != 0) d = std::ldexp(std::frexp(d, &exponent), static_cast<int>(next() % 160) - 80);
    // Each draw gives three numbers: the double's own decimal, that of its neighbour towards zero,
    // and the first decimal with a 1 appended, for example 2.5 and then 2.51. The last one often
    // needs more digits than its double can give back.
    for (const core::Numeric& number :
         {core::Numeric(d), core::Numeric(std::nextafter(d, 0.0)),
          core::Numeric::fromString(core::Numeric(d).toStdString() + "1")}) {
      ChartValueData cell;
      cell.setValue(core::Value(number));
      const ChartValueData copied(cell);
      // A plain condition with FAIL ends the test at the first mismatch, so one error in up to
      // 60000 numbers does not flood the output. The copy is checked too, because it must read
      // back like the cell.
      if (cell.getValue().getNumeric().toStdString() != number.toStdString() ||
          copied.getValue().getNumeric().toStdString() != number.toStdString()) {
        FAIL() << number.toStdString() << " read back as "
               << cell.getValue().getNumeric().toStdString();
      }
    }
  }
}

/// Every field of a point record as plain values, to check a record against.
struct PointFields {
  // These initial values also serve as the expected state of a cleared record at the end of the
  // copy and move test, so they have to agree with what a point holds by default.
  int64_t id = 0;
  core::LocalWString text;
  bool textGiven = false;
  core::Value details;
  core::Color color;
  core::KyLine line;
  int32_t marker = kMarkerAuto;
  bool separate = false;
  bool indicator = false;
  bool colorPriority = false;
  core::Value value;
};

// Reads every field, not only the changed one, so that a setter which disturbs a neighbouring
// field is noticed. Details and value are compared by kind as well, which keeps null and undefined
// apart even if they should compare equal.
void expectFields(const PointData& point, const PointFields& f) {
  EXPECT_EQ(point.Id, f.id);
  EXPECT_TRUE(point.Text == f.text);
  EXPECT_EQ(point.getTextGiven(), f.textGiven);
  EXPECT_EQ(point.getDetails(), f.details);
  EXPECT_EQ(point.getDetails().kind(), f.details.kind());
  EXPECT_EQ(point.getColor(), f.color);
  EXPECT_EQ(point.getLine(), f.line);
  EXPECT_EQ(point.getMarker(), f.marker);
  EXPECT_EQ(point.getSeparateWhenSeries(), f.separate);
  EXPECT_EQ(point.getIndicatorWhenSeries(), f.indicator);
  EXPECT_EQ(point.getColorPriority(), f.colorPriority);
  EXPECT_EQ(point.getValue(), f.value);
  EXPECT_EQ(point.getValue().kind(), f.value.kind());
}

/// Sets every field through the record's setters; a title that reads as f.text stays as it is
/// held.
void setFields(PointData& point, const PointFields& f) {
  point.Id = f.id;
  // Assigning a plain text over an equal generated title could turn it into an ordinary stored
  // one. Skipping the assignment keeps the generated form, which the test below checks with
  // isGenerated.
  if (!(point.Text == f.text)) point.Text = f.text;
  point.setTextGiven(f.textGiven);
  point.setDetails(f.details);
  point.setColor(f.color);
  point.setLine(f.line);
  point.setMarker(f.marker);
  point.setSeparateWhenSeries(f.separate);
  point.setIndicatorWhenSeries(f.indicator);
  point.setColorPriority(f.colorPriority);
  point.setValue(f.value);
}

TEST(PointDataTest, EveryFieldReadsBackExactlyThroughEveryCopyAndMove) {
  // Only Id, Text, Marker and the flags are kept in the record; the rest lives beside it while
  // it differs from a fresh point's. Either way every field must come back as it went in.
  const core::KyLine chartLine(1, 2, ids::kCLSID_ChartLineStyleClass);
  struct Change {
    const char* name;
    std::function<void(PointFields&)> apply;
  };
  // A change edits only the expected field values. The record receives them later through
  // setFields, so expectation and record come from the same description.
  const Change changes[] = {
      {"none", [](PointFields&) {}},
      {"id", [](PointFields& f) { f.id = INT64_MIN; }},
      {"text", [](PointFields& f) { f.text = core::LocalWString(u"en", tql::WString(u"East")); }},
      {"text given", [](PointFields& f) { f.textGiven = true; }},
      {"details number", [](PointFields& f) { f.details = core::Value(core::Numeric(-2)); }},
      {"details null", [](PointFields& f) { f.details = core::Value::null(); }},
      {"details text", [](PointFields& f) { f.details = core::Value(u"d"); }},
      {"colour", [](PointFields& f) { f.color = core::Color(0x00112233u); }},
      {"black", [](PointFields& f) { f.color = core::Color(0u); }},
      {"style colour",
       [](PointFields& f) { f.color = core::Color(core::CompositeID::predefined(3)); }},
      {"platform line", [](PointFields& f) { f.line = core::KyLine(); }},
      {"chart line", [&](PointFields& f) { f.line = chartLine; }},
      {"no line",
       [&](PointFields& f) { f.line = core::KyLine(0, 2, ids::kCLSID_ChartLineStyleClass); }},
      {"wide line", [](PointFields& f) { f.line = core::KyLine(1, 2); }},
      {"dashed line", [](PointFields& f) { f.line = core::KyLine(3, 1); }},
      {"marker none", [](PointFields& f) { f.marker = kMarkerNone; }},
      {"marker largest", [](PointFields& f) { f.marker = INT32_MAX; }},
      {"marker negative", [](PointFields& f) { f.marker = -1; }},
      // A marker outside -127..127 lives beside the record.
      {"marker smallest", [](PointFields& f) { f.marker = INT32_MIN; }},
      {"marker -128", [](PointFields& f) { f.marker = -128; }},
      {"marker -127", [](PointFields& f) { f.marker = -127; }},
      {"marker 127", [](PointFields& f) { f.marker = 127; }},
      {"marker 128", [](PointFields& f) { f.marker = 128; }},
      {"separate", [](PointFields& f) { f.separate = true; }},
      {"indicator", [](PointFields& f) { f.indicator = true; }},
      {"colour priority", [](PointFields& f) { f.colorPriority = true; }},
      {"value number", [](PointFields& f) { f.value = core::Value(core::Numeric(12)); }},
      {"value date", [](PointFields& f) { f.value = core::Value(core::Date()); }},
      {"value text", [](PointFields& f) { f.value = core::Value(u"2024"); }},
      {"everything",
       [](PointFields& f) {
         f.id = 77;
         f.text = core::LocalWString(u"ru", tql::WString(u"Восток"));
         f.textGiven = f.separate = f.indicator = f.colorPriority = true;
         f.details = core::Value(true);
         f.color = core::Color(0x00FF0000u);
         f.line = core::KyLine(2, 3);
         f.marker = 9;
         f.value = core::Value(core::Numeric(5) / 4);
       }},
  };
  // Records a change starts from: a new one, a fresh point of a chart (its line and a generated
  // title), and one that holds every rare field.
  PointFields fresh;
  fresh.id = 5;
  fresh.line = chartLine;
  fresh.text = PointTitle::generated(u"en", tql::WString(u"Point"), 5, false).text();
  PointFields rare = fresh;
  rare.details = core::Value(u"old");
  rare.value = core::Value(core::Numeric(3));
  rare.color = core::Color(0x00010203u);
  rare.line = core::KyLine(4, 5);
  const PointFields starts[] = {PointFields(), fresh, rare};
  // Uses the same arguments as the title of the fresh fields, so its text equals theirs. That
  // equality is what makes setFields leave it alone.
  const PointTitle generated = PointTitle::generated(u"en", tql::WString(u"Point"), 5, false);
  // Every record begins with the generated title. It survives only for fields with the same text;
  // the all-default start has an empty text and replaces it.
  auto make = [&](const PointFields& f) {
    PointData point;
    point.Text = generated;
    setFields(point, f);
    return point;
  };
  for (const Change& change : changes) {
    for (std::size_t s = 0; s < std::size(starts); ++s) {
      SCOPED_TRACE(std::string(change.name) + ", start " + std::to_string(s));
      PointFields expected = starts[s];
      change.apply(expected);
      // Through the setters, over the start record.
      PointData point = make(starts[s]);
      setFields(point, expected);
      expectFields(point, expected);
      // The title stays generated exactly when its text is unchanged. Changing only the id to
      // INT64_MIN leaves both the text made for 5 and its generated form, while the text "East"
      // ends it.
      EXPECT_EQ(point.Text.isGenerated(), expected.text == fresh.text);

      PointData copied(point);
      expectFields(copied, expected);
      // Each starting state also serves as a target. A target with many extra fields must lose
      // those the source lacks, and one with none must gain those the source has.
      for (const PointFields& target : starts) {
        PointData assigned = make(target);
        assigned = point;
        expectFields(assigned, expected);
        PointData moveAssigned = make(target);
        PointData source(point);
        moveAssigned = std::move(source);
        expectFields(moveAssigned, expected);
      }
      PointData moved(std::move(copied));
      expectFields(moved, expected);
      // The reference names the same object, so the next statement assigns the record to itself.
      // It must not release or empty anything before reading it.
      PointData& self = moved;
      moved = self;
      expectFields(moved, expected);

      // Each field back at its default, one after the other, leaves a record like a new one.
      const PointFields defaults;
      // Follows the record step by step: after each setter exactly one more field is back at its
      // default, and all others must still hold their values. Clearing one field must therefore
      // not discard the others kept beside the record.
      PointFields cleared = expected;
      point.setDetails(core::Value());
      cleared.details = defaults.details;
      expectFields(point, cleared);
      point.setValue(core::Value());
      cleared.value = defaults.value;
      expectFields(point, cleared);
      point.setColor(core::Color());
      cleared.color = defaults.color;
      expectFields(point, cleared);
      // The line is cleared in two steps, first to the chart's line and then to the platform's
      // default, since a record may hold either as its usual line. setFields then resets the id,
      // title, marker and flags.
      point.setLine(chartLine);
      cleared.line = chartLine;
      expectFields(point, cleared);
      point.setLine(core::KyLine());
      setFields(point, defaults);
      expectFields(point, defaults);
      expectFields(PointData(point), defaults);
    }
  }
}

TEST(ChartValueDataTest, SampleValuesLieBetweenZeroAndTwenty) {
  // Returns the same draw on every call, so the expected sample value can be worked out by hand.
  struct FixedRandom final : SampleRandom {
    explicit FixedRandom(int32_t v) : value(v) {}
    int32_t next() override { return value; }
    int32_t value;
  };
  struct Case {
    int32_t random;
    const char* expected;
  };
  // The draw is scaled to 0..20 and rounded to hundredths. 12345 * 20 / 32767 is about 7.53502,
  // just above the half, and gives 7.54; 16384 gives about 10.0003 and so "10"; 1 gives about
  // 0.0006 and so "0".
  const Case cases[] = {{0, "0"}, {32767, "20"}, {16384, "10"}, {1, "0"}, {12345, "7.54"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.random);
    FixedRandom random(c.random);
    ChartValueData cell;
    cell.setSampleValue(random);
    EXPECT_TRUE(cell.hasNumber());
    EXPECT_EQ(cell.getValue().getNumeric().toStdString(), c.expected);
    EXPECT_EQ(cell.NumberCache, cell.getValue().getNumeric().toDouble());
  }
  // Every draw gives what the decimal arithmetic gives: draw * 20 / kMax rounded to hundredths.
  for (int32_t draw = 0; draw <= SampleRandom::kMax; ++draw) {
    FixedRandom random(draw);
    ChartValueData cell;
    cell.setSampleValue(random);
    // Decimal arithmetic serves as the reference. Going through every possible draw shows that the
    // cell's own way of calculating never rounds a hundredth differently.
    const core::Numeric exact =
        (core::Numeric(draw) * core::Numeric(20) / core::Numeric(SampleRandom::kMax)).round(2);
    ASSERT_EQ(cell.getValue().getNumeric(), exact) << draw;
    ASSERT_EQ(cell.NumberCache, exact.toDouble()) << draw;
    // The same cell as storing the decimal gives, in place and in a cell with a record.
    ChartValueData stored;
    stored.setValue(core::Value(exact));
    // Having details makes this cell start with a record beside it, so the sample value takes that
    // path as well as the one for a plain cell.
    ChartValueData boxed;
    boxed.setDetails(core::Value(int32_t{1}));
    boxed.setSampleValue(random);
    for (const ChartValueData* made : {&cell, &boxed}) {
      const core::Numeric number = made->getValue().getNumeric();
      // Equal numbers can be held with different scales, such as 10 and 10.00, so scale and
      // magnitude are compared as well as the value.
      ASSERT_EQ(number.scale(), exact.scale()) << draw;
      ASSERT_EQ(number.magnitudeBytes(), exact.magnitudeBytes()) << draw;
      ASSERT_EQ(made->NumberCache, stored.NumberCache) << draw;
      ASSERT_TRUE(made->hasNumber() && made->valueIsNumeric()) << draw;
    }
    // Compares the raw bytes of both cells. This can hold only while a cell with such a number has
    // no pointer to storage of its own and leaves no byte unset, so a new member or padding in the
    // cell matters here.
    ASSERT_EQ(std::memcmp(static_cast<const void*>(&cell), static_cast<const void*>(&stored),
                          sizeof cell),
              0)
        << draw;
  }
  // Generators with the same seed must give the same sequence, which makes sample data repeatable,
  // and each draw must stay within 0..kMax, the range the scaling above expects.
  Lcg15Random first(7);
  Lcg15Random second(7);
  for (int i = 0; i < 100; ++i) {
    int32_t value = first.next();
    ASSERT_EQ(value, second.next());
    ASSERT_GE(value, 0);
    ASSERT_LE(value, SampleRandom::kMax);
  }
  Lcg15Random library;
  EXPECT_EQ(library.next(), 41) << "seed 1 gives the C library's first number";
}

TEST(RecordListTest, LookupsFollowEveryChangeOfTheList) {
  RecordList<PointData> list;
  for (int64_t id : {10, 11, 12}) {
    PointData record;
    record.Id = id;
    list.append(std::move(record));
  }
  struct Step {
    const char* name;
    std::function<void(RecordList<PointData>&)> change;
    int64_t id;
    bool found;
    int32_t index;
  };
  // The steps build on each other, so their order matters. The ids go from 10, 11, 12 to 11, 12,
  // then 20, 11, 12, then 20, 12, 12 and finally 20. With 12 held twice the lookup must give the
  // first position, 1. Since a lookup follows every step, a position remembered from an earlier
  // one would be noticed after the next change.
  const Step steps[] = {
      {"initial", [](RecordList<PointData>&) {}, 12, true, 2},
      {"erase at the front", [](RecordList<PointData>& l) { l.erase(0); }, 12, true, 1},
      {"erased id", [](RecordList<PointData>&) {}, 10, false, 0},
      {"insert at the front",
       [](RecordList<PointData>& l) {
         PointData record;
         record.Id = 20;
         l.insert(0, std::move(record));
       },
       12, true, 2},
      {"edited id", [](RecordList<PointData>& l) { l.edit(1).Id = 12; }, 12, true, 1},
      {"edited, id kept", [](RecordList<PointData>& l) { l.editKeepingId(0).setMarker(3); }, 20,
       true, 0},
      {"resized", [](RecordList<PointData>& l) { l.resize(1); }, 20, true, 0},
      {"cut id", [](RecordList<PointData>&) {}, 12, false, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(list);
    // The start value is no valid position, so a lookup that reports success without setting the
    // index fails. After an unsuccessful lookup the index is not checked, and the 0 in those steps
    // has no meaning.
    int32_t index = -5;
    EXPECT_EQ(list.findIndex(step.id, index), step.found);
    if (step.found) {
      EXPECT_EQ(index, step.index);
    }
  }
}

}  // namespace
}  // namespace chart
