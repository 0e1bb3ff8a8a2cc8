// Throughput of the XML object-binding services: one document of 1,000,000 simple property
// elements written through the serializer, read back through it, and the same bytes parsed by
// libxml2's text reader alone, for comparison. Figures are MB/s of document text.
#include <benchmark/benchmark.h>
#include <libxml/xmlreader.h>

#include <string>

#include "platform/com/Creator.h"
#include "platform/core/ContextBases.h"
#include "platform/xmob/XmobServices.h"

namespace {

// The write loop, the reported element counter and the read check all use this count, so they
// change together. The document grows with it, and its byte size must stay within int because
// libxml2 takes the length as one.
constexpr int32_t kElements = 1000000;
constexpr const char16_t* kNamespace = u"urn:bench:8.2/data/chart";
constexpr CLSID kBulkType = com::guid("{CAC76900-3969-4180-A877-9BBE02A13983}");

// The namespace must equal kNamespace and the type name BulkBinding's m_name, since write() looks
// the type up by that pair and uses the result at once. Property numbers 0 to 2 and their types
// must match the order of the values there.
constexpr const char* kPackage =
    "xmob-package 1\n"
    "namespace b urn:bench:8.2/data/chart\n"
    "type b:Bulk\n"
    "  0 Number xs:int\n"
    "  1 Flag xs:boolean\n"
    "  2 Name xs:string\n"
    "end\n";

// Carries no data: its type identifier, shared with BulkBinding, is all it offers, and the binding
// generates the content itself.
class BulkValue : public com::ObjectRoot<BulkValue>, public core::ValueImplBase {
 public:
  static constexpr com::InterfaceEntry<BulkValue> kInterfaceMap[] = {
      com::entry<BulkValue, core::IValue>()};
  CLSID getTypeCLSID() override { return kBulkType; }
};

/// Writes kElements properties cycling through an int, a bool and a short string; reads them back
/// and counts what it read.
class BulkBinding : public com::ObjectRoot<BulkBinding>, public xmob::IXmobTypeBinding {
 public:
  static constexpr com::InterfaceEntry<BulkBinding> kInterfaceMap[] = {
      com::entry<BulkBinding, xmob::IXmobTypeBinding>()};
  CLSID getTypeClsid() override { return kBulkType; }
  const tql::WString& getTypeName() override { return m_name; }
  const tql::WString& getNamespaceUri() override { return m_namespace; }
  void* getReserved() override { return nullptr; }
  IXmobTypeBinding* getThis() override { return this; }
  void write(xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
             xmob::IXmobWriteContext* context, const core::Value&) override {
    // Looked up once before the loop, so that the per-element work is writeValue alone.
    xmob::IXmobObjectType* type =
        serializer->getFactory()->findType(m_namespace, m_name)->type()->objectType();
    xmob::IXmobProperty* properties[] = {type->property(0), type->property(1), type->property(2)};
    const core::Value values[] = {core::Value(int32_t{123456}), core::Value(true),
                                  core::Value(u"item")};
    // Index i % 3 pairs each value with its own property: 0 gives Number 123456, 1 gives Flag
    // true, 2 gives Name "item", 3 gives Number again. With 1,000,000 elements Number is written
    // 333,334 times and the other two 333,333 times each.
    for (int32_t i = 0; i < kElements; ++i)
      serializer->writeValue(writer, context, values[i % 3], properties[i % 3],
                             xmob::kWriteDeclared);
  }
  void read(xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
            xmob::IXmobReadContext* context, core::GenericValue& result) override {
    int64_t count = 0;
    core::Value v;
    // The loop has no other exit than a node that is not an element, so it relies on readValue
    // moving the reader past the element it read.
    while (reader->nodeKind() == xmob::kNodeElement) {
      serializer->readValue(reader, context, v);
      ++count;
    }
    result.assign(core::Value(count));
  }

 private:
  tql::WString m_name{u"Bulk"};
  tql::WString m_namespace{kNamespace};
};

struct Services {
  Services() {
    registry = xmob::createXmobTypeRegistry(nullptr);
    registry->loadPackageText(kPackage, u"bench");
    registry->registerBinding(com::makeObject<BulkBinding, xmob::IXmobTypeBinding>().get());
    registry->setPreferredPrefix(u"b", kNamespace);
    serializer = xmob::createXmobSerializer(registry.get());
    context = xmob::createXmobContext(core::Version(8, 3, 24, 1));
  }
  std::string write() const {
    com::ComPtr<xmob::IXmobWriter> writer =
        xmob::createXmobWriter(registry.get(), xmob::XmobWriterOptions{false});
    serializer->writeObject(writer.get(), context.get(),
                            core::Value(com::makeObject<BulkValue, core::IValue>()));
    return writer->takeDocument();
  }
  // Declared first, so it is released last, after the serializer made from it.
  com::ComPtr<xmob::IXmobTypeRegistry> registry;
  com::ComPtr<xmob::IXmobSerializer> serializer;
  com::ComPtr<xmob::IXmobWriteContext> context;
};

const Services& services() {
  static const Services s;
  return s;
}

// Written once on first use and then kept, so both reading benchmarks parse identical bytes.
// Calling it before their timed loops keeps the writing out of their figures.
const std::string& document() {
  static const std::string d = services().write();
  return d;
}

void setRate(benchmark::State& state, std::size_t bytes) {
  // The library multiplies the value by the iterations and divides by the elapsed time: 40,000,000
  // bytes become 40, and 10 iterations in 2 s report 200 MB/s. A megabyte is 1e6 bytes here.
  state.counters["MB"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                            benchmark::Counter::kIsIterationInvariantRate);
  state.counters["elements"] = kElements;
}

void BM_XmobWrite(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = services().write();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  setRate(state, bytes);
}

void BM_XmobRead(benchmark::State& state) {
  const std::string& text = document();
  com::ComPtr<xmob::IXmobReadContext> context = services().context.as<xmob::IXmobReadContext>();
  for (auto _ : state) {
    // A reader is used up by one pass, so each iteration makes its own; the context is reused.
    com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(services().registry.get(), text);
    core::Value count;
    services().serializer->readObject(reader.get(), context.get(), count);
    if (count.getNumeric().toInt64() != kElements) state.SkipWithError("wrong element count");
  }
  setRate(state, text.size());
}

void BM_LibXmlParseOnly(benchmark::State& state) {
  const std::string& text = document();
  for (auto _ : state) {
    xmlTextReaderPtr reader = xmlReaderForMemory(text.data(), static_cast<int>(text.size()),
                                                 nullptr, "UTF-8", XML_PARSE_NONET);
    int64_t nodes = 0;
    // The call returns 1 for a node, 0 at the end and -1 on an error, so either of the last two
    // ends the loop.
    while (xmlTextReaderRead(reader) == 1) {
      if (xmlTextReaderNodeType(reader) == XML_READER_TYPE_TEXT)
        benchmark::DoNotOptimize(xmlTextReaderConstValue(reader));
      // End tags count as nodes too: an element holding text adds three, its start, its text and
      // its end.
      ++nodes;
    }
    xmlFreeTextReader(reader);
    benchmark::DoNotOptimize(nodes);
  }
  setRate(state, text.size());
}

BENCHMARK(BM_XmobWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_XmobRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LibXmlParseOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
