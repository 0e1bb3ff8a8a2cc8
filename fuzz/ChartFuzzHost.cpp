#include "ChartFuzzHost.h"

#include "module/ChartModule.h"
#include "module/ClassTable.h"
#include "platform/com/Identifiers.h"
#include "platform/core/Exception.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/host/TestProcess.h"

namespace chartfuzz {
namespace {

host::TestProcess& process() {
  // Never destroyed: the fuzzer ends the program from wherever it is.
  static host::TestProcess* const instance = [] {
    auto* made = new host::TestProcess();
    for (core::ModuleClassRecord* record : chart::moduleClassRecords())
      if (made->registerClass(*record, chart::chartModule()) != S_OK)
        core::throwPlatformError(u"A class of the chart module does not register");
    return made;
  }();
  return *instance;
}

com::ComPtr<chart::BinarySerializable> storedForm(chart::IChart& chart) {
  com::ComPtr<chart::BinarySerializable> stored;
  if (chart.QueryInterface(chart::BinarySerializable::iid, stored.putVoid()) != S_OK)
    core::throwPlatformError(u"The chart has no binary stream form");
  return stored;
}

}  // namespace

com::ComPtr<chart::IChart> createChart() { return process().create<chart::IChart>(ids::kCLSID_Chart); }

std::vector<uint8_t> writeStream(chart::IChart& chart, int32_t mode) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  storedForm(chart)->toStream(storage.get(), mode);
  return storage->takeBytes();
}

void readStream(chart::IChart& chart, std::vector<uint8_t> bytes, int32_t mode) {
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(std::move(bytes));
  storedForm(chart)->fromStream(storage.get(), mode);
}

}  // namespace chartfuzz
