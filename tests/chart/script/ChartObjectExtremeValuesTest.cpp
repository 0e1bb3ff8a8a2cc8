// Extreme values written to every writable property that the script types of the Gantt chart, the
// dendrogram and the pivot chart describe, and of every object reached from them: numbers beyond
// every range, texts empty, of a million characters, with lone surrogates or a NUL, and
// enumeration items that no enumeration has. Each value is either refused with the mismatch
// error, leaving the chart as it was, or kept in a form that the chart paints (PNG and markup)
// and that its binary stream and its XML document carry: written, read back and written again,
// the same bytes. The classic painters' host version and the render model's each get a suite.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "chart/script/ScriptValueLimitsTestSupport.h"
#include "chart/xml/XmlTestSupport.h"
#include "chartobject/ChartObjectInterfaces.h"
#include "engine/CompatibilityVersions.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Picture.h"
#include "platform/xmob/XmobServices.h"

namespace chart::test {
namespace {

/// A step from an object to another: a property's value, or (kFirstItem) a collection's item 0.
constexpr std::u16string_view kFirstItem = u"Get(0)";

/// The objects a chart of a kind starts from: the chart, and what its methods give.
using Roots = std::function<std::vector<core::Value>(host::ScriptDriver&, const core::Value&)>;

struct ChartKind {
  const char* name;
  const char16_t* type;
  /// Fills a new chart with a little data, so that its items exist, and answers its roots.
  Roots roots;
  /// Only the rounds of numbers: a kind that differs from another in a mode whose settings are
  /// numbers.
  bool numbersOnly = false;
};

core::Value text(const char16_t* value) { return core::Value(tql::WString(value)); }

/// A reference line and a reference band on the values, whose settings the walk then reaches
/// (where the host version shows the collections).
void addReferences(host::ScriptDriver& d, const core::Value& chart) {
  com::ComPtr<core::IContext> context = chart.queryObject<core::IContext>();
  for (const char16_t* name : {u"ValuesReferenceLines", u"ValuesReferenceBands"})
    if (context && context->findProp(name) >= 0) d.call(d.get(chart, name), u"Add");
}

std::vector<core::Value> ganttRoots(host::ScriptDriver& d, const core::Value& chart) {
  const core::Value point = d.call(d.get(chart, u"Points"), u"Add");
  const core::Value series = d.call(d.get(chart, u"Series"), u"Add");
  d.set(point, u"Text", text(u"P"));
  d.set(series, u"Text", text(u"S"));
  const core::Value value = d.call(chart, u"GetValue", {point, series});
  const core::Value first = d.call(value, u"Add", {});
  const core::Value second = d.call(value, u"Add", {});
  d.set(first, u"Begin", core::Value(core::Date(2024, 1, 1)));
  d.set(first, u"End", core::Value(core::Date(2024, 1, 3)));
  d.set(second, u"Begin", core::Value(core::Date(2024, 1, 5)));
  d.set(second, u"End", core::Value(core::Date(2024, 1, 6)));
  const core::Value link = d.call(first, u"Add", {second});
  const core::Value background =
      d.call(d.get(chart, u"BackgroundIntervals"), u"Add",
             {core::Value(core::Date(2024, 1, 2)), core::Value(core::Date(2024, 1, 4))});
  addReferences(d, chart);
  return {chart, value, first, link, background};
}

std::vector<core::Value> dendrogramRoots(host::ScriptDriver& d, const core::Value& chart) {
  const core::Value items = d.get(chart, u"Items");
  const core::Value a = d.call(items, u"Add");
  const core::Value b = d.call(items, u"Add");
  d.set(a, u"Text", text(u"A"));
  d.set(b, u"Text", text(u"B"));
  const core::Value link = d.call(d.get(chart, u"Links"), u"Add");
  d.set(link, u"FirstItem", a);
  d.set(link, u"SecondItem", b);
  d.set(link, u"Distance", core::Value(core::Numeric(2)));
  addReferences(d, chart);
  return {chart};
}

std::vector<core::Value> pivotRoots(host::ScriptDriver& d, const core::Value& chart) {
  // The XML form carries the value count or the minimum width, whichever the keeping uses: the
  // chart keeps by width, the one of the two that takes some of the extreme numbers.
  d.set(chart, u"HorizontalScaleKeeping", d.enumValue(u"PivotChartScaleKeeping", u"MinimumWidth"));
  addReferences(d, chart);
  return {chart};
}

/// The Gantt chart keeping a period, so that the period's unit and repetition decide its picture.
std::vector<core::Value> ganttByPeriodRoots(host::ScriptDriver& d, const core::Value& chart) {
  d.set(chart, u"ScaleKeeping", d.enumValue(u"GanttChartScaleKeeping", u"Period"));
  return ganttRoots(d, chart);
}

/// The dendrogram keeping a least item width, so that ItemMinWidth decides its picture.
std::vector<core::Value> dendrogramByWidthRoots(host::ScriptDriver& d, const core::Value& chart) {
  d.set(chart, u"ScaleKeeping", d.enumValue(u"DendrogramScaleKeeping", u"MinimumWidth"));
  return dendrogramRoots(d, chart);
}

const ChartKind kKinds[] = {{"GanttChart", u"GanttChart", &ganttRoots},
                            {"GanttChartByPeriod", u"GanttChart", &ganttByPeriodRoots, true},
                            {"Dendrogram", u"Dendrogram", &dendrogramRoots},
                            {"DendrogramByWidth", u"Dendrogram", &dendrogramByWidthRoots, true},
                            {"PivotChart", u"PivotChart", &pivotRoots}};

/// Where an object lies: the root it is reached from and the steps from there.
struct Place {
  std::size_t root = 0;
  std::vector<tql::WString> steps;
  std::string text() const {
    std::string out = "root " + std::to_string(root);
    for (const tql::WString& step : steps) out += "." + utf8(step);
    return out;
  }
};

/// The values come in rounds, one chart a round: round r gives every property that takes part in
/// it the r-th extreme number, text or enumeration item.
constexpr int32_t kTextRounds = 5;
constexpr int32_t kFirstTextRound = static_cast<int32_t>(std::size(kExtremeNumbers));
constexpr int32_t kFirstEnumRound = kFirstTextRound + kTextRounds;
constexpr int32_t kRounds = kFirstEnumRound + static_cast<int32_t>(std::size(kForeignEnumItems));

/// A value a property is given in a round; one of a kind its type does not name may be refused
/// as of the wrong type (a property that takes any value may take only numbers and dates).
struct Trial {
  int32_t round = 0;
  core::Value value;
  bool ofUnnamedKind = false;
};

/// One property of one object, and what it is given.
struct PropertyCase {
  Place place;
  tql::WString property;
  std::vector<Trial> trials;
  std::string text() const { return place.text() + "." + utf8(property); }
  const Trial* trialOf(int32_t round) const {
    for (const Trial& trial : trials)
      if (trial.round == round) return &trial;
    return nullptr;
  }
};

struct Counts {
  int32_t accepted = 0;
  int32_t refused = 0;
};

class ChartObjectExtremeValuesTest : public ScriptValueLimitsTest,
                                     public ::testing::WithParamInterface<const ChartKind*> {
 protected:
  void SetUp() override {
    ScriptValueLimitsTest::SetUp();
    process().hostExtensionSettings().runtimeMode = true;
    m_registry = process().getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
    ASSERT_TRUE(m_registry);
  }

  const ChartKind& kind() const { return *GetParam(); }

  /// A new chart of the kind with its data; roots receives its roots.
  core::Value makeChart(std::vector<core::Value>& roots) {
    const core::Value chart = driver().create(kind().type);
    roots = kind().roots(driver(), chart);
    return chart;
  }

  core::Value objectAt(const std::vector<core::Value>& roots, const Place& place) {
    core::Value object = roots[place.root];
    for (const tql::WString& step : place.steps)
      object = step.view() == kFirstItem ? driver().call(object, u"Get", {core::Value(0)})
                                         : driver().get(object, step.view());
    return object;
  }

  static bool isScriptObject(const core::Value& value) {
    com::ComPtr<core::IContext> context = value.queryObject<core::IContext>();
    return context && context->getIContextDef();
  }
  static bool isEnumeration(const core::Value& value) {
    return value.isObject() && value.getIValue()->getDataPtr() && !isScriptObject(value);
  }

  /// The values a property is given, from what its type describes and what it holds.
  static std::vector<Trial> valuesFor(const WritableProperty& property,
                                      const core::Value& current) {
    std::vector<Trial> trials;
    if (property.number || property.anyValue)
      for (int32_t round = 0; round < kFirstTextRound; ++round)
        trials.push_back({round, core::Value(core::Numeric::fromString(kExtremeNumbers[round])),
                          !property.number});
    if (property.text || property.anyValue) {
      const std::vector<tql::WString> texts = extremeTexts();
      for (int32_t round = kFirstTextRound; round < kFirstEnumRound; ++round)
        trials.push_back({round, core::Value(texts[round - kFirstTextRound]), !property.text});
    }
    if (isEnumeration(current))
      for (int32_t round = kFirstEnumRound; round < kRounds; ++round)
        trials.push_back(
            {round, ForeignEnumValue::make(current, kForeignEnumItems[round - kFirstEnumRound]),
             false});
    return trials;
  }

  /// Every writable property of every object reached from the roots, once per script type.
  std::vector<PropertyCase> discover() {
    std::vector<core::Value> roots;
    const core::Value chart = makeChart(roots);
    std::vector<PropertyCase> cases;
    std::set<std::string> seenTypes;
    std::function<void(const core::Value&, const Place&, int32_t)> walk =
        [&](const core::Value& object, const Place& place, int32_t depth) {
          if (depth > 6 || !seenTypes.insert(utf8(driver().typeName(object))).second) return;
          for (const WritableProperty& property : writableProperties(object)) {
            std::vector<Trial> trials =
                valuesFor(property, driver().get(object, property.name.view()));
            if (!trials.empty()) cases.push_back({place, property.name, std::move(trials)});
          }
          com::ComPtr<core::IContext> context = object.queryObject<core::IContext>();
          core::IContextDef* definition = context->getIContextDef();
          for (int32_t index = 0; index < definition->getNProps(); ++index) {
            const tql::WString name(definition->getPropName(index, 0));
            core::Value next;
            try {
              next = driver().get(object, name.view());
            } catch (const core::Exception&) {
              continue;
            }
            if (!isScriptObject(next)) continue;
            Place deeper = place;
            deeper.steps.push_back(name);
            walk(next, deeper, depth + 1);
          }
          if (definition->findMethod(u"Get") >= 0 && definition->findMethod(u"Count") >= 0 &&
              driver().call(object, u"Count").getNumeric() > core::Numeric(0)) {
            Place deeper = place;
            deeper.steps.emplace_back(kFirstItem);
            walk(driver().call(object, u"Get", {core::Value(0)}), deeper, depth + 1);
          }
        };
    for (std::size_t root = 0; root < roots.size(); ++root) walk(roots[root], Place{root, {}}, 0);
    return cases;
  }

  static IChart& engineOf(const core::Value& chart) {
    return *chart.queryObject<IChartObject>()->getChart();
  }

  /// A chart read back reads each kept property as the chart written does (for the objects that
  /// properties reach from the chart; the others are reached through method calls).
  void expectSameValues(const core::Value& chart, const core::Value& back,
                        const std::vector<const PropertyCase*>& kept, const char* form) {
    const std::vector<core::Value> written{chart};
    const std::vector<core::Value> read{back};
    for (const PropertyCase* c : kept) {
      if (c->place.root != 0) continue;
      EXPECT_TRUE(sameValue(driver().get(objectAt(read, c->place), c->property.view()),
                            driver().get(objectAt(written, c->place), c->property.view())))
          << "the " << form << " form did not keep " << c->text();
    }
  }

  /// The chart paints in both formats, and its binary stream and XML document, written, read
  /// back and written again, give the same bytes and the kept values.
  void expectPaintedAndCarried(const core::Value& chart,
                               const std::vector<const PropertyCase*>& kept) {
    for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
      core::KyPicture picture;
      try {
        engineOf(chart).getPicture(picture, 48, 32, format, false, nullptr, nullptr, nullptr);
      } catch (const core::Exception& error) {
        ADD_FAILURE() << "format " << format << " did not paint: " << utf8(error.message());
      }
    }
    const std::vector<uint8_t> bytes = saveBytes(chart.getIValue());
    const core::Value reader = driver().create(kind().type);
    try {
      EXPECT_EQ(loadBytes(reader.getIValue(), bytes), S_OK)
          << "the chart cannot read its own stream";
      // The stream's area insets are computed in the chart's rectangle, which the host gives.
      engineOf(reader).setBounds(*engineOf(chart).getBounds());
      EXPECT_TRUE(saveBytes(reader.getIValue()) == bytes)
          << "the binary stream changed on its way back";
      expectSameValues(chart, reader, kept, "binary");
    } catch (const core::Exception& error) {
      ADD_FAILURE() << "the binary stream failed: " << utf8(error.message());
    }
    try {
      const std::string document =
          writeDocument(m_registry, chart, xmob::createXmobContext(kCurrentVersion).get());
      const core::Value back = readDocument(m_registry, document);
      ASSERT_TRUE(back.isObject());
      EXPECT_EQ(writeDocument(m_registry, back, xmob::createXmobContext(kCurrentVersion).get()),
                document)
          << "the XML document changed on its way back";
      expectSameValues(chart, back, kept, "XML");
    } catch (const core::Exception& error) {
      ADD_FAILURE() << "the XML form failed: " << utf8(error.message());
    }
  }

  /// A chart being written to, with its stream as the last write left it (empty until asked for).
  struct Written {
    std::vector<core::Value> roots;
    core::Value chart;
    std::vector<uint8_t> stream;
    bool streamKnown = false;
  };

  /// Writes the trial to the case's property: true when it is kept; a refusal leaves the chart's
  /// stream as it was.
  bool write(Written& target, const PropertyCase& c, const Trial& trial, Counts& counts) {
    if (!target.streamKnown) target.stream = saveBytes(target.chart.getIValue());
    target.streamKnown = true;
    try {
      driver().set(objectAt(target.roots, c.place), c.property.view(), trial.value);
    } catch (const core::property_value_mismatch&) {
      EXPECT_TRUE(saveBytes(target.chart.getIValue()) == target.stream)
          << "a refused value changed the chart";
      ++counts.refused;
      return false;
    } catch (const core::property_type_mismatch&) {
      EXPECT_TRUE(trial.ofUnnamedKind) << "a value of the named type refused as of another";
      EXPECT_TRUE(saveBytes(target.chart.getIValue()) == target.stream)
          << "a refused value changed the chart";
      return false;
    } catch (const core::Exception& error) {
      ADD_FAILURE() << "refused with another error: " << utf8(error.message());
      target.streamKnown = false;
      return false;
    }
    target.streamKnown = false;
    ++counts.accepted;
    return true;
  }

  static int32_t failuresSoFar() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  }

  /// One chart takes the round's value in every property, and paints and carries what it kept;
  /// when that fails, each kept value is tried again on a chart of its own, to name the property.
  void runRound(int32_t round, const std::vector<PropertyCase>& cases, Counts& counts) {
    SCOPED_TRACE("round " + std::to_string(round));
    Written target;
    target.chart = makeChart(target.roots);
    std::vector<const PropertyCase*> kept;
    for (const PropertyCase& c : cases) {
      const Trial* trial = c.trialOf(round);
      if (!trial) continue;
      SCOPED_TRACE(c.text());
      if (write(target, c, *trial, counts)) kept.push_back(&c);
    }
    const int32_t failures = failuresSoFar();
    expectPaintedAndCarried(target.chart, kept);
    if (failuresSoFar() == failures) return;
    Counts ignored;
    for (const PropertyCase* c : kept) {
      SCOPED_TRACE("alone: " + c->text());
      Written own;
      own.chart = makeChart(own.roots);
      if (write(own, *c, *c->trialOf(round), ignored)) expectPaintedAndCarried(own.chart, {c});
    }
  }

  void runAll() {
    ASSERT_EQ(extremeTexts().size(), static_cast<std::size_t>(kTextRounds));
    {
      SCOPED_TRACE("as made");
      std::vector<core::Value> roots;
      expectPaintedAndCarried(makeChart(roots), {});
    }
    const std::vector<PropertyCase> cases = discover();
    ASSERT_FALSE(cases.empty());
    Counts counts;
    const int32_t rounds = kind().numbersOnly ? kFirstTextRound : kRounds;
    for (int32_t round = 0; round < rounds; ++round) runRound(round, cases, counts);
    EXPECT_GT(counts.accepted, 0);
    EXPECT_GT(counts.refused, 0);
  }

  xmob::IXmobTypeRegistry* m_registry = nullptr;
};

std::string kindName(const ::testing::TestParamInfo<const ChartKind*>& info) {
  return info.param->name;
}

/// The host version whose pictures the classic painters draw.
class ClassicRouteExtremeValuesTest : public ChartObjectExtremeValuesTest {};

/// The host version whose pictures go through the render model where a type has one.
class ModelRouteExtremeValuesTest : public ChartObjectExtremeValuesTest {
 protected:
  void SetUp() override {
    ChartObjectExtremeValuesTest::SetUp();
    setCompatibilityVersion(kVersion8_3_24);
  }
};

TEST_P(ClassicRouteExtremeValuesTest, EveryValueIsRefusedOrPaintedAndCarried) { runAll(); }
TEST_P(ModelRouteExtremeValuesTest, EveryValueIsRefusedOrPaintedAndCarried) { runAll(); }

INSTANTIATE_TEST_SUITE_P(Kinds, ClassicRouteExtremeValuesTest,
                         ::testing::Values(&kKinds[0], &kKinds[1], &kKinds[2], &kKinds[3],
                                           &kKinds[4]),
                         kindName);
INSTANTIATE_TEST_SUITE_P(Kinds, ModelRouteExtremeValuesTest,
                         ::testing::Values(&kKinds[0], &kKinds[1], &kKinds[2], &kKinds[3],
                                           &kKinds[4]),
                         kindName);

}  // namespace
}  // namespace chart::test
