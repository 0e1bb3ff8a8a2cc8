#pragma once
// The regression models a trend line is drawn from: the point set a model is fitted to, the five
// models behind TrendModel, their factories, the determination factor and the equation text.
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/tql/BasicString.h"

namespace chart {

/// The points a model is fitted to, with their statistics. Its holder fills points, then calls
/// computePointSetStats, then a factory; a new record is all zero (statsValid false).
struct TrendPointSet {
  int32_t referenceCount = 0;
  bool statsValid = false;
  uint32_t count = 0;
  double maxX = 0.0;
  double maxY = 0.0;
  double minX = 0.0;
  double minY = 0.0;
  double meanY = 0.0;
  std::vector<std::pair<double, double>> points;
};

/// Sets the statistics of pointSet from points (normally the record's own vector). An empty
/// list gives count 0 and a meanY that is not a number; no factory accepts it.
void computePointSetStats(TrendPointSet& pointSet,
                          const std::vector<std::pair<double, double>>& points);

/// A fitted regression model, counted by its own interlocked count: a factory hands it out with
/// count 1, and the release that brings the count to 0 destroys it.
class TrendModel {
 public:
  TrendModel(const TrendModel&) = delete;
  TrendModel& operator=(const TrendModel&) = delete;

  /// "y = " and the equation when showEquation, the "R^2 = " line when showR2 (after a line
  /// break when both); empty when neither.
  virtual tql::WString equationText(bool showEquation, bool showR2) const = 0;
  virtual double valueAt(double x) const = 0;
  /// The approximation type: 0 linear, 1 exponential, 2 logarithmic, 3 power, 4 polynomial.
  virtual int32_t kind() const = 0;
  virtual void fit(const std::vector<std::pair<double, double>>& points) = 0;
  void setR2(double value) { m_r2 = value; }
  double getR2() const { return m_r2; }

  void addRef() { m_refs.fetch_add(1, std::memory_order_relaxed); }
  void release() {
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  int32_t referenceCount() const { return m_refs.load(); }

 protected:
  TrendModel() = default;
  virtual ~TrendModel();

  /// The "R^2 = " line appended to text.
  void appendDeterminationText(std::u16string& text) const;
  /// The text equationText describes, with writeRightSide(text) appending what follows "y = ".
  template <class WriteRightSide>
  tql::WString composeEquationText(bool showEquation, bool showR2,
                                   WriteRightSide writeRightSide) const {
    std::u16string text;
    if (showEquation) {
      text += u"y = ";
      writeRightSide(text);
    }
    if (showR2) {
      if (showEquation) text += u"\n";
      appendDeterminationText(text);
    }
    return tql::WString(std::u16string_view(text));
  }

 private:
  std::atomic<int32_t> m_refs{1};
  double m_r2 = 0.0;
};

/// The models with a slope-like coefficient c1 and an offset-like coefficient c0.
class TwoCoefficientTrendModel : public TrendModel {
 public:
  void getCoefficients(double& c1, double& c0) const {
    c1 = m_c1;
    c0 = m_c0;
  }
  void setCoefficients(double c1, double c0) {
    m_c1 = c1;
    m_c0 = c0;
  }

 protected:
  double m_c1 = 0.0;
  double m_c0 = 0.0;
};

/// c1·x + c0.
class LinearTrendModel final : public TwoCoefficientTrendModel {
 public:
  tql::WString equationText(bool showEquation, bool showR2) const override;
  double valueAt(double x) const override { return m_c1 * x + m_c0; }
  int32_t kind() const override { return 0; }
  void fit(const std::vector<std::pair<double, double>>& points) override;
};

/// c0·exp(c1·x), fitted on ln y.
class ExponentialTrendModel final : public TwoCoefficientTrendModel {
 public:
  tql::WString equationText(bool showEquation, bool showR2) const override;
  double valueAt(double x) const override;
  int32_t kind() const override { return 1; }
  void fit(const std::vector<std::pair<double, double>>& points) override;
};

/// c1·ln(x) + c0, and 0 where x is not positive.
class LogarithmicTrendModel final : public TwoCoefficientTrendModel {
 public:
  tql::WString equationText(bool showEquation, bool showR2) const override;
  double valueAt(double x) const override;
  int32_t kind() const override { return 2; }
  void fit(const std::vector<std::pair<double, double>>& points) override;
};

/// c0·x^c1, fitted on ln x and ln y.
class PowerTrendModel final : public TwoCoefficientTrendModel {
 public:
  tql::WString equationText(bool showEquation, bool showR2) const override;
  double valueAt(double x) const override;
  int32_t kind() const override { return 3; }
  void fit(const std::vector<std::pair<double, double>>& points) override;
};

/// A polynomial fitted by least squares through Householder reflections; the coefficient vector
/// runs from the highest power to the constant term. An ill-conditioned system is solved again
/// with one coefficient fewer, down to a straight line; getDegree still reports the degree asked.
class PolynomialTrendModel final : public TrendModel {
 public:
  explicit PolynomialTrendModel(int32_t degree) : m_requested(static_cast<uint32_t>(degree) + 1u) {}

  tql::WString equationText(bool showEquation, bool showR2) const override;
  double valueAt(double x) const override;
  int32_t kind() const override { return 4; }
  void fit(const std::vector<std::pair<double, double>>& points) override;
  int32_t getDegree() const { return static_cast<int32_t>(m_requested - 1u); }
  const std::vector<double>& coefficients() const { return m_coefficients; }

 private:
  /// Solves with m coefficients; false when the conditioning test refuses the system.
  bool solve(const std::vector<std::pair<double, double>>& points, uint32_t m);

  std::vector<double> m_coefficients;
  uint32_t m_requested;
};

// Factories: each answers a fitted model with count 1, or null when the point set has no valid
// statistics, fewer than 2 points, lies outside the model's domain (x ≤ 0 for the logarithmic and
// power models, y ≤ 0 for the exponential and power models), when the fit gives coefficients that
// are not finite (all x equal), or when memory runs out. None of them raises.

TrendModel* createLinearTrendModel(const TrendPointSet& pointSet);
TrendModel* createExponentialTrendModel(const TrendPointSet& pointSet);
TrendModel* createLogarithmicTrendModel(const TrendPointSet& pointSet);
TrendModel* createPowerTrendModel(const TrendPointSet& pointSet);
/// degree + 1 coefficients at most, and never more than there are points.
TrendModel* createPolynomialTrendModel(const TrendPointSet& pointSet, int32_t degree);
/// The factory of an approximation type (0..4; the degree serves only the polynomial); null for
/// any other type.
TrendModel* createTrendModel(int32_t approximationType, const TrendPointSet& pointSet,
                             int32_t degree);

/// Fits model to the points of pointSet and sets its determination factor: the explained sum of
/// squares over the total sum of squares, on the untransformed y values; 0 when all y are equal.
void fitTrendModel(const TrendPointSet& pointSet, TrendModel& model);

/// Appends coefficient c to text as the equation texts write it ("%.5g", the process's decimal
/// separator). leading marks a coefficient that begins a term without a sign of its own: a
/// leading 1 writes nothing; a magnitude below 1e-7 writes nothing and answers false (the term
/// is dropped). Answers whether the term is written.
bool formatTrendCoefficient(std::u16string& text, bool leading, double c);

/// Replaces the first "." or "," of text by the decimal separator of the process's number format.
void localizeDecimalSeparator(std::u16string& text);

/// A counted reference to a TrendModel.
class TrendModelRef {
 public:
  TrendModelRef() = default;
  /// Takes over the count a factory handed out.
  static TrendModelRef adopt(TrendModel* model) {
    TrendModelRef ref;
    ref.m_model = model;
    return ref;
  }
  TrendModelRef(const TrendModelRef& other) : m_model(other.m_model) {
    if (m_model) m_model->addRef();
  }
  TrendModelRef(TrendModelRef&& other) noexcept : m_model(other.m_model) {
    other.m_model = nullptr;
  }
  TrendModelRef& operator=(TrendModelRef other) noexcept {
    std::swap(m_model, other.m_model);
    return *this;
  }
  ~TrendModelRef() {
    if (m_model) m_model->release();
  }
  TrendModel* get() const { return m_model; }
  TrendModel* operator->() const { return m_model; }
  TrendModel& operator*() const { return *m_model; }
  explicit operator bool() const { return m_model != nullptr; }
  void reset() { *this = TrendModelRef(); }

 private:
  TrendModel* m_model = nullptr;
};

}  // namespace chart
