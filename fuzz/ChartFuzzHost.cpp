/*
 * Keeps one test process alive and moves charts and other objects through it: it makes them, then
 * turns them into bytes or text in memory and back. The object makers and the XML and delta
 * helpers reach that process through process(). The stream, save and load helpers work on the
 * object's own interfaces. Errors split in two: helpers answering bool report refused input as
 * false, while a lacking interface or service raises a platform exception. The compatibility
 * version is state of the shared process, so it holds for later calls until it is set again.
 */
#include "ChartFuzzHost.h"

#include "common/ChartModuleProcess.h"
#include "engine/BinarySerializable.h"
#include "engine/ChartChangeTransfer.h"
#include "platform/com/Identifiers.h"
#include "platform/core/Exception.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"
#include "platform/core/Picture.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/TestProcess.h"
#include "platform/xmob/XmobServices.h"

namespace chartfuzz {

host::TestProcess& process() {
  // Never destroyed: the fuzzer ends the program from wherever it is.
  static chart::test::ChartModuleProcess* const instance = new chart::test::ChartModuleProcess(
      chart::test::ChartModuleProcess::Options().withXmlBindings());
  return instance->process();
}

namespace {

// Raises when the service is absent, so the XML helpers stop here instead of handing a null
// registry to the serializer, reader and writer they make.
xmob::IXmobTypeRegistry* registry() {
  xmob::IXmobTypeRegistry* types =
      process().getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
  if (!types) core::throwPlatformError(u"The process has no XML type registry");
  return types;
}

// The returned pointer holds its own reference. Callers use it as a temporary, which lives to the
// end of the full expression and so through the toStream or fromStream call.
com::ComPtr<chart::BinarySerializable> storedForm(chart::IChart& chart) {
  com::ComPtr<chart::BinarySerializable> stored;
  if (chart.QueryInterface(chart::BinarySerializable::iid, stored.putVoid()) != S_OK)
    core::throwPlatformError(u"The chart has no binary stream form");
  return stored;
}

com::ComPtr<core::PersistentObject> persistentForm(IUnknown* object) {
  com::ComPtr<core::PersistentObject> persistent =
      com::queryInterface<core::PersistentObject>(object);
  if (!persistent) core::throwPlatformError(u"The object has no binary form");
  return persistent;
}

com::ComPtr<chart::ChartChangeTransfer> transferOf(chart::IChart& chart) {
  com::ComPtr<chart::ChartChangeTransfer> transfer =
      com::queryInterface<chart::ChartChangeTransfer>(&chart);
  if (!transfer) core::throwPlatformError(u"The chart has no change transfer");
  return transfer;
}

}  // namespace

com::ComPtr<chart::IChart> createChart() {
  return process().create<chart::IChart>(ids::kCLSID_Chart);
}

std::vector<uint8_t> writeStream(chart::IChart& chart, int32_t mode) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  storedForm(chart)->toStream(storage.get(), mode);
  return storage->takeBytes();
}

void readStream(chart::IChart& chart, std::vector<uint8_t> bytes, int32_t mode) {
  com::ComPtr<core::MemoryInStorage> storage = core::MemoryInStorage::create(std::move(bytes));
  storedForm(chart)->fromStream(storage.get(), mode);
}

bool readStreamInput(const uint8_t* data, std::size_t size, chart::IChart& chart, int32_t& mode) {
  if (size == 0) return false;
  // Bit 0 alone counts: a first byte of 2 gives mode 0 and 3 gives mode 1. The mode is set before
  // the read, so a caller knows it even after a refusal; an empty input leaves it untouched.
  mode = data[0] & 1;
  try {
    // An input of one byte is allowed and gives the reader an empty stream.
    readStream(chart, std::vector<uint8_t>(data + 1, data + size), mode);
  } catch (const core::Exception&) {
    return false;
  }
  return true;
}

com::ComPtr<IUnknown> createObject(const CLSID& clsid) {
  com::ComPtr<IUnknown> object = process().create<IUnknown>(clsid);
  if (!object) core::throwPlatformError(u"The class cannot be made");
  return object;
}

std::vector<uint8_t> saveObject(IUnknown* object) {
  com::ComPtr<core::MemoryOutStorage> storage = core::MemoryOutStorage::create();
  if (FAILED(persistentForm(object)->save(storage.get())))
    core::throwPlatformError(u"The object does not save");
  return storage->takeBytes();
}

bool loadObject(IUnknown* object, std::vector<uint8_t> bytes) {
  // A failure code means refusal, yet an object without the persistence interface still raises
  // from persistentForm. The temporary storage lives until load returns.
  return SUCCEEDED(
      persistentForm(object)->load(core::MemoryInStorage::create(std::move(bytes)).get()));
}

std::string writeXml(const core::Value& value, const core::Version& version) {
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
  com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(registry());
  com::ComPtr<xmob::IXmobWriteContext> context = xmob::createXmobContext(version);
  serializer->writeObject(writer.get(), context.get(), value);
  return writer->takeDocument();
}

core::Value readXml(const std::string& document, const core::Version& version) {
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
  com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(registry(), document);
  core::Value value;
  // The context is a temporary that is released once this statement ends, so it covers exactly the
  // one readObject call.
  serializer->readObject(
      reader.get(), xmob::createXmobContext(version).as<xmob::IXmobReadContext>().get(), value);
  return value;
}

std::string writeChanges(chart::IChart& chart, const core::Version& version) {
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
  com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(registry());
  com::ComPtr<xmob::IXmobWriteContext> context = xmob::createXmobContext(version);
  // Success codes other than S_OK, such as S_FALSE, also count as no delta.
  if (transferOf(chart)->writeChartChanges(serializer.as<xmob::IXmobFactory>().get(), writer.get(),
                                           context.get(), nullptr) != S_OK)
    core::throwPlatformError(u"The chart writes no delta");
  return writer->takeDocument();
}

bool readChanges(chart::IChart& chart, const std::string& delta) {
  // This call to registry() stands outside the try, so a process without a registry raises and is
  // not mistaken for a refused delta.
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry());
  com::ComPtr<xmob::IXmobReader> reader;
  // Text the reader cannot be created on counts as a refusal. An exception out of readChartChanges
  // is not caught and reaches the caller.
  try {
    reader = xmob::createXmobReader(registry(), delta);
  } catch (const core::Exception&) {
    return false;
  }
  return transferOf(chart)->readChartChanges(serializer.as<xmob::IXmobFactory>().get(),
                                             reader.get(), nullptr) == S_OK;
}

void setCompatibilityVersion(int32_t version) {
  process().appEnvironment().setCompatibilityVersion(version);
}

std::vector<uint8_t> paint(chart::IChart& chart, int32_t format, int32_t width, int32_t height) {
  core::KyPicture picture;
  chart.getPicture(picture, width, height, format, false, nullptr, nullptr, nullptr);
  return picture.data();
}

}  // namespace chartfuzz
