/*
 * Runs the XML form tests' documents through the host's serializer and gives them a holder type
 * whose content the tests supply. SetUp starts the module process, takes its type registry and
 * adds the holder's package and binding; the write and read helpers of the fixture then all go
 * through that registry. They end in writeDocument and readDocument, which make a new serializer
 * and a new writer or reader for each call, so no document leaves state behind for the next. The
 * holder's binding shares its hooks with the fixture, which is how a test's functions reach the
 * serializer's calls.
 */
#include "XmlTestSupport.h"

#include <regex>

#include "chartobject/ChartObjectInterfaces.h"
#include "engine/IChart.h"
#include "engine/IChartScale.h"
#include "platform/com/Creator.h"
#include "platform/core/ContextBases.h"
#include "platform/core/PersistenceStorage.h"
#include "platform/core/PersistentObject.h"

namespace chart::test {

namespace {

// The type's name and namespace must agree with what HolderBinding answers, "Holder" and
// kHolderNamespace. The chm address is the one that document() declares as well.
constexpr const char* kHolderPackage =
    "xmob-package 1\n"
    "namespace t urn:test:chart-xml\n"
    "namespace chm http://corvant.invalid/8.2/data/chart\n"
    "type t:Holder\n"
    "  0 Any any\n"
    "  1 Cells chm:RealDataItems\n"
    "  2 Cell chm:RealDataItem\n"
    "  3 Rect chm:DoubleRect\n"
    "  4 Selection chm:ChartSelectedObjects\n"
    "  5 ValuesSelection chm:GanttChartValuesSelectionParams\n"
    "  6 IntervalsSelection chm:GanttChartIntervalsSelectionParams\n"
    "  7 Series chm:SeriesData\n"
    "  8 Point chm:PointData\n"
    "end\n";

// Has no data of its own: what a test writes or reads passes through the hooks, and the value just
// answers the type id that HolderBinding answers too.
class HolderValue : public com::ObjectRoot<HolderValue>, public core::ValueImplBase {
 public:
  static constexpr com::InterfaceEntry<HolderValue> kInterfaceMap[] = {
      com::entry<HolderValue, core::IValue>()};
  CLSID getTypeCLSID() override { return kHolderType; }
};

// One object behind two interfaces whose reference counts do nothing; it lives until destroy is
// called.
class HolderBinding final : public xmob::IXmobTypeBinding, public xmob::IXmobDisposable {
 public:
  // The hooks are shared and not copied, so a test can set them after SetUp has registered the
  // binding, and they stay alive as long as the binding does.
  explicit HolderBinding(std::shared_ptr<HolderHooks> hooks) : m_hooks(std::move(hooks)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    // Both base interfaces lead to IUnknown, so one of them has to be picked. Using the type
    // binding for it each time gives callers the same identity pointer whichever interface they
    // ask through.
    if (iid == IUnknown::iid || iid == xmob::IXmobTypeBinding::iid) {
      *out = static_cast<xmob::IXmobTypeBinding*>(this);
      return S_OK;
    }
    if (iid == xmob::IXmobDisposable::iid) {
      *out = static_cast<xmob::IXmobDisposable*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // A constant answer means that a smart pointer to the binding can come and go without ending it.
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  CLSID getTypeClsid() override { return kHolderType; }
  const tql::WString& getTypeName() override { return m_name; }
  const tql::WString& getNamespaceUri() override { return m_namespace; }
  void* getReserved() override { return nullptr; }
  xmob::IXmobTypeBinding* getThis() override { return this; }
  void write(xmob::IXmobSerializer* serializer, xmob::IXmobWriter* writer,
             xmob::IXmobWriteContext* context, const core::Value&) override {
    // Without a hook nothing is written inside the holder's element. The value itself is not
    // handed on, as it carries nothing.
    if (m_hooks->write) m_hooks->write(this, serializer, writer, context);
  }
  void read(xmob::IXmobSerializer* serializer, xmob::IXmobReader* reader,
            xmob::IXmobReadContext* context, core::GenericValue& result) override {
    if (m_hooks->read) m_hooks->read(this, serializer, reader, context);
    // Assigned after the hook, so an exception from the hook leaves result untouched. The object
    // is new on each read, whatever the hook did.
    result.assign(com::makeObject<HolderValue, core::IValue>());
  }
  // Requires an object made with new, as SetUp does; the binding must not be touched afterwards.
  void destroy() override { delete this; }

 private:
  std::shared_ptr<HolderHooks> m_hooks;
  tql::WString m_name{u"Holder"};
  tql::WString m_namespace{kHolderNamespace};
};

com::ComPtr<xmob::IXmobReadContext> readContext(const core::Version& version) {
  return xmob::createXmobContext(version).as<xmob::IXmobReadContext>();
}

// Turns an action's outcome into a number: the code of an XMOBException, kNoXmlError (-2) for
// another exception, -1 when nothing is raised. A test can so compare one value for all three
// outcomes.
template <class Action>
int32_t errorCodeOf(Action&& action) {
  try {
    action();
  } catch (const xmob::XMOBException& e) {
    return e.code();
  } catch (...) {
    return kNoXmlError;
  }
  return -1;
}

}  // namespace

void XmlFormTest::SetUp() {
  ChartModuleProcess::Options options;
  // Has to be set before the process is made, because the constructor takes the options.
  options.xmlBindings = true;
  m_module = std::make_unique<ChartModuleProcess>(options);
  m_registry = process().getServiceAs<xmob::IXmobTypeRegistry>(ids::kSID_XmobTypeRegistry);
  ASSERT_TRUE(m_registry);
  // Looks for an error left by the module's own registration before the holder's package is
  // loaded, so that the two sources of failure are told apart.
  ASSERT_EQ(m_registry->lastError(), tql::WString()) << tql::toUtf8(m_registry->lastError().view());
  ASSERT_EQ(m_registry->loadPackageText(kHolderPackage, u"holder"), S_OK)
      << tql::toUtf8(m_registry->lastError().view());
  // The package that describes the type is loaded first, then its binding is handed over; this
  // class keeps no pointer with which to end the binding itself.
  m_registry->registerBinding(new HolderBinding(m_hooks));
}

// m_registry is a plain pointer to a service of this process, so nothing may use it once the
// module is gone.
void XmlFormTest::TearDown() { m_module.reset(); }

std::string XmlFormTest::write(const core::Value& value, const core::Version& version) {
  // The temporary context lives until the whole return expression is done, so it outlasts the
  // inner write.
  return write(value, xmob::createXmobContext(version).get());
}

std::string XmlFormTest::write(const core::Value& value, xmob::IXmobWriteContext* context) {
  return writeDocument(m_registry, value, context);
}

core::Value XmlFormTest::read(const std::string& document, const core::Version& version) {
  return readDocument(m_registry, document, version);
}

int32_t XmlFormTest::readErrorCode(const std::string& document) {
  return errorCodeOf([&] { read(document); });
}

int32_t XmlFormTest::writeErrorCode(const core::Value& value) {
  return errorCodeOf([&] { write(value); });
}

std::string XmlFormTest::document(const std::string& typeName, const std::string& content,
                                  const char* prefix, const char16_t* ns) {
  // The chart namespace is declared as "chm" in any case, so that type tags can name its types.
  std::string declarations =
      std::string(" xmlns:") + prefix + "=\"" + tql::toUtf8(std::u16string_view(ns)) + "\"";
  // Declaring the same prefix twice in one start tag would make the XML malformed, so the extra
  // declaration is left out when the root's prefix is already chm.
  if (std::string_view(prefix) != "chm")
    declarations += " xmlns:chm=\"http://corvant.invalid/8.2/data/chart\"";
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + prefix + ":" + typeName +
         declarations +
         " xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
         " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:core=\"urn:platform:xmob:core\">" +
         content + "</" + prefix + ":" + typeName + ">\n";
}

std::string XmlFormTest::writeHolder(const core::Version& version) {
  return write(core::Value(com::makeObject<HolderValue, core::IValue>()), version);
}

void XmlFormTest::readHolder(const std::string& document, const core::Version& version) {
  // The value is dropped, since it is an empty holder; a test looks at what its read hook
  // recorded.
  read(document, version);
}

std::string XmlFormTest::expectRoundTrip(IUnknown* object, const core::Version& version) {
  core::Value value = valueOf(object);
  std::string first = write(value, version);
  core::Value back = read(first, version);
  EXPECT_TRUE(back.isObject()) << first;
  // The comparisons below need an object, so the first text is returned as soon as the reading
  // gave none.
  if (!back.isObject()) return first;
  // Different pointers show that the reading made a new object, without which the comparison of
  // the bytes would prove nothing.
  EXPECT_NE(back.getIValue(), value.getIValue());
  EXPECT_EQ(saveBytes(back.getIValue()), saveBytes(object)) << first;
  EXPECT_EQ(write(back, version), first);
  // Writing the original a second time shows that neither the first write nor the saving changed
  // it.
  EXPECT_EQ(write(value, version), first);
  return first;
}

// Takes the scales through member pointers, so that one loop body serves the four getters, and
// names the scale in each failure.
void XmlFormTest::expectChartScalesKeepTheirLabelFont(
    const std::function<com::ComPtr<IUnknown>()>& make) {
  using ScaleOf = IUnknown* (IChart::*)();
  const struct {
    const char* name;
    ScaleOf scale;
  } scales[] = {{"PointsScale", &IChart::getPointsScale},
                {"ValuesScale", &IChart::getValuesScale},
                {"SeriesScale", &IChart::getSeriesScale},
                {"AdditionalValuesScale", &IChart::getAdditionalValuesScale}};
  core::Font font;
  font.setScale(150);
  auto scaleOf = [](IUnknown* object, ScaleOf scale) {
    com::ComPtr<IChartObject> owner = com::queryInterface<IChartObject>(object);
    EXPECT_TRUE(owner && owner->getChart());
    // An empty pointer is answered when there is no chart. The lambda returns a value and so
    // cannot use ASSERT; the callers' ASSERT_TRUE ends the test instead.
    return owner && owner->getChart()
               ? com::queryInterface<IChartScale>((owner->getChart()->*scale)())
               : com::ComPtr<IChartScale>();
  };
  for (const auto& s : scales) {
    SCOPED_TRACE(s.name);
    // A new object for each scale, so that a font set in an earlier round cannot make a later one
    // pass.
    com::ComPtr<IUnknown> object = make();
    com::ComPtr<IChartScale> scale = scaleOf(object.get(), s.scale);
    ASSERT_TRUE(scale);
    scale->setLabelFont(font);
    const std::string first = write(valueOf(object.get()));
    const core::Value back = read(first);
    EXPECT_EQ(write(back), first) << "save, load, save";
    com::ComPtr<IChartScale> backScale = scaleOf(back.getIValue(), s.scale);
    ASSERT_TRUE(backScale);
    EXPECT_TRUE(backScale->getLabelFont() == font);
  }
}

std::string writeDocument(xmob::IXmobTypeRegistry* registry, const core::Value& value,
                          xmob::IXmobWriteContext* context) {
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry);
  com::ComPtr<xmob::IXmobWriter> writer = xmob::createXmobWriter(registry);
  serializer->writeObject(writer.get(), context, value);
  return writer->takeDocument();
}

core::Value readDocument(xmob::IXmobTypeRegistry* registry, const std::string& document,
                         const core::Version& version) {
  com::ComPtr<xmob::IXmobSerializer> serializer = xmob::createXmobSerializer(registry);
  com::ComPtr<xmob::IXmobReader> reader = xmob::createXmobReader(registry, document);
  core::Value value;
  serializer->readObject(reader.get(), readContext(version).get(), value);
  return value;
}

// Finds the elements by their indentation: "\n  <chm:Left" gives "Left". An element with four
// spaces does not match, nor does a closing tag, because a letter or digit must follow the
// bracket.
std::string topLevelElements(const std::string& document) {
  // Written documents put one element per line, indented two spaces per level.
  static const std::regex kTopLevel("\n  <[A-Za-z0-9]+:([A-Za-z0-9]+)");
  std::string names;
  for (std::sregex_iterator it(document.begin(), document.end(), kTopLevel), end; it != end; ++it) {
    if (!names.empty()) names += ' ';
    names += (*it)[1].str();
  }
  return names;
}

}  // namespace chart::test
