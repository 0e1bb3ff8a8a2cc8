// The component's binding objects: their identity and lifetime, their creators, and what the
// module's registration hands the host's type registry.
#include <gtest/gtest.h>

#include <exception>
#include <vector>

#include "XmlBindingClassRecords.h"
#include "XmlTestSupport.h"
#include "gantt/TimeScaleClassRecords.h"
#include "gantt/xml/GanttXmlClassRecords.h"
#include "platform/com/Identifiers.h"
#include "xml/XmobTypeBinding.h"

namespace chart::test {
namespace {

// What the tests expect of one bound type: the class that creates its binding, the type id it is
// registered under, and its XML name and namespace.
struct BoundType {
  const char* name;
  CLSID bindingClass;
  CLSID scriptType;
  const char16_t* namespaceUri;
};

// Needs an entry for each binding class record of the chart and gantt tables; the first test
// compares the counts.
const BoundType kBoundTypes[] = {
    {"ChartScale", ids::kCLSID_ChartScaleXmobBinding, ids::kTYPE_ChartScale, kChartNamespace},
    {"ChartAxis", ids::kCLSID_ChartAxisXmobBinding, ids::kTYPE_ChartAxis, kChartNamespace},
    {"ChartLabelArea", ids::kCLSID_ChartLabelAreaXmobBinding, ids::kTYPE_ChartLabelArea,
     kChartNamespace},
    {"ChartColorPaletteDescription", ids::kCLSID_ChartColorPaletteDescriptionXmobBinding,
     ids::kTYPE_ChartColorPaletteDescription, kChartNamespace},
    {"ChartReferenceLine", ids::kCLSID_ChartReferenceLineXmobBinding, ids::kTYPE_ChartReferenceLine,
     kChartNamespace},
    {"ChartReferenceBand", ids::kCLSID_ChartReferenceBandXmobBinding, ids::kTYPE_ChartReferenceBand,
     kChartNamespace},
    {"ChartReferenceLines", ids::kCLSID_ChartReferenceLinesXmobBinding,
     ids::kTYPE_ChartReferenceLines, kChartNamespace},
    {"ChartReferenceBands", ids::kCLSID_ChartReferenceBandsXmobBinding,
     ids::kTYPE_ChartReferenceBands, kChartNamespace},
    {"ChartTrendline", ids::kCLSID_ChartTrendlineXmobBinding, ids::kTYPE_ChartTrendline,
     kChartNamespace},
    {"ChartTrendlines", ids::kCLSID_ChartTrendlinesXmobBinding, ids::kTYPE_ChartTrendlines,
     kChartNamespace},
    {"GaugeChartQualityBand", ids::kCLSID_GaugeChartQualityBandXmobBinding,
     ids::kTYPE_GaugeChartQualityBand, kUiNamespace},
    {"GaugeChartQualityBands", ids::kCLSID_GaugeChartQualityBandsXmobBinding,
     ids::kTYPE_GaugeChartQualityBands, kUiNamespace},
    {"ChartsViewSettings", ids::kCLSID_ChartsViewSettingsXmobBinding, ids::kTYPE_ChartsViewSettings,
     kChartNamespace},
    {"Chart", ids::kCLSID_ChartXmobBinding, ids::kTYPE_Chart, kChartNamespace},
    {"Dendrogram", ids::kCLSID_DendrogramXmobBinding, ids::kTYPE_Dendrogram, kChartNamespace},
    {"GanttChart", ids::kCLSID_GanttChartXmobBinding, ids::kTYPE_GanttChart, kChartNamespace},
    {"GanttChartValueID", ids::kCLSID_GanttChartValueIDXmobBinding, ids::kTYPE_GanttChartValueID,
     kChartNamespace},
    {"GanttChartIntervalID", ids::kCLSID_GanttChartIntervalIDXmobBinding,
     ids::kTYPE_GanttChartIntervalID, kChartNamespace},
    {"PivotChart", ids::kCLSID_PivotChartXmobBinding, ids::kTYPE_PivotChart, kChartNamespace},
};

using XmobTypeBindingTest = XmlFormTest;

TEST_F(XmobTypeBindingTest, TheRegistryHoldsABindingForEveryBoundTypeUnderItsScriptName) {
  // A binding class added to the module without an entry in kBoundTypes fails here, where the loop
  // below could not notice it.
  EXPECT_EQ(std::size(kBoundTypes), kXmlBindingRecordCount + kGanttXmlClassRecordCount);
  for (const BoundType& t : kBoundTypes) {
    SCOPED_TRACE(t.name);
    xmob::IXmobTypeBinding* binding = registry()->findBinding(t.scriptType);
    // Fatal, because the checks that follow call through the pointer.
    ASSERT_TRUE(binding);
    EXPECT_EQ(tql::toUtf8(binding->getTypeName().view()), t.name);
    EXPECT_EQ(binding->getNamespaceUri(), tql::WString(t.namespaceUri));
    EXPECT_EQ(binding->getTypeClsid(), t.scriptType);
    // The binding must answer its own interface pointer and not that of another base.
    EXPECT_EQ(binding->getThis(), binding);
    EXPECT_EQ(binding->getReserved(), nullptr);
    // The package describes the bound type's properties.
    EXPECT_NE(registry()->findType(t.namespaceUri, binding->getTypeName().view()), nullptr);
  }
}

TEST_F(XmobTypeBindingTest, ABindingCountsNoReferencesAndEndsThroughItsLifetimeInterface) {
  for (const BoundType& t : kBoundTypes) {
    SCOPED_TRACE(t.name);
    // Creates a separate binding through its class, apart from the one the registry holds, so that
    // the test may end it.
    com::ComPtr<xmob::IXmobTypeBinding> binding =
        process().createObjectAs<xmob::IXmobTypeBinding>(t.bindingClass);
    ASSERT_TRUE(binding);
    // Five releases without a matching AddRef would have ended a counted object; here the binding
    // must still answer the calls that follow.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(binding->Release(), 1u);
    EXPECT_EQ(binding->AddRef(), 1u);
    void* out = nullptr;
    EXPECT_EQ(binding->QueryInterface(ids::kIID_XmobSerializerBinding, &out), S_OK);
    EXPECT_EQ(out, binding.get());
    EXPECT_EQ(binding->QueryInterface(IUnknown::iid, &out), S_OK);
    EXPECT_EQ(out, binding.get());
    // An interface that the binding lacks. out still holds the pointer from the query before, so
    // the null check after it shows that a refusal clears it.
    EXPECT_EQ(binding->QueryInterface(ids::kIID_IChartScale, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    // A null out must be refused even for an interface that the binding has.
    EXPECT_EQ(binding->QueryInterface(IUnknown::iid, nullptr), E_POINTER);
    com::ComPtr<xmob::IXmobDisposable> disposable = binding.as<xmob::IXmobDisposable>();
    ASSERT_TRUE(disposable);
    EXPECT_EQ(disposable->Release(), 1u);
    // The way back from the lifetime interface has to lead to the same binding pointer.
    EXPECT_EQ(disposable->QueryInterface(xmob::IXmobTypeBinding::iid, &out), S_OK);
    EXPECT_EQ(out, binding.get());
    // The registry did not take this one: it ends here, and the sanitizer sees it freed.
    binding.detach();
    // Both smart pointers are detached before the object ends, as their destructors would
    // otherwise call Release on freed memory.
    disposable.detach()->destroy();
  }
}

// Checks the gantt bindings' class records for the shared kind and for having no script names.
TEST_F(XmobTypeBindingTest, TheGanttBindingClassesAreOfTheSharedKind) {
  std::vector<const core::ModuleClassRecord*> records(kGanttXmlClassRecords.begin(),
                                                      kGanttXmlClassRecords.end());
  // The time scale's binding is recorded in another table among other classes, so it is picked out
  // by its class id and joins the gantt records to make four.
  for (const core::ModuleClassRecord* record : timeScaleClassRecords())
    if (*record->clsid == ids::kCLSID_TimeScaleXmobBinding) records.push_back(record);
  ASSERT_EQ(records.size(), 4u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The records are told apart by index in a failure, the time scale's being the last.
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i]->classKind, static_cast<int32_t>(core::ClassKind::Shared));
    EXPECT_EQ(records[i]->scriptNames, nullptr);
  }
}

/// Readers of a test binding: one raises a parser error of the XML layer, one another platform
/// exception, one the XML binding error.
com::ComPtr<IUnknown> g_parserDetails;
void readRaisingParserError(xmob::IXmobTypeBinding*, xmob::IXmobSerializer*, xmob::IXmobReader*,
                            xmob::IXmobReadContext*, core::GenericValue&) {
  // The details come from a global because a spec holds a plain function pointer, which cannot
  // carry captured state.
  throw xml2::XMLException(tql::WString(u"broken"), xml2::ParseFailure::Malformed, {3, 7},
                           g_parserDetails);
}
void readRaisingPlatformError(xmob::IXmobTypeBinding*, xmob::IXmobSerializer*, xmob::IXmobReader*,
                              xmob::IXmobReadContext*, core::GenericValue&) {
  throw core::Exception(ids::kTYPE_Chart, tql::WString(u"refused"));
}
void readRaisingXmlError(xmob::IXmobTypeBinding*, xmob::IXmobSerializer*, xmob::IXmobReader*,
                         xmob::IXmobReadContext*, core::GenericValue&) {
  // A code other than 11, so that an error passed on unchanged can be told from one that the
  // binding wrapped.
  throw xmob::XMOBException(6, tql::WString(u"type"));
}
// The three specs differ in their reader alone; the tests do no writing through them.
constexpr XmlBindingSpec kParserErrorSpec{&ids::kTYPE_Chart, kChartNamespace, nullptr,
                                          &readRaisingParserError};
constexpr XmlBindingSpec kPlatformErrorSpec{&ids::kTYPE_Chart, kChartNamespace, nullptr,
                                            &readRaisingPlatformError};
constexpr XmlBindingSpec kXmlErrorSpec{&ids::kTYPE_Chart, kChartNamespace, nullptr,
                                       &readRaisingXmlError};

// A parser error that escapes a reader becomes the code-11 binding error carrying it; every other
// exception leaves the binding as the reader raised it.
TEST_F(XmobTypeBindingTest, AParserErrorIsWrappedAndOtherExceptionsPassUnchanged) {
  // Must be filled before the first readThrough, as the reader passes it on when it throws.
  g_parserDetails = make<IUnknown>(ids::kCLSID_TimeScale);
  // Makes a binding for spec, reads through it and gives back the exception raised. Catching it
  // here, and not in the test body, lets the binding be ended before the exception is examined.
  const auto readThrough = [](const XmlBindingSpec& spec) {
    xmob::IXmobTypeBinding* binding = nullptr;
    EXPECT_EQ(XmobTypeBinding::create(spec, xmob::IXmobTypeBinding::iid,
                                      reinterpret_cast<void**>(&binding)),
              S_OK);
    core::GenericValue result;
    std::exception_ptr raised;
    try {
      // Null arguments will do, since the three readers throw without looking at them.
      binding->read(nullptr, nullptr, nullptr, result);
    } catch (...) {
      raised = std::current_exception();
    }
    // The binding counts no references: it ends through its lifetime interface only.
    com::queryInterface<xmob::IXmobDisposable>(binding).detach()->destroy();
    return raised;
  };
  try {
    std::rethrow_exception(readThrough(kParserErrorSpec));
  } catch (const xmob::XMOBException& e) {
    EXPECT_EQ(e.code(), 11);
    // Compares pointers: the wrapped error must carry the very object that the parser error held.
    EXPECT_EQ(e.object(), g_parserDetails.get()) << "the parser's details travel on";
  } catch (...) {
    ADD_FAILURE() << "a parser error leaves the binding unwrapped";
  }
  try {
    // Stands before the core::Exception handler because the first matching handler wins: a wrapped
    // error has to be reported here and not be taken for the original.
    std::rethrow_exception(readThrough(kPlatformErrorSpec));
  } catch (const xmob::XMOBException&) {
    ADD_FAILURE() << "a platform exception was wrapped";
  } catch (const core::Exception& e) {
    EXPECT_EQ(tql::toUtf8(e.message().view()), "refused");
  }
  try {
    std::rethrow_exception(readThrough(kXmlErrorSpec));
  } catch (const xmob::XMOBException& e) {
    // Still 6: an error that is an XML binding error already does not get code 11 put over it.
    EXPECT_EQ(e.code(), 6);
  }
  // The object comes from the module's process, which TearDown ends. Left in the global, it would
  // be released only after that.
  g_parserDetails = nullptr;
}

// Tries the first binding class record alone, with each kind of bad argument.
TEST_F(XmobTypeBindingTest, CreatorsRefuseAnOuterObjectAndANullOut) {
  core::ModuleClassRecord* record = xmlBindingClassRecords().front();
  // Not a real COM object but merely a non-null address, so the creator has to refuse it without
  // calling through it.
  IUnknown* outer = reinterpret_cast<IUnknown*>(this);
  // Starts as a non-null value, so that the check for null shows that the creator cleared it.
  void* out = this;
  EXPECT_EQ(record->createInstance(outer, xmob::IXmobTypeBinding::iid, &out),
            CLASS_E_NOAGGREGATION);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(record->createInstance(nullptr, xmob::IXmobTypeBinding::iid, nullptr), E_POINTER);
  // With both arguments bad, the null out decides: the answer is E_POINTER and not
  // CLASS_E_NOAGGREGATION.
  EXPECT_EQ(record->createInstance(outer, xmob::IXmobTypeBinding::iid, nullptr), E_POINTER);
  // Set again, since the first call left it null and a creator that forgot to clear it would go
  // unnoticed.
  out = this;
  EXPECT_EQ(record->createInstance(nullptr, ids::kIID_IChartScale, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr) << "the binding made for a refused interface is ended again";
}

}  // namespace
}  // namespace chart::test
