#include "paint/NiceStep.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exception.h"

namespace chart {
namespace {

// The render model's scale took its powers of ten from text ("1e<e>"): the shared one gives the
// same decimal, scale included, over every exponent a double's logarithm can give.
TEST(NiceStep, PowersOfTenAreExactAndMatchTheirText) {
  for (int32_t exponent = -330; exponent <= 310; ++exponent) {
    SCOPED_TRACE(exponent);
    const core::Numeric power = powerOfTen(exponent);
    const core::Numeric text = core::Numeric::fromString("1e" + std::to_string(exponent));
    ASSERT_EQ(power, text);
    EXPECT_EQ(power.scale(), -exponent);
  }
  EXPECT_EQ(powerOfTen(2) * core::Numeric::fromString("0.01"), core::Numeric(1));
  EXPECT_THROW(powerOfTen(core::Numeric::kMaxScale + 1), core::Exception);
  EXPECT_THROW(powerOfTen(-core::Numeric::kMaxScale - 1), core::Exception);
}

TEST(NiceStep, MantissasTakeTheirMultiple) {
  struct Case {
    const char* mantissa;
    int32_t atLeast;
    int32_t above;
    int32_t nearest;
  };
  // Indices into 1, 2, 5, 10.
  const Case cases[] = {
      {"0", 0, 0, 0},    {"1", 0, 1, 0},    {"1.01", 1, 1, 0}, {"1.5", 1, 1, 1},
      {"2", 1, 2, 1},    {"2.99", 2, 2, 1}, {"3", 2, 2, 2},    {"5", 2, 3, 2},
      {"6.99", 3, 3, 2}, {"7", 3, 3, 3},    {"10", 3, 3, 3},   {"12", 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mantissa);
    const core::Numeric mantissa = core::Numeric::fromString(c.mantissa);
    EXPECT_EQ(niceMultipleIndex(mantissa, NiceRounding::AtLeast), c.atLeast);
    EXPECT_EQ(niceMultipleIndex(mantissa, NiceRounding::Above), c.above);
    EXPECT_EQ(niceMultipleIndex(mantissa, NiceRounding::Nearest), c.nearest);
  }
}

}  // namespace
}  // namespace chart
