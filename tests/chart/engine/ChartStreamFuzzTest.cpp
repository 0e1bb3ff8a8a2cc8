// Damaged and hostile streams: truncated, bit-flipped and count-inflated variants of valid ones
// end in a platform exception that leaves the chart as it was, or in a valid chart.
#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "ChartStreamLegacyWriter.h"
#include "ChartStreamTestSupport.h"
#include "common/PersistedBytes.h"
#include "platform/core/ListStream.h"
#include "platform/core/Picture.h"

namespace chart::test {
namespace {

class ChartStreamFuzzTest : public ChartEngineTest {};

/// One damaged copy of base: cut, flipped bits, or a 32-bit word replaced by a huge count.
std::vector<uint8_t> damage(const std::vector<uint8_t>& base, std::mt19937& random) {
  std::vector<uint8_t> bytes = base;
  std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
  switch (random() % 3) {
    case 0:
      bytes.resize(position(random));
      break;
    case 1: {
      const int flips = 1 + static_cast<int>(random() % 8);
      for (int k = 0; k < flips; ++k)
        bytes[position(random)] ^= static_cast<uint8_t>(1u << (random() % 8));
      break;
    }
    default: {
      static constexpr uint32_t kHuge[] = {0x7FFFFFFFu, 0xFFFFFFFFu, 0x80000000u,
                                           1000000u,    65537u,      4096u};
      const uint32_t word = kHuge[random() % std::size(kHuge)];
      const std::size_t at = position(random);
      if (at + sizeof word <= bytes.size()) std::memcpy(&bytes[at], &word, sizeof word);
      break;
    }
  }
  return bytes;
}

TEST_F(ChartStreamFuzzTest, DamagedStreamsRaiseAndLeaveTheChartAsItWas) {
  struct Case {
    const char* name;
    int32_t mode;
    int32_t legacyVersion;  // 0: the component's own writer
    int32_t variants;
  };
  const Case cases[] = {
      {"version 74, generic values", 0, 0, 1500},
      {"version 74, component values", 1, 0, 700},
      {"version 57", 0, 57, 500},
      {"version 12", 0, 12, 300},
  };
  std::mt19937 random(20240229u);
  com::ComPtr<IChart> target = createChart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> base;
    if (c.legacyVersion == 0) {
      com::ComPtr<IChart> source = createChart();
      fillRichChart(body(source));
      base = writeChartBytes(body(source), c.mode);
    } else {
      LegacyChart spec;
      spec.version = c.legacyVersion;
      base = writeLegacyChartStream(spec);
    }
    int32_t failures = 0;
    std::vector<uint8_t> before = writeChartBytes(body(target));
    for (int32_t k = 0; k < c.variants; ++k) {
      const std::vector<uint8_t> bytes = damage(base, random);
      try {
        readChartBytes(body(target), bytes, c.mode);
      } catch (const core::Exception&) {
        ++failures;
        ASSERT_EQ(writeChartBytes(body(target)), before) << "variant " << k << " changed the chart";
        continue;
      }
      // A stream that reads is a valid chart: it writes and reads back to the same form.
      before = writeChartBytes(body(target));
      com::ComPtr<IChart> copy = createChart();
      ASSERT_NO_THROW(readChartBytes(body(copy), before)) << "variant " << k;
      ASSERT_EQ(writeChartBytes(body(copy)), before) << "variant " << k;
    }
    EXPECT_GT(failures, c.variants / 4);
  }
}

TEST_F(ChartStreamFuzzTest,
       OldFormatsWithADoubleAtTheEdgeOfTheRangesLoadOrAreRefusedAndWhatLoadsPaints) {
  // Each double of the stream in turn takes each value; a stream that loads paints on both routes.
  const double extremes[] = {2147483648.0, -2147483648.0, 1e308, -1e308};
  // Line, column and scatter: the line marks, the category labels and the scatter plot.
  const int32_t types[] = {0, 4, 43};
  com::ComPtr<IChart> target = createChart();
  int32_t painted = 0;
  for (int32_t legacyVersion : {12, 34, 57}) {
    for (int32_t type : types) {
      LegacyChart spec;
      spec.version = legacyVersion;
      spec.chartType = type;
      const std::vector<uint8_t> base = writeLegacyChartStream(spec);
      const std::vector<std::size_t> offsets = listItemPayloads(base, core::ListItemType::Double);
      ASSERT_FALSE(offsets.empty());
      for (std::size_t at : offsets) {
        for (double value : extremes) {
          SCOPED_TRACE("version " + std::to_string(legacyVersion) + ", type " +
                       std::to_string(type) + ", double at " + std::to_string(at) + " = " +
                       std::to_string(value));
          std::vector<uint8_t> bytes = base;
          std::memcpy(&bytes[at], &value, sizeof value);
          try {
            readChartBytes(body(target), bytes);
          } catch (const core::Exception&) {
            continue;
          }
          ++painted;
          for (int32_t version : {80315, 80324}) {
            setCompatibilityVersion(version);
            for (int32_t format : {core::kPictureFormatPng, core::kPictureFormatMarkup}) {
              core::KyPicture picture;
              EXPECT_NO_THROW(
                  target->getPicture(picture, 120, 80, format, false, nullptr, nullptr, nullptr))
                  << "route " << version << ", format " << format;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(painted, 0);
}

TEST_F(ChartStreamFuzzTest,
       OldFormatsWithANumberThatIsNoItemAreRefusedOrReadBackFromTheirOwnStream) {
  // Each 32-bit number of the stream in turn takes each value. What the reader keeps, the writer
  // writes and the reader takes again: a kept setting that no enumeration has as an item would make
  // the chart's own stream damaged.
  const int32_t values[] = {2050, -1, 1234567};
  com::ComPtr<IChart> target = createChart();
  int32_t read = 0;
  for (int32_t legacyVersion : {12, 34, 44, 57, 58, 59, 74}) {
    LegacyChart spec;
    spec.version = legacyVersion;
    const std::vector<uint8_t> base = writeLegacyChartStream(spec);
    const std::vector<std::size_t> offsets = listItemPayloads(base, core::ListItemType::Int32);
    ASSERT_FALSE(offsets.empty());
    for (std::size_t at : offsets) {
      for (int32_t value : values) {
        SCOPED_TRACE("version " + std::to_string(legacyVersion) + ", number at " +
                     std::to_string(at) + " = " + std::to_string(value));
        std::vector<uint8_t> bytes = base;
        std::memcpy(&bytes[at], &value, sizeof value);
        const std::vector<uint8_t> before = writeChartBytes(target.get());
        try {
          readChartBytes(body(target), bytes);
        } catch (const core::Exception&) {
          EXPECT_EQ(writeChartBytes(target.get()), before) << "a refused stream changed the chart";
          continue;
        }
        ++read;
        const std::vector<uint8_t> own = writeChartBytes(target.get());
        com::ComPtr<IChart> copy = createChart();
        try {
          readChartBytes(body(copy), own);
        } catch (const core::Exception& error) {
          ADD_FAILURE() << "the chart's own stream does not read back: " << error.what();
          continue;
        }
        EXPECT_EQ(writeChartBytes(copy.get()), own);
      }
    }
  }
  EXPECT_GT(read, 0);
}

TEST_F(ChartStreamFuzzTest, HugeCountsAreRefusedBeforeAllocation) {
  struct Case {
    const char* name;
    bool seriesDesign;
    bool valuesNotStored;
    int32_t seriesCount;
    int32_t pointCount;
  };
  const Case cases[] = {
      {"records promised but missing", true, false, 900000, 3},
      {"counts without records", false, true, 1000000, 1},
      {"cells without data", false, true, 5000, 100},
      {"negative count", true, false, -5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyChart spec;
    spec.version = 57;
    spec.seriesDesign = c.seriesDesign;
    spec.pointsDesign = c.seriesDesign;
    spec.valuesNotStored = c.valuesNotStored;
    spec.seriesCount = c.seriesDesign ? 2 : c.seriesCount;
    spec.pointCount = c.seriesDesign ? 3 : c.pointCount;
    std::vector<uint8_t> bytes = writeLegacyChartStream(spec);
    if (c.seriesDesign) {
      // Patch the stored series count (the first int after the design flag) to the hostile one.
      core::ListOutStream probe;
      probe.put(int32_t{2});
      const std::vector<uint8_t>& pattern = probe.bytes();
      auto found = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
      ASSERT_NE(found, bytes.end());
      std::memcpy(&*(found + 1), &c.seriesCount, sizeof(int32_t));
    }
    com::ComPtr<IChart> chart = createChart();
    const std::vector<uint8_t> before = writeChartBytes(body(chart));
    EXPECT_THROW(readChartBytes(body(chart), bytes), core::Exception);
    EXPECT_EQ(writeChartBytes(body(chart)), before);
  }
}

}  // namespace
}  // namespace chart::test
