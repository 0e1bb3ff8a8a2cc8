#pragma once
// What the chart asks of the context objects a host hands it, and what it hands itself out as.
#include <cstdint>

#include "platform/com/Unknown.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/tql/BasicString.h"

namespace chart {

struct IChart;

/// The chart's context attachment (ids::kIID_ChartContextAttach). Every operation answers S_OK.
struct ChartContextAttach : IUnknown {
  static constexpr IID iid = ids::kIID_ChartContextAttach;
  /// Takes from context what it answers: a template chart (copied in only while the chart has a
  /// source key and no series or points of its own), the change listener, the XML-form switch.
  /// Interfaces the context does not answer are ignored; a null context answers none.
  virtual HRESULT attachContext(IUnknown* context) = 0;
  /// Accepts its argument and does nothing.
  virtual HRESULT ignoredCall(IUnknown* unused) = 0;
  /// Tells the change listener, when there is one, that this chart changed.
  virtual HRESULT notifyChangeListener() = 0;
  virtual HRESULT requestFullXml() = 0;
  virtual HRESULT clearFullXmlRequest() = 0;

 protected:
  ~ChartContextAttach() = default;
};

/// The registry of template charts that a template source hands out.
struct TemplateChartProvider : IUnknown {
  /// The chart registered under key, with one reference, into *chart (null when none).
  virtual void findChart(const tql::String& key, IUnknown** chart) = 0;

 protected:
  ~TemplateChartProvider() = default;
};

/// A context that offers template charts (ids::kIID_TemplateChartSource).
struct TemplateChartSource : IUnknown {
  static constexpr IID iid = ids::kIID_TemplateChartSource;
  /// The provider, with one reference, into *provider (null when none).
  virtual void getChartProvider(TemplateChartProvider** provider) = 0;

 protected:
  ~TemplateChartSource() = default;
};

/// What a chart tells its context's change listener.
struct ContextChangeListener : IUnknown {
  virtual void chartChanged(IChart* chart) = 0;

 protected:
  ~ContextChangeListener() = default;
};

/// A context that names the chart's change listener (ids::kIID_ChangeListenerSource).
struct ChangeListenerSource : IUnknown {
  static constexpr IID iid = ids::kIID_ChangeListenerSource;
  /// The listener, with one reference, into *listener (null when none).
  virtual void getChangeListener(ContextChangeListener** listener) = 0;

 protected:
  ~ChangeListenerSource() = default;
};

/// A context that says whether the change delta keeps to the XML form (ids::kIID_XmlFormSwitch).
struct XmlFormSwitch : IUnknown {
  static constexpr IID iid = ids::kIID_XmlFormSwitch;
  /// Reserved for the host.
  virtual void hostOperation() = 0;
  virtual bool isXmlFormOnly() = 0;

 protected:
  ~XmlFormSwitch() = default;
};

/// How a host hands the chart its services (ids::kIID_ServiceInjection): provider answers iid.
struct ServiceInjection : IUnknown {
  static constexpr IID iid = ids::kIID_ServiceInjection;
  virtual void setService(IUnknown* provider, const IID& iid) = 0;

 protected:
  ~ServiceInjection() = default;
};

}  // namespace chart
