#pragma once
// The slots over what a host hands the chart and what the chart tells it: the binding to a host
// data object and the load from it (ChartHostDataBinding.cpp), the context attachment, the
// connection points and the injected services, language context and style
// (ChartHostContext.cpp), the change report and suspended updates (ChartHostNotify.cpp), the
// design switches and Clear (ChartHostDesign.cpp), the setters of the records' texts, the series
// orientation and the data source (ChartHostSetters.cpp), the series title provider, the service
// registration and the source key. The host extension's own object is the protocol link's
// (engine/AggregatedHostExtension.h); the language of the texts is handed to the sub-objects'
// link (engine/ChartTextLanguage.h).
#include <cstdint>

#include "engine/ChartBindingInterfaces.h"
#include "engine/ChartConnectionPoint.h"
#include "engine/ChartContextInterfaces.h"
#include "engine/ChartSubObjectSlots.h"
#include "engine/ContextAttachment.h"
#include "engine/DataHostBinding.h"
#include "engine/SeriesTitleProvider.h"
#include "engine/SetOptions.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ConnectionPoints.h"
#include "platform/tql/BasicString.h"

namespace chart {

/// The link of the chart's slot chain above the sub-objects: it holds the data host binding, the
/// context attachment, the connection points, the services the host injects and the design
/// switches, and answers the interfaces a host binds the chart through.
class ChartHostSlots : public ChartSubObjectSlots,
                       public ChartHostBinding,
                       public ServiceInjection,
                       public ChartContextAttach,
                       public IConnectionPointContainer {
 public:
  // The change report and suspended updates (ChartHostNotify.cpp).
  /// Reports a change to the host extension, else to the subscribers of the connection point;
  /// nothing while updates are suspended. Trend-line collections of series that are gone go.
  void markChanged() override;
  void suspendUpdates(bool suspend) override;
  bool areUpdatesSuspended() override;

  // ChartHostBinding and the load from the host's data object (ChartHostDataBinding.cpp).
  /// Unbinds the previous data object and binds host's (null: none); a bound object is loaded at
  /// once and again on each of its events.
  void setHost(IUnknown* host) override;
  /// Fills series, points, cells and titles from the bound data object by SeriesInRows; nothing
  /// without a bound object that answers its rows and columns.
  void reloadFromHost(bool loadSeries, bool loadPoints, bool renumberIds);
  /// An event of the bound data object: reload everything and repaint.
  void onDataHostEvent();
  const DataHostBinding& hostBinding() const { return m_hostBinding; }
  com::ComPtr<IUnknown> getDataHost() override;
  void refreshDataBinding() override;
  void detachDataHost(bool notifyFirst) override;
  bool getSeriesInRowsRaw() override { return m_SeriesInRowsRaw; }
  tql::WString getDataSourceName() override { return m_DataSourceName; }
  /// The data source's name, stored without binding (the stream, the copy and the XML reader).
  void setDataSourceNameRaw(const tql::WString& name) { m_DataSourceName = name; }

  // Setters of the records' texts, the series orientation and the data source
  // (ChartHostSetters.cpp).
  void setSeriesTextAt(int32_t series, const core::LocalWString& text) override;
  void setPointTextAt(int32_t point, const core::LocalWString& text) override;
  void setSeriesTextWithUndo(int32_t series, const core::LocalWString& text) override;
  void setPointTextWithUndo(int32_t point, const core::LocalWString& text) override;
  void setSeriesInRowsWithUndo(bool value) override;
  void setDataSourceNameDetaching(const tql::WString& name) override;
  void rebindDataSource() override;
  /// SeriesInRowsRaw; no recalculation of its own.
  void setSeriesInRows(bool value, SetOptions options);
  /// The text of own series i (-1: the summary), marked as given; no comparison. quiet skips the
  /// recalculation, the undo record and the redraw. An index outside the own data changes no record.
  void setSeriesText(int32_t series, const core::LocalWString& text, SetOptions options,
                     bool quiet);
  void setPointText(int32_t point, const core::LocalWString& text, SetOptions options, bool quiet);
  /// An empty name detaches the data host; otherwise the data host or the host's binder must
  /// accept the name. True when the name was stored.
  bool setDataSourceName(const tql::WString& name, bool detachFlag);

  // The design switches and Clear (ChartHostDesign.cpp).
  bool getSeriesDesign() override { return m_SeriesDesign; }
  bool getPointsDesign() override { return m_PointsDesign; }
  void setSeriesDesignOp(bool value) override { setSeriesDesign(value); }
  void setPointsDesignOp(bool value) override { setPointsDesign(value); }
  /// Whether the chart holds and saves its own series (points). Switching it off gives every own
  /// series (point) its default record, identifiers kept; hosts before 8.3.10 only
  /// store the flag and record undo.
  void setSeriesDesign(bool value);
  void setPointsDesign(bool value);
  /// The script method Clear: no series, no points, no trend lines, a new reset stamp.
  void clear();

  // ChartContextAttach (ChartHostContext.cpp).
  HRESULT attachContext(IUnknown* context) override;
  HRESULT ignoredCall(IUnknown* unused) override;
  HRESULT notifyChangeListener() override;
  HRESULT requestFullXml() override;
  HRESULT clearFullXmlRequest() override;
  bool isFullXmlRequested() const { return m_context.isFullXmlRequested(); }
  bool isXmlFormOnly() const { return m_context.isXmlFormOnly(); }

  // IConnectionPointContainer: the host extension's points when it offers them, else the own one.
  HRESULT EnumConnectionPoints(IEnumConnectionPoints** out) override;
  HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override;

  // ServiceInjection: the language context and the style, also handed on to the host extension.
  void setService(IUnknown* provider, const IID& iid) override;
  void getLanguageContext(com::ComPtr<xmob::IXmobFactory>& out) override;
  IUnknown* getStyle() override { return m_Style.get(); }
  /// The language code of the language context (the process's UI language without one).
  tql::WString languageCode() const;

  // The series title provider, the service registration and the source key.
  void setSeriesTitleProvider(IUnknown* provider) override;
  IUnknown* getSeriesTitleProvider() override { return m_seriesTitleProvider.get(); }
  void setRegisteredWithService() override { m_RegisteredWithService = true; }
  const tql::String& getChartSourceKey() override { return m_ChartSourceKey; }
  /// The platform string shares its buffer with the given one.
  void setChartSourceKey(const tql::String& key) override { m_ChartSourceKey = key; }

 protected:
  ChartHostSlots();
  ~ChartHostSlots();

  /// The subscribers of the own connection point hear of a change.
  void notifyConnectionSubscribers() { m_connectionPoints.notifyChanged(); }
  /// The data object's listener lets go of the chart (the chart's end).
  void endHostBinding() { m_hostBinding.end(); }
  /// Stores the series orientation alone; true when it changed.
  bool storeSeriesInRowsRaw(bool value) { return storeIfChanged(m_SeriesInRowsRaw, value); }
  /// The language context the process offers, taken at final construction without telling the
  /// host extension.
  void adoptLanguageContext(com::ComPtr<xmob::IXmobFactory> context);
  /// The language context and the style as they were injected (borrowed; null without one).
  xmob::IXmobFactory* languageContextObject() const { return m_LanguageContext.get(); }
  IUnknown* injectedStyle() const { return m_Style.get(); }
  /// The series title provider's item store, which the tree legend walks; null without one.
  SeriesTitleProvider* titleProviderItems() const { return m_titleProvider.get(); }
  /// Whether the runtime service keeps a stamp of this chart; forgotten when the service goes.
  bool isRegisteredWithService() const { return m_RegisteredWithService; }
  void forgetServiceRegistration() { m_RegisteredWithService = false; }
  CHART_ATTRIBUTE_STORED_MEMBER(SeriesDesign)
  CHART_ATTRIBUTE_STORED_MEMBER(PointsDesign)
  CHART_ATTRIBUTE_STORED_MEMBER(SeriesInRowsRaw)
  CHART_ATTRIBUTE_STORED_MEMBER(DataSourceName)
  CHART_ATTRIBUTE_STORED_MEMBER(ChartSourceKey)

 private:
  ChartConnectionPoints m_connectionPoints;
  ContextAttachment m_context;
  DataHostBinding m_hostBinding;
  bool m_SeriesInRowsRaw = false;
  tql::WString m_DataSourceName;
  int32_t m_titleColumnMode = 1;
  bool m_SeriesDesign = true;
  bool m_PointsDesign = true;
  bool m_UpdatesSuspended = false;
  /// Held while installed: the provider does not count its way back to the chart.
  com::ComPtr<IUnknown> m_seriesTitleProvider;
  /// The provider's item-store interface, which the tree legend walks; empty when it has none.
  com::ComPtr<SeriesTitleProvider> m_titleProvider;
  com::ComPtr<xmob::IXmobFactory> m_LanguageContext;
  com::ComPtr<IUnknown> m_Style;
  bool m_RegisteredWithService = false;
  tql::String m_ChartSourceKey;

  /// Gives own series (point) index its text, marked as given, and writes the record (notify:
  /// the sample data follows); false for an index that names no own series (point).
  bool writeSeriesText(int32_t series, const core::LocalWString& text, bool notify);
  bool writePointText(int32_t point, const core::LocalWString& text, bool notify);

  /// The language code, as the sub-objects' link asks it for its texts.
  class TextLanguage final : public ChartTextLanguage {
   public:
    explicit TextLanguage(const ChartHostSlots& link) : m_link(link) {}
    tql::WString languageOfTexts() const override { return m_link.languageCode(); }

   private:
    const ChartHostSlots& m_link;
  };
  TextLanguage m_languageOfTexts{*this};
};

}  // namespace chart
