#include "paint/TrendlineRegression.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <type_traits>

#include "platform/core/MODX_Process.h"
#include "platform/core/NumericFormat.h"

namespace chart {

namespace {

constexpr double kCoefficientEpsilon = 1e-7;
constexpr double kMaxConditionRatio = 100000.0;

using Points = std::vector<std::pair<double, double>>;

/// Least squares of v over u in one pass: slope and offset; false when every u is equal, where
/// no line fits (the slope would be a division by zero).
template <class U, class V>
bool leastSquares(const Points& points, U u, V v, double& slope, double& offset) {
  const double n = static_cast<double>(static_cast<uint32_t>(points.size()));
  double su = 0.0, sv = 0.0, suu = 0.0, suv = 0.0;
  for (const auto& [x, y] : points) {
    const double pu = u(x);
    const double pv = v(y);
    su += pu;
    sv += pv;
    suu += pu * pu;
    suv += pu * pv;
  }
  const double denominator = n * suu - su * su;
  if (denominator == 0.0 || n == 0.0) return false;
  slope = (n * suv - su * sv) / denominator;
  offset = (sv - slope * su) / n;
  return std::isfinite(slope) && std::isfinite(offset);
}

double identity(double value) { return value; }
double logarithm(double value) { return std::log(value); }

void appendAscii(std::u16string& text, const char* ascii) {
  for (const char* c = ascii; *c; ++c)
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(*c)));
}

/// "c1·term + c0" as far as its coefficients are written; "0" when neither is and zeroWhenEmpty
/// (only the straight line writes that fallback).
void appendFactorAndOffset(std::u16string& text, double c1, const char16_t* term, double c0,
                           bool zeroWhenEmpty) {
  const bool factorWritten = formatTrendCoefficient(text, true, c1);
  if (factorWritten) text += term;
  const bool offsetWritten = formatTrendCoefficient(text, false, c0);
  if (!offsetWritten && !factorWritten && zeroWhenEmpty) text += u"0";
}

/// Least squares of v over u, as slope and offset; both NaN where no line fits.
template <class U, class V>
std::pair<double, double> fittedLine(const Points& points, U u, V v) {
  double slope = std::numeric_limits<double>::quiet_NaN(), offset = slope;
  leastSquares(points, u, v, slope, offset);
  return {slope, offset};
}

/// Appends the text of the power term that follows a written coefficient of power p.
void appendPower(std::u16string& text, uint32_t p) {
  if (p == 0) return;
  if (p == 1) {
    text += u"x ";
    return;
  }
  text += u"x^";
  appendAscii(text, std::to_string(p).c_str());
  text += u" ";
}

/// A leading coefficient within 1e-7 of 1 writes nothing; where nothing follows it, "1" stands.
bool isUnitFactor(double c) { return std::fabs(c - 1.0) < kCoefficientEpsilon; }

template <class Model, class... Args>
TrendModel* makeFitted(const TrendPointSet& pointSet, Args... args) {
  try {
    Model* model = new Model(args...);
    try {
      fitTrendModel(pointSet, *model);
    } catch (...) {
      model->release();
      throw;
    }
    return model;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

bool hasPoints(const TrendPointSet& pointSet) {
  return pointSet.statsValid && pointSet.count >= 2u;
}

/// Drops a model whose fit gave coefficients that are not finite (all x equal): it would draw
/// nothing sensible and write "nan" into its equation.
template <class Model>
TrendModel* keepIfFinite(TrendModel* model) {
  if (!model) return nullptr;
  bool finite = true;
  if constexpr (std::is_same_v<Model, PolynomialTrendModel>) {
    for (double c : static_cast<PolynomialTrendModel*>(model)->coefficients())
      finite = finite && std::isfinite(c);
  } else {
    double c1 = 0.0, c0 = 0.0;
    static_cast<TwoCoefficientTrendModel*>(model)->getCoefficients(c1, c0);
    finite = std::isfinite(c1) && std::isfinite(c0);
  }
  if (finite && std::isfinite(model->getR2())) return model;
  model->release();
  return nullptr;
}

/// A fitted model that keepIfFinite keeps; null otherwise or when memory runs out.
template <class Model, class... Args>
TrendModel* makeFittedFinite(const TrendPointSet& pointSet, Args... args) {
  return keepIfFinite<Model>(makeFitted<Model>(pointSet, args...));
}

}  // namespace

void computePointSetStats(TrendPointSet& pointSet, const Points& points) {
  pointSet.statsValid = true;
  pointSet.count = static_cast<uint32_t>(points.size());
  pointSet.maxX = pointSet.maxY = std::numeric_limits<double>::lowest();
  pointSet.minX = pointSet.minY = std::numeric_limits<double>::max();
  double sum = 0.0;
  for (const auto& [x, y] : points) {
    sum += y;
    if (x > pointSet.maxX) pointSet.maxX = x;
    if (x < pointSet.minX) pointSet.minX = x;
    if (y > pointSet.maxY) pointSet.maxY = y;
    if (y < pointSet.minY) pointSet.minY = y;
  }
  pointSet.meanY = pointSet.count ? sum / static_cast<double>(pointSet.count)
                                  : std::numeric_limits<double>::quiet_NaN();
}

// Models.

TrendModel::~TrendModel() {
  assert(m_refs.load() == 0 && "a trend model is destroyed only by its last release");
}

void TrendModel::appendDeterminationText(std::u16string& text) const {
  const double r2 = std::fabs(std::min(1.0, std::max(0.0, m_r2)));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2g", r2);
  std::u16string number;
  appendAscii(number, buffer);
  localizeDecimalSeparator(number);
  text += u"R^2 = ";
  text += number;
}

tql::WString LinearTrendModel::equationText(bool showEquation, bool showR2) const {
  return composeEquationText(showEquation, showR2, [&](std::u16string& text) {
    appendFactorAndOffset(text, m_c1, u"x ", m_c0, true);
  });
}

void LinearTrendModel::fit(const Points& points) {
  const auto [slope, offset] = fittedLine(points, identity, identity);
  setCoefficients(slope, offset);
}

double ExponentialTrendModel::valueAt(double x) const { return m_c0 * std::exp(m_c1 * x); }

tql::WString ExponentialTrendModel::equationText(bool showEquation, bool showR2) const {
  return composeEquationText(showEquation, showR2, [&](std::u16string& text) {
    // A dropped factor writes nothing: the text ends after "y = ".
    if (!formatTrendCoefficient(text, true, m_c0)) {
      return;
    } else if (std::fabs(m_c1) > DBL_EPSILON) {
      text += u"exp( ";
      formatTrendCoefficient(text, true, m_c1);
      text += u"x )";
    } else if (isUnitFactor(m_c0)) {
      text += u"1";
    }
  });
}

void ExponentialTrendModel::fit(const Points& points) {
  const auto [slope, offset] = fittedLine(points, identity, logarithm);
  setCoefficients(slope, std::exp(offset));
}

double LogarithmicTrendModel::valueAt(double x) const {
  return x <= 0.0 ? 0.0 : m_c1 * std::log(x) + m_c0;
}

tql::WString LogarithmicTrendModel::equationText(bool showEquation, bool showR2) const {
  return composeEquationText(showEquation, showR2, [&](std::u16string& text) {
    appendFactorAndOffset(text, m_c1, u"ln(x) ", m_c0, false);
  });
}

void LogarithmicTrendModel::fit(const Points& points) {
  const auto [slope, offset] = fittedLine(points, logarithm, identity);
  setCoefficients(slope, offset);
}

double PowerTrendModel::valueAt(double x) const { return m_c0 * std::pow(x, m_c1); }

tql::WString PowerTrendModel::equationText(bool showEquation, bool showR2) const {
  return composeEquationText(showEquation, showR2, [&](std::u16string& text) {
    if (!formatTrendCoefficient(text, true, m_c0)) {
      return;
    } else if (std::fabs(m_c1) > DBL_EPSILON && std::fabs(m_c1) >= kCoefficientEpsilon) {
      // An exponent of 1 is plain x; any other is written after "x^".
      if (isUnitFactor(m_c1)) {
        text += u"x";
      } else {
        text += u"x^";
        formatTrendCoefficient(text, true, m_c1);
      }
    } else if (isUnitFactor(m_c0)) {
      // x^0 is 1: a unit factor with a vanishing exponent is the constant 1.
      text += u"1";
    }
  });
}

void PowerTrendModel::fit(const Points& points) {
  const auto [slope, offset] = fittedLine(points, logarithm, logarithm);
  setCoefficients(slope, std::exp(offset));
}

double PolynomialTrendModel::valueAt(double x) const {
  double sum = 0.0;
  double power = 1.0;
  for (auto c = m_coefficients.rbegin(); c != m_coefficients.rend(); ++c) {
    sum += *c * power;
    power *= x;
  }
  return sum;
}

tql::WString PolynomialTrendModel::equationText(bool showEquation, bool showR2) const {
  return composeEquationText(showEquation, showR2, [&](std::u16string& text) {
    bool anyWritten = false;
    const std::size_t m = m_coefficients.size();
    for (std::size_t i = 0; i < m; ++i) {
      const double c = m_coefficients[i];
      const uint32_t p = static_cast<uint32_t>(m - 1 - i);
      const bool leading = !anyWritten;
      if (!formatTrendCoefficient(text, leading, c)) continue;
      anyWritten = true;
      // A leading constant 1 would otherwise leave nothing in its place.
      if (p == 0 && leading && isUnitFactor(c)) text += u"1";
      appendPower(text, p);
    }
    if (!anyWritten) text += u"0";
  });
}

void PolynomialTrendModel::fit(const Points& points) {
  uint32_t m = std::min<uint32_t>(m_requested, static_cast<uint32_t>(points.size()));
  while (!solve(points, m) && m > 2) --m;
}

bool PolynomialTrendModel::solve(const Points& points, uint32_t m) {
  const std::size_t n = points.size();
  // C is the transposed design matrix, row k holding x^k; the reflections that make it lower
  // triangular are applied to y as they go, which gives Qᵀy without keeping the n × n matrix Q.
  std::vector<std::vector<double>> c(m, std::vector<double>(n, 1.0));
  for (uint32_t k = 1; k < m; ++k)
    for (std::size_t j = 0; j < n; ++j) c[k][j] = c[k - 1][j] * points[j].first;
  std::vector<double> qty(n);
  for (std::size_t j = 0; j < n; ++j) qty[j] = points[j].second;

  std::vector<double> v(n, 0.0);
  auto reflect = [&](std::vector<double>& row, uint32_t i, double beta) {
    double sum = 0.0;
    for (std::size_t j = i; j < n; ++j) sum += row[j] * v[j];
    const double w = beta * sum;
    for (std::size_t j = i; j < n; ++j) row[j] += v[j] * w;
  };
  for (uint32_t i = 0; i < m && i < n; ++i) {
    double s = 0.0;
    for (std::size_t j = i; j < n; ++j) {
      v[j] = c[i][j];
      s += v[j] * v[j];
    }
    const double root = std::sqrt(s);
    const double diagonal = c[i][i];
    v[i] += root;
    const double norm = s - diagonal * diagonal + (diagonal + root) * (diagonal + root);
    // A vanishing row (x values that repeat) has no reflection; its zero diagonal refuses the
    // system below or leaves coefficients that are not finite.
    const double beta = norm != 0.0 ? -2.0 / norm : 0.0;
    for (uint32_t r = 0; r < m; ++r) reflect(c[r], i, beta);
    reflect(qty, i, beta);
  }

  if (m > 2) {
    double largest = 0.0, smallest = std::numeric_limits<double>::infinity();
    for (uint32_t i = 0; i < m; ++i) {
      const double d = std::fabs(c[i][i]);
      largest = std::max(largest, d);
      smallest = std::min(smallest, d);
    }
    // A zero (or undefined) smallest magnitude refuses the system as an infinite ratio does.
    if (!(smallest > 0.0) || !(largest / smallest <= kMaxConditionRatio)) return false;
  }

  std::vector<double> solution(m, 0.0);
  for (uint32_t p = m; p-- > 0;) {
    double t = qty[p];
    for (uint32_t k = p + 1; k < m; ++k) t -= c[k][p] * solution[k];
    solution[p] = c[p][p] != 0.0 ? t / c[p][p] : std::numeric_limits<double>::quiet_NaN();
  }
  m_coefficients.assign(m, 0.0);
  for (uint32_t p = 0; p < m; ++p) m_coefficients[m - 1 - p] = solution[p];
  return true;
}

// Factories.

void fitTrendModel(const TrendPointSet& pointSet, TrendModel& model) {
  model.fit(pointSet.points);
  const double mean = pointSet.meanY;
  double ssr = 0.0, sst = 0.0;
  for (const auto& [x, y] : pointSet.points) {
    const double f = model.valueAt(x);
    ssr += (f - mean) * (f - mean);
    sst += (y - mean) * (y - mean);
  }
  model.setR2(std::fabs(sst) < DBL_EPSILON ? 0.0 : ssr / sst);
}

TrendModel* createLinearTrendModel(const TrendPointSet& pointSet) {
  if (!hasPoints(pointSet)) return nullptr;
  return makeFittedFinite<LinearTrendModel>(pointSet);
}

TrendModel* createExponentialTrendModel(const TrendPointSet& pointSet) {
  if (!hasPoints(pointSet) || !(pointSet.minY > 0.0)) return nullptr;
  return makeFittedFinite<ExponentialTrendModel>(pointSet);
}

TrendModel* createLogarithmicTrendModel(const TrendPointSet& pointSet) {
  if (!hasPoints(pointSet) || !(pointSet.minX > 0.0)) return nullptr;
  return makeFittedFinite<LogarithmicTrendModel>(pointSet);
}

TrendModel* createPowerTrendModel(const TrendPointSet& pointSet) {
  if (!hasPoints(pointSet) || !(pointSet.minX > 0.0) || !(pointSet.minY > 0.0)) return nullptr;
  return makeFittedFinite<PowerTrendModel>(pointSet);
}

TrendModel* createPolynomialTrendModel(const TrendPointSet& pointSet, int32_t degree) {
  if (!hasPoints(pointSet)) return nullptr;
  return makeFittedFinite<PolynomialTrendModel>(pointSet, degree);
}

TrendModel* createTrendModel(int32_t approximationType, const TrendPointSet& pointSet,
                             int32_t degree) {
  switch (approximationType) {
    case 0:
      return createLinearTrendModel(pointSet);
    case 1:
      return createExponentialTrendModel(pointSet);
    case 2:
      return createLogarithmicTrendModel(pointSet);
    case 3:
      return createPowerTrendModel(pointSet);
    case 4:
      return createPolynomialTrendModel(pointSet, degree);
    default:
      return nullptr;
  }
}

// Texts.

bool formatTrendCoefficient(std::u16string& text, bool leading, double c) {
  if (leading && isUnitFactor(c)) return true;
  if (std::fabs(c) < kCoefficientEpsilon) return false;
  if (c > 0.0 && !leading) text += u"+ ";
  if (c < 0.0) text += leading ? u"-" : u"- ";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.5g", std::fabs(c));
  std::u16string number;
  appendAscii(number, buffer);
  localizeDecimalSeparator(number);
  text += number;
  return true;
}

void localizeDecimalSeparator(std::u16string& text) {
  core::NumericFormat format;
  if (core::MODX_Process* process = core::current_process()) process->getNumericFormat(format);
  const std::size_t at = text.find_first_of(u".,");
  if (at == std::u16string::npos) return;
  text.replace(at, 1, format.decimalSeparator().view());
}

}  // namespace chart
