/*
 * Loads a chart engine from a module, fills it from a file's bytes and prints what it then reports
 * about itself. One object is used through two interfaces: the serializable one takes the stream
 * in, and the chart one answers the questions afterwards. The order is therefore fixed, with
 * reading before any count, title or series is asked for.
 */
#include "ChartInfoCommand.h"

#include <vector>

#include "ToolFiles.h"
#include "engine/BinarySerializable.h"
#include "engine/IChart.h"
#include "engine/SeriesInfo.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/host/ModuleLoader.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"

namespace charthost {

namespace {

// Stored charts are small; anything larger than this is not a chart stream we should buffer.
constexpr std::size_t kMaxStreamBytes = std::size_t{1} << 30;

std::string text(const core::LocalWString& value) { return tql::toUtf8(value.selectString(u"en")); }

}  // namespace

void printChartInfo(const std::string& file, const std::string& modulePath, std::ostream& out) {
  // Read before the module is loaded, so a file that cannot be read is reported without starting
  // the engine.
  std::vector<uint8_t> bytes = tools::readFile(file, kMaxStreamBytes);
  host::TestProcess process;
  // The order of these locals matters: the references to the chart, declared later, are released
  // first, then the loader, and the process last.
  host::ModuleLoader loader(process, modulePath);
  com::ComPtr<chart::BinarySerializable> stored =
      process.createObjectAs<chart::BinarySerializable>(ids::kCLSID_Chart);
  com::ComPtr<chart::IChart> engine = stored.as<chart::IChart>();
  if (!stored || !engine) core::throwPlatformError(u"The module has no chart engine");

  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(std::move(bytes));
  // Only the parsing is guarded, so the word "damaged" is kept for errors raised while the stream
  // is read.
  try {
    stored->fromStream(storage.get(), 0);
  } catch (const core::Exception& error) {
    core::throwPlatformError(u"The chart file \"" + tql::fromUtf8(file) + u"\" is damaged: " +
                             error.message());
  }

  const int32_t series = engine->getStoredSeriesCount();
  const int32_t points = engine->getStoredPointCount();
  out << "type=" << engine->getChartType() << " series=" << series << " points=" << points << "\n";
  out << "title=\"" << tql::toUtf8(engine->getTitleText())
      << "\" showTitle=" << engine->getShowTitle() << " showLegend=" << engine->getShowLegend()
      << " labelDelimiter=\"" << tql::toUtf8(engine->getLabelDelimiter()) << "\"\n";
  for (int32_t i = 0; i < series; ++i) {
    // A fresh info for each series, so nothing carries over from the one before.
    chart::SeriesInfo info;
    engine->getSeriesInfo(i, info);
    out << "series " << i << " id=" << info.Id << " \"" << text(info.Text) << "\"\n";
  }
  for (int32_t j = 0; j < points; ++j) {
    chart::PointInfo info;
    engine->getPointInfo(j, info);
    out << "point " << j << " \"" << text(info.Text) << "\"\n";
  }
}

}  // namespace charthost
