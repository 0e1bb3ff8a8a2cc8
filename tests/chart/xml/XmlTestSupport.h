#pragma once
// The fixtures of the XML form tests: a process with every class of the module and the module's
// XML registration (bindings, type package, prefix), documents written and read through the
// host's serializer for a chosen target version, and a holder type of the test's own whose
// write and read the tests supply, for the records that live inside other objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChartModule.h"
#include "ClassTable.h"
#include "common/ChartModuleProcess.h"
#include "common/PersistedBytes.h"
#include "module/XmlNamespaces.h"
#include "module/XmlRegistration.h"
#include "platform/com/ComPtr.h"
#include "platform/core/RecordValues.h"
#include "platform/core/Version.h"
#include "platform/host/FakeAppEnvironment.h"
#include "platform/host/TestProcess.h"
#include "platform/tql/Utf.h"
#include "platform/xmob/XMOBException.h"
#include "platform/xmob/XmobServices.h"
#include "xml/XmlObjectReader.h"
#include "xml/XmlObjectWriter.h"

namespace chart::test {

/// The version documents are written for unless a test says otherwise.
inline constexpr core::Version kCurrentVersion{8, 3, 24, 1};

/// What the error-code helpers answer for an exception that is no XMOBException.
inline constexpr int32_t kNoXmlError = -2;

/// The namespace of the test's holder type "Holder", whose property 0 takes any value and whose
/// other properties the test package declares as records of the component.
inline constexpr const char16_t* kHolderNamespace = u"urn:test:chart-xml";
inline constexpr CLSID kHolderType = com::guid("{0F5E4C0B-6B5E-4C87-9E43-2C1C6A1D7F11}");

/// What a holder writes and reads: the tests' own functions over the binding's arguments.
struct HolderHooks {
  std::function<void(xmob::IXmobTypeBinding*, xmob::IXmobSerializer*, xmob::IXmobWriter*,
                     xmob::IXmobWriteContext*)>
      write;
  std::function<void(xmob::IXmobTypeBinding*, xmob::IXmobSerializer*, xmob::IXmobReader*,
                     xmob::IXmobReadContext*)>
      read;
};

class XmlFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  host::TestProcess& process() { return m_module->process(); }
  xmob::IXmobTypeRegistry* registry() { return m_registry; }
  void setCompatibilityVersion(int32_t version) {
    process().appEnvironment().setCompatibilityVersion(version);
  }

  template <class I>
  com::ComPtr<I> make(const CLSID& clsid) {
    com::ComPtr<I> object = process().create<I>(clsid);
    EXPECT_TRUE(object);
    return object;
  }
  template <class I>
  static core::Value valueOf(I* object) {
    return core::Value(com::queryInterface<core::IValue>(object));
  }

  /// value written as a document for version (its root named after its type).
  std::string write(const core::Value& value, const core::Version& version = kCurrentVersion);
  /// value written as a document through a write context of the caller's.
  std::string write(const core::Value& value, xmob::IXmobWriteContext* context);
  /// The value a document reads as; raises what the reading raises.
  core::Value read(const std::string& document, const core::Version& version = kCurrentVersion);
  /// The code of the XMOBException that reading document raises; -1 when it raises none,
  /// kNoXmlError when it raises another exception.
  int32_t readErrorCode(const std::string& document);
  /// The code of the XMOBException that writing value raises; -1 when it raises none.
  int32_t writeErrorCode(const core::Value& value);

  /// object written and read back gives an object of the same binary form, and writing either
  /// again gives the same text; answers the text.
  std::string expectRoundTrip(IUnknown* object, const core::Version& version = kCurrentVersion);

  /// Each of the four scales of the chart inside a new object of make's in turn given an
  /// automatic label font at 150 per cent: the object's document, read and written again, is the
  /// same, and the scale read back has the font.
  void expectChartScalesKeepTheirLabelFont(const std::function<com::ComPtr<IUnknown>()>& make);

  /// A document of a bound type of the chart namespace: the root element and the given content.
  static std::string document(const std::string& typeName, const std::string& content,
                              const char* prefix = "chm", const char16_t* ns = kChartNamespace);

  /// A document of the holder type; the hooks write and read its content.
  std::string writeHolder(const core::Version& version = kCurrentVersion);
  void readHolder(const std::string& document, const core::Version& version = kCurrentVersion);
  HolderHooks& holder() { return *m_hooks; }
  /// Makes the holder write through body and read each property element with read (which
  /// answers false for a number it does not take).
  template <class Write>
  void onWrite(Write body) {
    holder().write = [body](xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                            xmob::IXmobWriter* writer, xmob::IXmobWriteContext* context) {
      XmlObjectWriter out(binding, serializer, writer, context);
      body(out);
    };
  }
  template <class Read>
  void onRead(Read read) {
    holder().read = [read](xmob::IXmobTypeBinding* binding, xmob::IXmobSerializer* serializer,
                           xmob::IXmobReader* reader, xmob::IXmobReadContext* context) {
      XmlObjectReader in(binding, serializer, reader, context);
      in.readProperties([&](int32_t number) { return read(in, number); });
    };
  }

 private:
  std::unique_ptr<ChartModuleProcess> m_module;
  xmob::IXmobTypeRegistry* m_registry = nullptr;
  std::shared_ptr<HolderHooks> m_hooks = std::make_shared<HolderHooks>();
};

/// Damages documents for the fuzz-style tests: a small generator of our own, so that every run
/// mutates the same way.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : m_state(seed) {}
  uint32_t next(uint32_t bound) {
    m_state = m_state * 1664525u + 1013904223u;
    return (m_state >> 8) % bound;
  }
  std::string mutate(std::string text) {
    static const char* const kPieces[] = {"<",
                                          ">",
                                          "/",
                                          "\"",
                                          "&",
                                          "&amp;",
                                          "<chm:Item>",
                                          "</chm:Item>",
                                          "xsi:type=\"xs:decimal\"",
                                          "-1",
                                          "99999999999999999999",
                                          "\xC3"};
    const uint32_t steps = 1 + next(3);
    for (uint32_t i = 0; i < steps && !text.empty(); ++i) {
      const std::size_t at = next(static_cast<uint32_t>(text.size()));
      switch (next(5)) {
        case 0:
          text[at] = static_cast<char>(next(256));
          break;
        case 1:
          text.erase(at, 1 + next(8));
          break;
        case 2:
          text.insert(at, kPieces[next(std::size(kPieces))]);
          break;
        case 3:
          text.resize(at);
          break;
        default: {
          const std::size_t length = std::min<std::size_t>(1 + next(40), text.size() - at);
          text.insert(next(static_cast<uint32_t>(text.size())), text.substr(at, length));
        }
      }
    }
    return text;
  }

 private:
  uint32_t m_state;
};

/// The item number an enumeration value carries; -1000 for anything else.
inline int32_t itemOf(const core::Value& value) {
  core::IValue* object = value.getIValue();
  const void* data = object ? object->getDataPtr() : nullptr;
  return data ? *static_cast<const int32_t*>(data) : -1000;
}

/// How often needle occurs in text.
inline int occurrences(const std::string& text, const std::string& needle) {
  int count = 0;
  for (std::size_t at = text.find(needle); at != std::string::npos;
       at = text.find(needle, at + needle.size()))
    ++count;
  return count;
}

/// value written as a document through registry's serializer.
std::string writeDocument(xmob::IXmobTypeRegistry* registry, const core::Value& value,
                          xmob::IXmobWriteContext* context);
/// The value a document reads as through registry's serializer; raises what the reading raises.
core::Value readDocument(xmob::IXmobTypeRegistry* registry, const std::string& document,
                         const core::Version& version = kCurrentVersion);

/// text with the first occurrence of from after anchor replaced by to; the test fails when either
/// is missing.
inline std::string replaced(std::string text, const std::string& anchor, const std::string& from,
                            const std::string& to) {
  const std::size_t start = text.find(anchor);
  EXPECT_NE(start, std::string::npos) << anchor;
  const std::size_t at = start == std::string::npos ? start : text.find(from, start);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

inline core::Value colorValue(const core::Color& color) {
  return core::Value(core::makeColorValue(color).as<core::IValue>());
}
inline core::Value lineValue(const core::KyLine& line) {
  return core::Value(core::makeLineValue(line).as<core::IValue>());
}

/// The local names of the property elements directly inside the root element, in order
/// ("TitleArea Left ..."); nested elements are not listed.
std::string topLevelElements(const std::string& document);

}  // namespace chart::test
