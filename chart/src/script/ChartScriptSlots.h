#pragma once
// The slots over the chart's script side: the wrapper bound to the chart, the chart's own "Chart"
// script object and the script face that forwards to it, the ChartPoint, ChartSeries and
// ChartValue objects handed out (one per identifier and cell), the area and collection objects,
// SetPoint and SetSeries, and the copy of one language's texts into another. They read the data,
// the change log and the sub-objects through the links below; the chart hands the link its
// persistence when it is made, and answers the item site's notice to its connection point.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/ChartBindingInterfaces.h"
#include "engine/SetOptions.h"
#include "interactive/ChartInteractionSlots.h"
#include "platform/com/ComPtr.h"
#include "platform/core/PersistentObject.h"
#include "script/ItemObjectCache.h"
#include "script/ValueTypeInterfaces.h"
#include "script/chart/ChartScriptFace.h"
#include "script/items/ChartItemSite.h"

namespace core {
struct IContext;
}

namespace chart {

/// The link of the chart's slot chain above the interaction link: it holds the script objects and
/// their caches, and is the chart's script binding, item site and language texts.
class ChartScriptSlots : public ChartInteractionSlots,
                         public ChartScriptBinding,
                         public ChartItemSite,
                         public LanguageStrings,
                         private ChartScriptFaceOwner {
 public:
  // ChartScriptBinding (ChartScriptSlots.cpp); giveChartTo is the chart's.
  /// The wrapper (not counted; null unbinds) becomes the chart's script object.
  void setScriptObject(IUnknown* object) override;
  void giveScriptSlotsTo(ChartScriptSlots*& out) override { out = this; }

  // ChartItemSite: the item objects reach the data link's records and the chart's follow-ups
  // through its main interface, and the area objects this link.
  ChartItemRecords& itemRecords() override { return *this; }
  bool isSeriesDesignOn() override { return getSeriesDesign(); }
  bool isPointsDesignOn() override { return getPointsDesign(); }
  void recalculateAfterWrite() override { recalculateAndRefresh(true, nullptr); }
  void redrawAfterWrite() override { notifyChangedOp(nullptr, true); }
  void valueCellWritten() override;
  void logSeriesChanged(int64_t seriesId) override { recordSeriesChanged(seriesId); }
  void logAllDataChanged() override { markAllDataChanged(); }
  void setSeriesTextUndoable(int32_t index, const core::LocalWString& text) override {
    setSeriesTextWithUndo(index, text);
  }
  void setPointTextUndoable(int32_t index, const core::LocalWString& text) override {
    setPointTextWithUndo(index, text);
  }
  IUnknown* existingSeriesTrendlines(int64_t seriesId) override {
    return findSeriesTrendlines(seriesId);
  }
  ChartScriptSlots& areaOwner() override { return *this; }
  ChartChangeLog& changeLog() override { return ChartProtocolSlots::changeLog(); }
  /// The ChartPoint object of own point index (0 .. StoredPointCount - 1), null outside; one
  /// object per point identifier for as long as the point exists.
  com::ComPtr<core::IContext> makePointObject(int32_t index) override;
  /// The ChartSeries object of own series index (-1: the summary series), null outside.
  com::ComPtr<core::IContext> makeSeriesObject(int32_t index) override;
  /// Null for an identifier that names no point (series) of the chart.
  com::ComPtr<core::IContext> pointObjectForId(int64_t pointId);
  com::ComPtr<core::IContext> seriesObjectForId(int64_t seriesId);
  /// The identifier of own point (series) index; -1 outside the own data.
  int64_t ownItemId(int32_t index, bool point) override;
  /// At the chart's end: every cached ChartPoint, ChartSeries and ChartValue object, and every
  /// cached area and collection object, is told that the chart is gone and released.
  void releaseItemScriptObjects();
  /// After a binary or XML read: a cached ChartSeries, ChartPoint or ChartValue object whose item
  /// the read removed, or whose item was gone before the read, is told to detach and leaves the
  /// cache; the others stay the same objects.
  void dropStaleItemObjects() override;
  void settleItemObjects() override;
  /// The walk of both: detachGone after a read.
  void settleItemObjectCaches(bool detachGone);

  // The IChart slots that hand out item objects (ChartScriptSlots.cpp).
  void getValueObjectByDisplayIndex(com::ComPtr<IUnknown>& out, int32_t point,
                                    int32_t series) override;
  void getPointObject(com::ComPtr<IUnknown>& out, int32_t point) override;
  void getSeriesObject(com::ComPtr<IUnknown>& out, int32_t series) override;
  void getItemObject(com::ComPtr<IUnknown>& out, const ChartItemRef& item) override;
  /// The ChartValue script object of a cell, made once per cell and kept in the cache.
  void getValueObject(com::ComPtr<IUnknown>& out, int32_t point, int32_t series);
  void getOrCreateValueObject(com::ComPtr<IUnknown>& out, int64_t pointId, int64_t seriesId);

  // The chart's own "Chart" script object, its script face and the area and collection objects
  // it hands to scripts (ChartScriptSlots_scriptobject.cpp).
  /// The script object the forwarding interfaces use (borrowed): the bound wrapper, else the
  /// chart's own "Chart" object, made on first need.
  IUnknown* ensureScriptObject() override;
  /// At the chart's end: the own "Chart" object loses its chart and is released.
  void releaseOwnScriptObject();
  /// The script method SetPoint (SetSeries): the own point (series) whose key value equals value,
  /// else a new one appended with that value and recorded as added in the change log.
  com::ComPtr<core::IContext> setPoint(const core::GenericValue& value);
  com::ComPtr<core::IContext> setSeries(const core::GenericValue& value);
  /// The title, legend or plot area object, or the ChartPoints or ChartSeriesCollection object,
  /// made and bound on first need and kept; raises the component's error when its class is missing.
  com::ComPtr<IUnknown> partScriptObject(int32_t part);

  // LanguageStrings (ChartScriptSlots.cpp).
  void copyLanguageText(std::u16string_view targetCode, std::u16string_view sourceCode) override;
  /// Every multi-language text of the chart, its own series and points, scales, quality bands and
  /// trend lines takes under target the text it has under source.
  void processLanguageStrings(std::u16string_view target, std::u16string_view source);

  // Two bases declare each; the chart answers both with one override.
  using ChartSource::currentLanguage;
  using ChartSource::isRefreshSuspended;
  using IChart::markChanged;

  /// The chart's binary persistence, which the own "Chart" script object saves and loads.
  core::PersistentObject& persistentChart() { return m_persistence; }
  /// The area and collection objects handed out go (at the chart's final release).
  void releasePartScriptObjects();
  /// The script face's interfaces (IContext, IContextDefExt, IValue of the chart); E_NOINTERFACE
  /// for another.
  HRESULT queryScriptFace(const IID& iid, void** out);

 protected:
  /// persistence: the chart's binary persistence (borrowed; the chart outlives its links).
  explicit ChartScriptSlots(core::PersistentObject& persistence);
  ~ChartScriptSlots() = default;

 private:
  core::PersistentObject& m_persistence;
  // Script objects (each cache holds one reference per entry).
  com::ComPtr<IUnknown> m_OwnScriptObject;
  /// Not counted: the wrapper holds the chart and clears this when it goes, so a count here
  /// would keep both alive.
  IUnknown* m_BoundScriptObject = nullptr;
  /// The bound object or the own one, which hold it already.
  IUnknown* m_ScriptObjectInUse = nullptr;
  ItemObjectCache m_itemObjects;
  std::array<com::ComPtr<IUnknown>, 5> m_partScriptObjects;
  /// IContext, IContextDefExt and IValue of the chart, forwarding to the script object in use.
  ChartScriptFace m_scriptFace;
};

}  // namespace chart
