// Inputs that a large file or an attacker can make large, each at a size n and at 4n: the time at 4n
// must stay under six times the time at n (linear work, with room for cache effects).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/com/Creator.h"
#include "platform/core/ContextBases.h"
#include "platform/core/ListStream.h"
#include "platform/core/RecordValues.h"
#include "platform/grphcs/CairoGraphics.h"
#include "platform/grphcs/RecordingGraphics.h"
#include "platform/xmob/XMOBException.h"
#include "platform/xmob/XmobServices.h"

namespace {

// One UTF-16 string of state.range(0) code units read from a list stream.
void BM_ReadLongWString(benchmark::State& state) {
  const std::size_t units = static_cast<std::size_t>(state.range(0));
  core::ListOutStream out;
  out.put(tql::WString(units, u'x'));
  const std::vector<uint8_t> bytes = out.takeBytes();
  for (auto _ : state) {
    core::ListInStream in(bytes.data(), bytes.size());
    tql::WString text = in.getWString();
    if (text.size() != units) state.SkipWithError("wrong length");
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(bytes.size()));
}
// 32 MB (n), 64 MB and 128 MB (4n) of text: sizes that glibc allocates alike, by mapping pages.
BENCHMARK(BM_ReadLongWString)
    ->Arg(16 << 20)
    ->Arg(32 << 20)
    ->Arg(64 << 20)
    ->Unit(benchmark::kMillisecond);

constexpr const char16_t* kNamespace = u"urn:bench:hostile";
constexpr CLSID kCaptionType = com::guid("{2D0B6F5A-8C1E-4B7D-9A3F-51E6C2D48B90}");

constexpr const char* kPackage =
    "xmob-package 1\n"
    "namespace b urn:bench:hostile\n"
    "type b:Caption\n"
    "  0 Text core:LocalString\n"
    "end\n";

/// Reads the one property of a Caption and answers the number of languages of its text.
class CaptionBinding : public com::ObjectRoot<CaptionBinding>, public xmob::IXmobTypeBinding {
 public:
  static constexpr com::InterfaceEntry<CaptionBinding> kInterfaceMap[] = {
      com::entry<CaptionBinding, xmob::IXmobTypeBinding>()};
  CLSID getTypeClsid() override { return kCaptionType; }
  const tql::WString& getTypeName() override { return m_name; }
  const tql::WString& getNamespaceUri() override { return m_namespace; }
  void* getReserved() override { return nullptr; }
  IXmobTypeBinding* getThis() override { return this; }
  void write(xmob::IXmobSerializer*, xmob::IXmobWriter*, xmob::IXmobWriteContext*,
             const core::Value&) override {}
  void read(xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
            xmob::IXmobReadContext* context, core::GenericValue& result) override {
    core::Value text;
    serializer->readValue(reader, context, text);
    core::LocalWString languages;
    text.queryObject<core::ILocalString>()->get(languages);
    result.assign(core::Value(static_cast<int64_t>(languages.content().size())));
  }

 private:
  tql::WString m_name{u"Caption"};
  tql::WString m_namespace{kNamespace};
};

struct Services {
  Services() {
    registry = xmob::createXmobTypeRegistry(nullptr);
    registry->loadPackageText(kPackage, u"bench");
    registry->registerBinding(com::makeObject<CaptionBinding, xmob::IXmobTypeBinding>().get());
    serializer = xmob::createXmobSerializer(registry.get());
    context = xmob::createXmobContext(core::Version(8, 3, 24, 1)).as<xmob::IXmobReadContext>();
  }
  com::ComPtr<xmob::IXmobTypeRegistry> registry;
  com::ComPtr<xmob::IXmobSerializer> serializer;
  com::ComPtr<xmob::IXmobReadContext> context;
};

const Services& services() {
  static const Services s;
  return s;
}

const char* kCaptionStart =
    "<b:Caption xmlns:b=\"urn:bench:hostile\" xmlns:core=\"urn:platform:xmob:core\"";

// One multi-language text of state.range(0) languages (about 40 bytes each).
void BM_XmlLocalStringLanguages(benchmark::State& state) {
  const int64_t count = state.range(0);
  std::string document = std::string(kCaptionStart) + "><b:Text>";
  for (int64_t i = 0; i < count; ++i)
    document +=
        "<core:Item lang=\"l" + std::to_string(i) + "\">text " + std::to_string(i) + "</core:Item>";
  document += "</b:Text></b:Caption>";
  for (auto _ : state) {
    com::ComPtr<xmob::IXmobReader> reader =
        xmob::createXmobReader(services().registry.get(), document);
    core::Value read;
    services().serializer->readObject(reader.get(), services().context.get(), read);
    if (read.getNumeric().toInt64() != count) state.SkipWithError("wrong language count");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(document.size()));
}
// 200,000 and 800,000 languages (8 MB and 33 MB).
BENCHMARK(BM_XmlLocalStringLanguages)->Arg(200000)->Arg(800000)->Unit(benchmark::kMillisecond);

// One element of state.range(0) attributes, which the reader refuses as beyond its limits.
void BM_XmlManyAttributesRefused(benchmark::State& state) {
  const int64_t count = state.range(0);
  std::string document = kCaptionStart;
  for (int64_t i = 0; i < count; ++i) document += " a" + std::to_string(i) + "=\"1\"";
  document += "/>";
  for (auto _ : state) {
    try {
      com::ComPtr<xmob::IXmobReader> reader =
          xmob::createXmobReader(services().registry.get(), document);
      state.SkipWithError("not refused");
    } catch (const xmob::XMOBException& e) {
      if (e.code() != xmob::toInt(xmob::ErrorCode::LimitExceeded))
        state.SkipWithError("refused as something else");
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(document.size()));
}
// 200,000 and 800,000 attributes (2.3 MB and 10 MB).
BENCHMARK(BM_XmlManyAttributesRefused)->Arg(200000)->Arg(800000)->Unit(benchmark::kMillisecond);

// A title of state.range(0) characters wrapped into a box: by the recording target's fixed metrics
// (range(1) == 0) or by the Cairo target's DejaVu Sans; without a space into 200 pixels
// (range(2) == 0), or of one-letter words into 4000 pixels, hundreds of words a line.
void BM_WrapTitle(benchmark::State& state) {
  const std::size_t length = static_cast<std::size_t>(state.range(0));
  const bool isWords = state.range(2) != 0;
  const int32_t width = isWords ? 4000 : 200;
  core::KyLogFont font;
  font.lfHeight = -13;
  font.lfWeight = core::KyLogFont::kNormalWeight;
  font.setFaceName(tql::WString(u"DejaVu Sans"));
  tql::WString title;
  for (std::size_t i = 0; i < length; ++i)
    title.push_back(isWords && i % 2 == 1 ? u' ' : static_cast<char16_t>(u'a' + i % 26));
  for (auto _ : state) {
    // A fresh target each time: the recording target keeps a log of every call.
    com::ComPtr<grphcs::IGraphics> target =
        state.range(1) == 0 ? grphcs::RecordingGraphics::create()
                            : grphcs::CairoGraphics::create(core::Size(200, 200));
    core::Rect box;
    if (target->measureTextBlock(title.data(), static_cast<int32_t>(title.size()),
                                 core::Rect(0, 0, width, 0), font, grphcs::TextOptions{},
                                 &box) != S_OK)
      state.SkipWithError("not measured");
    benchmark::DoNotOptimize(box);
  }
}
// 250,000 and 1,000,000 characters.
BENCHMARK(BM_WrapTitle)
    ->Args({250000, 0, 0})
    ->Args({1000000, 0, 0})
    ->Args({250000, 1, 0})
    ->Args({1000000, 1, 0})
    ->Args({250000, 0, 1})
    ->Args({1000000, 0, 1})
    ->Args({250000, 1, 1})
    ->Args({1000000, 1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
