/*
 * Builds trend models from small point sets and checks their coefficients, R^2, predicted values
 * and equation texts. Points pass through pointSetOf, which adds the statistics the factories rely
 * on, and then into a factory whose raw pointer is adopted by a TrendModelRef; a reference that
 * tests false means that no model could be fitted. Where a test needs coefficients it casts the
 * model to its concrete class, so the cast has to match the type that was requested. Expected
 * texts are compared character by character, spaces included.
 */
#include "paint/TrendlineRegression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/NumericFormat.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace chart {
namespace {

using Points = std::vector<std::pair<double, double>>;

// The statistics are part of the input: createLinearTrendModel gives no model for a set on which
// computePointSetStats never ran.
TrendPointSet pointSetOf(const Points& points) {
  TrendPointSet set;
  set.points = points;
  // Runs after the points are stored, because the set's own copy is what gets measured.
  computePointSetStats(set, set.points);
  return set;
}

std::string text(const TrendModel& model, bool equation, bool r2) {
  return tql::toUtf8(model.equationText(equation, r2).view());
}

// The cast is unchecked, so this is for types 0 to 3 only; polynomial models are cast to
// PolynomialTrendModel instead. The result refers into the model and lives only as long as a
// reference to it is held.
const TwoCoefficientTrendModel& twoCoefficients(const TrendModelRef& model) {
  return *static_cast<const TwoCoefficientTrendModel*>(model.get());
}

TEST(TrendlineRegressionTest, StatisticsOfPoints) {
  // The points are not sorted by x, so the extremes cannot be taken from the first and last
  // entries.
  const TrendPointSet set = pointSetOf({{1, 2}, {3, -1}, {2, 5}});
  EXPECT_TRUE(set.statsValid);
  EXPECT_EQ(set.count, 3u);
  EXPECT_EQ(set.minX, 1);
  EXPECT_EQ(set.maxX, 3);
  EXPECT_EQ(set.minY, -1);
  EXPECT_EQ(set.maxY, 5);
  // (2 - 1 + 5) / 3 = 2.
  EXPECT_DOUBLE_EQ(set.meanY, 2);
  const TrendPointSet empty = pointSetOf({});
  EXPECT_EQ(empty.count, 0u);
  // The mean of no points is NaN, which compares unequal even to itself, hence isnan instead of an
  // equality check.
  EXPECT_TRUE(std::isnan(empty.meanY));
  EXPECT_FALSE(TrendModelRef::adopt(createLinearTrendModel(empty)));
  // A default set, whose statistics were never computed, is refused just as a measured empty one
  // is.
  EXPECT_FALSE(TrendModelRef::adopt(createLinearTrendModel(TrendPointSet())));
}

// Each two-coefficient model on points generated from known coefficients.
TEST(TrendlineRegressionTest, TwoCoefficientModelsRecoverTheirCoefficients) {
  struct Case {
    const char* name;
    int32_t type;
    double c1, c0;
    // A plain function pointer is enough because the lambdas below capture nothing.
    double (*curve)(double x, double c1, double c0);
  };
  const Case cases[] = {
      {"linear", 0, 2.0, -1.0, [](double x, double c1, double c0) { return c1 * x + c0; }},
      {"exponential", 1, 0.5, 3.0,
       [](double x, double c1, double c0) { return c0 * std::exp(c1 * x); }},
      {"logarithmic", 2, 2.0, 1.5,
       [](double x, double c1, double c0) { return c1 * std::log(x) + c0; }},
      {"power", 3, 1.7, 2.0, [](double x, double c1, double c0) { return c0 * std::pow(x, c1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Points points;
    // All x are positive, as the logarithmic and power fits take ln(x). The value 5 is left out so
    // that valueAt(5.0) below is a real prediction and not a fitted point.
    for (double x : {1.0, 2.0, 3.0, 4.0, 6.0}) points.emplace_back(x, c.curve(x, c.c1, c.c0));
    const TrendModelRef model =
        TrendModelRef::adopt(createTrendModel(c.type, pointSetOf(points), 3));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->kind(), c.type);
    // adopt takes over the reference that the factory made; a count of 2 here would mean that the
    // model is never freed.
    EXPECT_EQ(model->referenceCount(), 1);
    double c1 = 0, c0 = 0;
    twoCoefficients(model).getCoefficients(c1, c0);
    EXPECT_NEAR(c1, c.c1, 1e-9);
    EXPECT_NEAR(c0, c.c0, 1e-9);
    // The points lie exactly on the curve, so nothing is left unexplained.
    EXPECT_NEAR(model->getR2(), 1.0, 1e-9);
    EXPECT_NEAR(model->valueAt(5.0), c.curve(5.0, c.c1, c.c0), 1e-7);
  }
}

TEST(TrendlineRegressionTest, LinearFitOfThreePointsAndItsText) {
  const TrendModelRef model =
      TrendModelRef::adopt(createLinearTrendModel(pointSetOf({{1, 2}, {2, 3}, {3, 5}})));
  ASSERT_TRUE(model);
  double c1 = 0, c0 = 0;
  twoCoefficients(model).getCoefficients(c1, c0);
  // The means are x = 2 and y = 10/3. The products of deviations sum to 4/3 + 0 + 5/3 = 3 and the
  // squared x deviations to 2, so the slope is 1.5 and the offset is 10/3 - 1.5 * 2 = 1/3.
  EXPECT_DOUBLE_EQ(c1, 1.5);
  EXPECT_NEAR(c0, 1.0 / 3.0, 1e-12);
  // The squared y deviations sum to 38 - 100/3 = 14/3, which gives 3 * 3 / (2 * 14/3) = 0.9642857.
  EXPECT_NEAR(model->getR2(), 0.9642857, 1e-6);
  // Coefficients show five significant digits and R^2 two decimals. The line break appears only
  // when both parts are asked for.
  EXPECT_EQ(text(*model, true, true), "y = 1.5x + 0.33333\nR^2 = 0.96");
  EXPECT_EQ(text(*model, false, true), "R^2 = 0.96");
  EXPECT_EQ(text(*model, true, false), "y = 1.5x + 0.33333");
  EXPECT_EQ(text(*model, false, false), "");
}

TEST(TrendlineRegressionTest, ProcessDecimalSeparatorInTexts) {
  // The separator comes from the current process and not from an argument of equationText, so the
  // process must stay alive until the text has been made. The points are those of the previous
  // test; only the separators differ.
  host::TestProcess process;
  process.setNumericFormat(core::NumericFormat::forLanguage(core::FormatLanguage::Russian));
  const TrendModelRef model =
      TrendModelRef::adopt(createLinearTrendModel(pointSetOf({{1, 2}, {2, 3}, {3, 5}})));
  ASSERT_TRUE(model);
  EXPECT_EQ(text(*model, true, true), "y = 1,5x + 0,33333\nR^2 = 0,96");
}

// The less obvious rows work out as follows. Exponential: ln(y) falls by 1 while x grows by 2, so
// the rate is -0.5 and the factor is 2. Logarithmic: ln(x) goes from 0 to 1 while y goes from -1
// to 1, so the slope is 2 and the offset -1. Power: y grows fourfold when x doubles, so the
// exponent is 2.
TEST(TrendlineRegressionTest, EquationTextsOfFittedModels) {
  struct Fixture {
    const char* name;
    int32_t type;
    Points points;
    // Matched exactly, so the odd forms count: "y = x " ends in a space, and "y = + 5" keeps the
    // sign of a trailing term although the slope term was dropped. Callers that change the spacing
    // have to change these strings too.
    const char* expected;
  };
  // Fitted from points, so that the models are made by their factories as painters get them.
  const Fixture fixtures[] = {
      {"unit slope, zero offset", 0, {{1, 1}, {2, 2}}, "y = x "},
      {"constant series", 0, {{1, 5}, {2, 5}, {3, 5}}, "y = + 5"},
      {"negative offset", 0, {{0, -1}, {1, 1}}, "y = 2x - 1"},
      {"exponential", 1, {{0, 2}, {2, 2 * std::exp(-1.0)}}, "y = 2exp( -0.5x )"},
      {"logarithmic", 2, {{1, -1}, {std::exp(1.0), 1}}, "y = 2ln(x) - 1"},
      {"power", 3, {{1, 3}, {2, 12}}, "y = 3x^2"},
      {"power of exponent one", 3, {{1, 3}, {2, 6}}, "y = 3x"},
      {"exponential with rate zero and factor one", 1, {{1, 1}, {2, 1}}, "y = 1"},
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    const TrendModelRef model =
        TrendModelRef::adopt(createTrendModel(f.type, pointSetOf(f.points), 3));
    ASSERT_TRUE(model);
    EXPECT_EQ(text(*model, true, false), f.expected);
  }
}

TEST(TrendlineRegressionTest, ConstantSeriesHasNoDetermination) {
  const TrendModelRef model =
      TrendModelRef::adopt(createLinearTrendModel(pointSetOf({{1, 5}, {2, 5}, {3, 5}})));
  ASSERT_TRUE(model);
  // With all y equal the total variation is zero and the usual quotient would be 0/0; the model
  // reports 0 instead of NaN.
  EXPECT_EQ(model->getR2(), 0.0);
  EXPECT_EQ(text(*model, false, true), "R^2 = 0");
}

// A leading coefficient carries only its own minus sign, while a trailing one is written with its
// sign and a space, so that it can follow another term directly.
TEST(TrendlineRegressionTest, CoefficientFormatting) {
  struct Case {
    const char* name;
    bool leading;
    double c;
    // The return value is not the same as having output: a leading 1 returns true with an empty
    // text, as in "x" for 1x, while a coefficient too small to show returns false. This lets a
    // caller tell a factor of one from a missing term.
    bool written;
    const char* expected;
  };
  // 1.00000001 is 1e-8 away from 1 and still counts as one. On the small side 9.9e-8 is dropped
  // and 2e-7 is kept. 123456 rounds to five significant digits, 1.2346e+05.
  const Case cases[] = {
      {"leading one writes nothing", true, 1.00000001, true, ""},
      {"trailing one is written", false, 1.0, true, "+ 1"},
      {"below 1e-7 dropped", false, 0.000000099, false, ""},
      {"leading tiny dropped", true, -0.00000005, false, ""},
      {"small but kept", false, 0.0000002, true, "+ 2e-07"},
      {"large in exponent form", true, 123456.0, true, "1.2346e+05"},
      {"negative leading", true, -2.5, true, "-2.5"},
      {"negative trailing", false, -2.5, true, "- 2.5"},
      {"leading minus one", true, -1.0, true, "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::u16string out;
    EXPECT_EQ(formatTrendCoefficient(out, c.leading, c.c), c.written);
    EXPECT_EQ(tql::toUtf8(out), c.expected);
  }
}

TEST(TrendlineRegressionTest, DeterminationLineIsClampedToUnitRange) {
  // An exponential fit judged on the untransformed values can exceed 1.
  const TrendModelRef model =
      TrendModelRef::adopt(createLinearTrendModel(pointSetOf({{1, 2}, {2, 3}, {3, 5}})));
  ASSERT_TRUE(model);
  // Overwrites the fitted 0.96, so the text can be checked without looking for points that produce
  // such a value.
  model->setR2(1.004);
  EXPECT_EQ(text(*model, false, true), "R^2 = 1");
  model->setR2(-0.3);
  EXPECT_EQ(text(*model, false, true), "R^2 = 0");
}

TEST(TrendlineRegressionTest, DegenerateInputsGiveNoModel) {
  struct Case {
    const char* name;
    int32_t type;
    Points points;
  };
  // Types 1 and 3 take ln(y), types 2 and 3 take ln(x), so zero or negative values there rule out
  // a fit. Equal x values leave no spread to divide by, however many points there are. Types
  // outside 0 to 4 name no model.
  const Case cases[] = {
      {"one point, linear", 0, {{1, 1}}},
      {"one point, polynomial", 4, {{1, 1}}},
      {"zero y, exponential", 1, {{1, 0}, {2, 3}}},
      {"negative y, power", 3, {{1, -1}, {2, 3}}},
      {"zero x, logarithmic", 2, {{0, 1}, {2, 3}}},
      {"negative x, power", 3, {{-1, 1}, {2, 3}}},
      {"equal x, linear", 0, {{2, 1}, {2, 3}, {2, 5}}},
      {"equal x, exponential", 1, {{2, 1}, {2, 3}}},
      {"equal x, logarithmic", 2, {{2, 1}, {2, 3}}},
      {"equal x, power", 3, {{2, 1}, {2, 3}}},
      {"equal x, polynomial", 4, {{2, 1}, {2, 3}, {2, 4}, {2, 8}}},
      {"unknown type", 5, {{1, 1}, {2, 2}}},
      {"negative type", -1, {{1, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Adopting the result, instead of testing the raw pointer, also releases a model that was made
    // against expectation.
    EXPECT_FALSE(TrendModelRef::adopt(createTrendModel(c.type, pointSetOf(c.points), 3)));
  }
}

TEST(TrendlineRegressionTest, PolynomialRecoversItsCoefficients) {
  Points points;
  // The step 0.5 is exact in binary, so the loop really reaches 3 and yields 11 points.
  for (double x = -2; x <= 3; x += 0.5) points.emplace_back(x, 2 * x * x - 3 * x + 1);
  const TrendModelRef model =
      TrendModelRef::adopt(createPolynomialTrendModel(pointSetOf(points), 2));
  ASSERT_TRUE(model);
  const auto& polynomial = *static_cast<const PolynomialTrendModel*>(model.get());
  // Coefficients are stored from the highest power down: index 0 belongs to x^2 and the last one
  // is the constant. The assertion protects the indexing that follows.
  ASSERT_EQ(polynomial.coefficients().size(), 3u);
  EXPECT_NEAR(polynomial.coefficients()[0], 2, 1e-9);
  EXPECT_NEAR(polynomial.coefficients()[1], -3, 1e-9);
  EXPECT_NEAR(polynomial.coefficients()[2], 1, 1e-9);
  EXPECT_NEAR(model->getR2(), 1.0, 1e-9);
  EXPECT_EQ(text(*model, true, false), "y = 2x^2 - 3x + 1");
  // 2 * 100 - 3 * 10 + 1 = 171, far outside the fitted range.
  EXPECT_NEAR(model->valueAt(10), 171, 1e-7);
}

TEST(TrendlineRegressionTest, PolynomialTexts) {
  struct Case {
    const char* name;
    double (*curve)(double);
    const char* expected;
  };
  // Terms that vanish are left out, but a constant of 1 and an all-zero polynomial still have to
  // show a digit after "y =".
  const Case cases[] = {
      {"missing linear term", [](double x) { return x * x - 4; }, "y = x^2 - 4"},
      {"constant one", [](double) { return 1.0; }, "y = 1"},
      {"zero", [](double) { return 0.0; }, "y = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Points points;
    for (double x : {-1.0, 0.0, 1.0, 2.0, 3.0}) points.emplace_back(x, c.curve(x));
    const TrendModelRef model =
        TrendModelRef::adopt(createPolynomialTrendModel(pointSetOf(points), 2));
    ASSERT_TRUE(model);
    EXPECT_EQ(text(*model, true, false), c.expected);
  }
}

TEST(TrendlineRegressionTest, OnlyTheStraightLineWritesZeroForDroppedTerms) {
  struct Case {
    const char* name;
    // Not owned by the table; the loop below adopts each pointer exactly once.
    TwoCoefficientTrendModel* model;
    const char* expected;
  };
  // Both coefficients lie below the magnitude that is written.
  const Case cases[] = {
      {"linear", new LinearTrendModel, "y = 0"},
      {"exponential", new ExponentialTrendModel, "y = "},
      {"logarithmic", new LogarithmicTrendModel, "y = "},
      {"power", new PowerTrendModel, "y = "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TrendModelRef owner = TrendModelRef::adopt(c.model);
    // Both values are below the 1e-7 limit under which formatTrendCoefficient writes nothing.
    c.model->setCoefficients(0.00000001, 0.00000002);
    EXPECT_EQ(text(*c.model, true, false), c.expected);
  }
}

TEST(TrendlineRegressionTest, PolynomialDegreeIsLimitedByThePoints) {
  const TrendModelRef model = TrendModelRef::adopt(
      createPolynomialTrendModel(pointSetOf({{1, 1}, {2, 4}, {3, 9}, {4, 17}}), 6));
  ASSERT_TRUE(model);
  const auto& polynomial = *static_cast<const PolynomialTrendModel*>(model.get());
  // getDegree keeps the degree that was asked for; the one really fitted shows in the number of
  // coefficients. Four points determine at most a cubic, hence no more than 4.
  EXPECT_EQ(polynomial.getDegree(), 6);
  EXPECT_LE(polynomial.coefficients().size(), 4u);
  EXPECT_GE(polynomial.coefficients().size(), 2u);
  for (double c : polynomial.coefficients()) EXPECT_TRUE(std::isfinite(c));
}

TEST(TrendlineRegressionTest, IllConditionedPolynomialFallsBackToLowerDegree) {
  // x spread over five decades makes every system above a line fail the conditioning test.
  Points points;
  for (double x : {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0})
    points.emplace_back(x, 0.5 * x + 2);
  const TrendModelRef model =
      TrendModelRef::adopt(createPolynomialTrendModel(pointSetOf(points), 4));
  ASSERT_TRUE(model);
  const auto& polynomial = *static_cast<const PolynomialTrendModel*>(model.get());
  EXPECT_EQ(polynomial.getDegree(), 4);
  // Two coefficients mean that the fit came down from degree 4 to a line. The points lie on 0.5x +
  // 2, so that line is exact.
  ASSERT_EQ(polynomial.coefficients().size(), 2u);
  EXPECT_NEAR(polynomial.coefficients()[0], 0.5, 1e-9);
  // The tolerance is looser than for the slope, since a slope error reaches the offset multiplied
  // by the mean of x, about 18500.
  EXPECT_NEAR(polynomial.coefficients()[1], 2, 1e-6);
  EXPECT_EQ(text(*model, true, false), "y = 0.5x + 2");
}

TEST(TrendlineRegressionTest, PolynomialOfTwoDistinctXValuesIsALine) {
  const TrendModelRef model = TrendModelRef::adopt(
      createPolynomialTrendModel(pointSetOf({{1, 1}, {1, 3}, {2, 4}, {2, 6}}), 3));
  ASSERT_TRUE(model);
  const auto& polynomial = *static_cast<const PolynomialTrendModel*>(model.get());
  // Two distinct x values carry only a line, although there are four points. The line passes
  // through the mean y of each: 2 at x = 1 and 5 at x = 2, so the slope is 3 and the offset -1.
  ASSERT_EQ(polynomial.coefficients().size(), 2u);
  EXPECT_NEAR(polynomial.coefficients()[0], 3, 1e-9);
  EXPECT_NEAR(polynomial.coefficients()[1], -1, 1e-9);
}

TEST(TrendlineRegressionTest, ModelCountsItsReferences) {
  TrendModelRef first = TrendModelRef::adopt(createLinearTrendModel(pointSetOf({{1, 1}, {2, 2}})));
  ASSERT_TRUE(first);
  // Copying shares the model and adds a reference, which reset gives back without touching first.
  TrendModelRef second = first;
  EXPECT_EQ(first->referenceCount(), 2);
  second.reset();
  EXPECT_EQ(first->referenceCount(), 1);
}

}  // namespace
}  // namespace chart
