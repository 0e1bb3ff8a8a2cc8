/*
 * Implements the script collections of a chart's points and series as one set of templates over
 * two descriptor rows. A row names the chart operations of its kind, EntryKind wraps them in
 * static calls, and the collection object, its method table and its type object are written once
 * against that wrapper. A script call arrives in call(), which finds the bound chart, runs one
 * method on it and has the change recorded in the chart's change log. The collection keeps no
 * entries itself, so counts and ids are read from the chart each time. An addition is logged after
 * the chart changes, a move or a removal before.
 */
#include "script/items/ChartItemCollections.h"

#include <vector>

#include "engine/ChartChangeLog.h"
#include "engine/ChartItemRecords.h"
#include "engine/ScratchReport.h"
#include "module/ChartCollectionObject.h"
#include "module/ChartException.h"
#include "module/MethodIndexCache.h"
#include "platform/com/Creator.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/core/Terms.h"
#include "script/ValueTypeSupport.h"
#include "script/items/ChartItemSite.h"
#include "script/items/ChartPointObject.h"
#include "script/items/ChartSeriesObject.h"
#include "script/items/ItemScriptSupport.h"
#include "script/items/ItemScriptTypeObject.h"

namespace chart {

namespace {

// The values are the method numbers that call() receives and also the row positions in
// CollectionTables::methods(). A new method needs both, and the range check in call() ends at
// kClear.
enum Method : int32_t {
  kCount = 0,
  kAdd = 1,
  kIndexOf = 2,
  kGet = 3,
  kInsert = 4,
  kMove = 5,
  kRemove = 6,
  kClear = 7
};

const core::TermPair kTextParam{u"Text", u"Текст"};
const core::TermPair kIndexParam{u"Index", u"Индекс"};
const core::TermPair kOffsetParam{u"Offset", u"Смещение"};
const core::TermPair kPointParam{u"Point", u"Точка"};
const core::TermPair kSeriesParam{u"Series", u"Серия"};
const core::TermPair kPointsName{u"ChartPoints", u"ТочкиДиаграммы"};
const core::TermPair kSeriesName{u"ChartSeriesCollection", u"СерииДиаграммы"};

// Has the same signature as recordSeriesChanged, so one function pointer in EntryKindRow serves
// both kinds. The log takes the series count before the point count.
void recordPointChanged(const ItemChart& chart, int64_t id) {
  chart.site.changeLog().recordPointChanged(id, chart.records.getStoredSeriesCount(),
                                            chart.records.getStoredPointCount());
}

void recordSeriesChanged(const ItemChart& chart, int64_t id) { chart.site.logSeriesChanged(id); }

/// What differs between the points and the series collection: the names of the collection and
/// of its element, and the chart's operations on the element's entries.
struct EntryKindRow {
  // Types and names are held by address, which lets a row be a compile-time constant even if the
  // objects it points to are not.
  const CLSID* type;
  const CLSID* elementType;
  const char* badElementKey;
  std::string_view presentationKey;
  const core::TermPair* name;
  const core::TermPair* elementParam;
  // Passed on to ownItemId, which serves both kinds and has to be told which one an index refers
  // to.
  bool isPoint;
  // The class in each member pointer's type decides whether EntryKind calls it on chart.records or
  // on chart.site.
  int32_t (ChartItemRecords::*count)();
  com::ComPtr<core::IContext> (ChartItemSite::*element)(int32_t index);
  void (ChartItemRecords::*setCount)(int32_t count, CountOptions options);
  void (ChartItemRecords::*insert)(int32_t index, SetOptions options, const int64_t* id);
  void (ChartItemRecords::*remove)(int32_t index, SetOptions options);
  void (ChartItemRecords::*move)(int32_t from, int32_t to, SetOptions options);
  void (ChartItemSite::*setText)(int32_t index, const core::LocalWString& text);
  void (*recordChanged)(const ItemChart& chart, int64_t id);
  /// The change log's records, each given the chart's series and point counts last.
  void (ChartChangeLog::*recordAdded)(int64_t id, int64_t previousId, int32_t, int32_t);
  void (ChartChangeLog::*recordMoved)(int64_t id, int64_t previousIdAtOldPlace,
                                      int64_t previousIdAtTarget, int32_t, int32_t);
  void (ChartChangeLog::*recordDeleted)(int64_t id, int32_t, int32_t);
};

// The values follow the field order of EntryKindRow by position alone. Swapping the two type ids
// or the two name pointers would still compile, so check the order in both rows when a field is
// added.
constexpr EntryKindRow kPointsRow{&ids::kTYPE_ChartPoints,
                                  &ids::kTYPE_ChartPoint,
                                  "IDS_CHART_BADPOINT",
                                  "IDS_TYPE_PRESENTATION_CHARTPOINTSARRAY",
                                  &kPointsName,
                                  &kPointParam,
                                  true,
                                  &ChartItemRecords::getStoredPointCount,
                                  &ChartItemSite::makePointObject,
                                  &ChartItemRecords::setPointCount,
                                  &ChartItemRecords::insertPoint,
                                  &ChartItemRecords::deletePoint,
                                  &ChartItemRecords::movePoint,
                                  &ChartItemSite::setPointTextUndoable,
                                  &recordPointChanged,
                                  &ChartChangeLog::recordPointAdded,
                                  &ChartChangeLog::recordPointMoved,
                                  &ChartChangeLog::recordPointDeleted};

constexpr EntryKindRow kSeriesRow{&ids::kTYPE_ChartSeriesCollection,
                                  &ids::kTYPE_ChartSeries,
                                  "IDS_CHART_BADSERIES",
                                  "IDS_TYPE_PRESENTATION_CHARTSERIESARRAY",
                                  &kSeriesName,
                                  &kSeriesParam,
                                  false,
                                  &ChartItemRecords::getStoredSeriesCount,
                                  &ChartItemSite::makeSeriesObject,
                                  &ChartItemRecords::setSeriesCount,
                                  &ChartItemRecords::insertSeries,
                                  &ChartItemRecords::deleteSeries,
                                  &ChartItemRecords::moveSeries,
                                  &ChartItemSite::setSeriesTextUndoable,
                                  &recordSeriesChanged,
                                  &ChartChangeLog::recordSeriesAdded,
                                  &ChartChangeLog::recordSeriesMoved,
                                  &ChartChangeLog::recordSeriesDeleted};

/// A collection kind: the binding and element classes, the row's names, and the row's
/// operations as the collection calls them, with the reporting each method asks of the chart.
template <class BindingClass, class ElementClass, const EntryKindRow& Row>
struct EntryKind {
  using Binding = BindingClass;
  using Element = ElementClass;
  static constexpr const CLSID& kType = *Row.type;
  static constexpr const CLSID& kElementType = *Row.elementType;
  static constexpr const char* kBadElementKey = Row.badElementKey;
  static constexpr std::string_view kPresentationKey = Row.presentationKey;
  static constexpr const core::TermPair& kName = *Row.name;
  static const core::TermPair& elementParam() { return *Row.elementParam; }

  static int32_t count(const ItemChart& chart) { return (chart.records.*Row.count)(); }
  static int64_t idAt(const ItemChart& chart, int32_t index) {
    return chart.site.ownItemId(index, Row.isPoint);
  }
  static com::ComPtr<core::IContext> element(const ItemChart& chart, int32_t index) {
    return (chart.site.*Row.element)(index);
  }
  // Serves both ends of the range: Add passes the present count plus one, Clear passes 0.
  static void setCount(const ItemChart& chart, int32_t count) {
    (chart.records.*Row.setCount)(count, undoableIntoScratch());
  }
  static void insert(const ItemChart& chart, int32_t index) {
    (chart.records.*Row.insert)(index, notifyingIntoScratch(), nullptr);
  }
  static void remove(const ItemChart& chart, int32_t index) {
    (chart.records.*Row.remove)(index, undoableIntoScratch());
  }
  static void move(const ItemChart& chart, int32_t from, int32_t to) {
    (chart.records.*Row.move)(from, to, undoableIntoScratch());
  }
  static void setText(const ItemChart& chart, int32_t index, const core::LocalWString& text) {
    (chart.site.*Row.setText)(index, text);
  }
  // The counts are read at the moment of the call. As callers record after the change, adding a
  // point to 3 others logs a point count of 4.
  static void recordAdded(const ItemChart& chart, int64_t id, int64_t previous) {
    (chart.site.changeLog().*Row.recordAdded)(id, previous, chart.records.getStoredSeriesCount(),
                                              chart.records.getStoredPointCount());
  }
  static void recordChanged(const ItemChart& chart, int64_t id) { Row.recordChanged(chart, id); }
  // A move changes neither count, so the totals are the same whether it is recorded before or
  // after.
  static void recordMoved(const ItemChart& chart, const CollectionMove& move) {
    (chart.site.changeLog().*Row.recordMoved)(
        move.itemId, move.previousIdAtOldPlace, move.previousIdAtTarget,
        chart.records.getStoredSeriesCount(), chart.records.getStoredPointCount());
  }
  // Called while the entry is still there, so the counts include it: removing one of 4 points logs
  // 4.
  static void recordDeleted(const ItemChart& chart, int64_t id) {
    (chart.site.changeLog().*Row.recordDeleted)(id, chart.records.getStoredSeriesCount(),
                                                chart.records.getStoredPointCount());
  }
};

using PointsKind = EntryKind<ChartPointsBinding, ChartPointObject, kPointsRow>;
using SeriesKind = EntryKind<ChartSeriesCollectionBinding, ChartSeriesObject, kSeriesRow>;

// A script call may carry fewer arguments than the method has. A missing one becomes null here,
// and the method decides what that means: a missing Text is ignored, a missing element is a type
// error.
const core::GenericValue* argumentAt(const std::vector<core::GenericValue*>& params,
                                     std::size_t position) {
  return position < params.size() ? params[position] : nullptr;
}

/// The value object of a collection of Kind.
template <class Kind>
class ChartItemCollectionObject
    : public ChartCollectionObject<ChartItemCollectionObject<Kind>, typename Kind::Binding> {
 public:
  using Base = ChartCollectionObject<ChartItemCollectionObject<Kind>, typename Kind::Binding>;

  ChartItemCollectionObject() : Base(Kind::kType) {}

  /// Takes the definition of the collection type from the process (made by the value class).
  HRESULT finalConstruct() {
    bindToTypeDefinition(*this, *this, Kind::kType);
    return S_OK;
  }

  // An unbound collection counts as empty, whereas call() refuses to run on one.
  int32_t getCount() override {
    std::optional<ItemChart> chart = itemChart(this->chart());
    return chart ? Kind::count(*chart) : 0;
  }

  void getItem(core::GenericValue& value, uint32_t index) override {
    // Cleared first, so the early return for an unbound collection or an index out of range leaves
    // undefined and not the caller's old value.
    value.setUndefined();
    std::optional<ItemChart> chart = itemChart(this->chart());
    // A negative count is raised to 0 before the cast; as an unsigned number, -1 would be
    // 4294967295 and let nearly every index through.
    if (!chart || index >= static_cast<uint32_t>(std::max(Kind::count(*chart), 0))) return;
    assignElement(value, Kind::element(*chart, static_cast<int32_t>(index)));
  }

  bool call(int32_t method, core::GenericValue* result,
            const std::vector<core::GenericValue*>& params) override {
    std::optional<ItemChart> chart = itemChart(this->chart());
    // False means that nothing ran: the chart is not there or the number is not a known method.
    // The result is left untouched.
    if (!chart || method < kCount || method > kClear) return false;
    // The answer is built apart from result, so a method that throws leaves the caller's value as
    // it was. Move, Remove and Clear do not fill it, and the caller then gets a default value.
    core::GenericValue answer;
    switch (method) {
      case kCount:
        answer.assign(Kind::count(*chart));
        break;
      case kAdd:
        add(*chart, argumentAt(params, 0), answer);
        break;
      case kIndexOf:
        answer.assign(indexOf(argumentAt(params, 0)));
        break;
      case kGet:
        get(argumentAt(params, 0), answer);
        break;
      case kInsert:
        insert(*chart, argumentAt(params, 0), argumentAt(params, 1), answer);
        break;
      case kMove:
        move(*chart, argumentAt(params, 0), argumentAt(params, 1));
        break;
      case kRemove:
        remove(*chart, argumentAt(params, 0));
        break;
      // Only kClear can arrive here, as the range check above has turned away the other numbers.
      default:
        clear(*chart);
        break;
    }
    if (result) *result = std::move(answer);
    return true;
  }

 private:
  // A null element becomes undefined, so scripts never receive a null object from here.
  static void assignElement(core::GenericValue& value, const com::ComPtr<core::IContext>& element) {
    if (element)
      value.assign(element.get());
    else
      value.setUndefined();
  }

  /// The Text argument, when it is a string, becomes the text of the entry at index in the
  /// chart's current language; anything else leaves the default title.
  static void applyText(const ItemChart& chart, int32_t index, const core::GenericValue* text) {
    // The entry has already been logged as added by now. Setting its text is a second change with
    // a record of its own, written only when a string was given.
    if (!text || !text->isString()) return;
    Kind::setText(chart, index,
                  core::LocalWString(chart.site.currentLanguage().view(), text->getString()));
    Kind::recordChanged(chart, Kind::idAt(chart, index));
  }

  // Appends by raising the count by one, then reads the count back and takes the last entry as the
  // new one. With 3 entries the count becomes 4, last is 3, and the log gets the id at 3 with the
  // id at 2 as its predecessor. In an empty collection last is 0 and the predecessor is -1.
  void add(const ItemChart& chart, const core::GenericValue* text, core::GenericValue& answer) {
    const int32_t count = Kind::count(chart);
    Kind::setCount(chart, count + 1);
    const int32_t last = Kind::count(chart) - 1;
    Kind::recordAdded(chart, Kind::idAt(chart, last), last > 0 ? Kind::idAt(chart, last - 1) : -1);
    applyText(chart, last, text);
    assignElement(answer, Kind::element(chart, last));
  }

  void insert(const ItemChart& chart, const core::GenericValue* position,
              const core::GenericValue* text, core::GenericValue& answer) {
    const int32_t count = Kind::count(chart);
    int32_t index = wholeArgument(position, 0);
    // A position outside the collection is moved to the nearer end and not refused. With 3
    // entries, -5 inserts at 0 and 10 inserts at 3, after the last one.
    if (index < 0) index = 0;
    if (index > count) index = count;
    Kind::insert(chart, index);
    // Read after the insertion, when index already names the new entry and index - 1 the one
    // before it; -1 stands for no predecessor.
    Kind::recordAdded(chart, Kind::idAt(chart, index),
                      index > 0 ? Kind::idAt(chart, index - 1) : -1);
    applyText(chart, index, text);
    assignElement(answer, Kind::element(chart, index));
  }

  void get(const core::GenericValue* position, core::GenericValue& answer) {
    core::Numeric number;
    // A missing or non-numeric position is a type error of argument 0, which scripts can tell from
    // the bad index error raised below.
    if (!position || !tryNumericOf(*position, number)) throw core::parameter_type_mismatch(0);
    // The sign is tested before the conversion, so -0.5 is refused whatever whole number it would
    // convert to. With 3 entries, 2 is the last position accepted and 3 raises the error.
    if (number < core::Numeric(0) || number.toInt32() >= getCount())
      throw makeChartException(core::collect_error_bad_index(),
                               core::Exception::categoryOf(kChartErrorCategory));
    // Goes through getItem, so Get and indexed access create the element in the same way.
    getItem(answer, static_cast<uint32_t>(number.toInt32()));
  }

  /// The element object of this collection's kind that the argument holds; a parameter type error
  /// for anything else.
  static typename Kind::Element& elementOf(const core::GenericValue* argument) {
    // Narrows in two steps: first to any chart item binding, then to this collection's element
    // class. An item of the other kind fails the second step, and a null binding makes the cast
    // null, so every unsuitable argument ends in the same error.
    com::ComPtr<ChartItemBinding> binding;
    if (argument) binding = argument->queryObject<ChartItemBinding>();
    auto* element = dynamic_cast<typename Kind::Element*>(binding.get());
    if (!element) throw core::parameter_type_mismatch(0);
    // The reference is borrowed. The local pointer is released on return and the argument is what
    // keeps the object alive, so use it only during the call.
    return *element;
  }

  int32_t indexOf(const core::GenericValue* argument) {
    int32_t index = -1;
    // The element finds its own place. One that has none gives -1 here, while Move raises an error
    // for it.
    if (!elementOf(argument).findIndex(index)) return -1;
    return index;
  }

  void move(const ItemChart& chart, const core::GenericValue* argument,
            const core::GenericValue* offsetArgument) {
    typename Kind::Element& element = elementOf(argument);
    const int32_t count = Kind::count(chart);
    int32_t index = -1;
    // The chart must match as well as the index: an element of another chart may report index 1
    // there, and without this test entry 1 of this chart would be moved instead.
    if (!element.findIndex(index) || !isSameChart(element.chart(), chart) || index < 0 ||
        index >= count)
      throwChartError(Kind::kBadElementKey);
    const int64_t offset = wholeArgument64(offsetArgument, 1);
    // A snapshot of the ids in their present order, from which the planner works out the target
    // and the neighbours. It has to be taken before Kind::move, after which the same indexes name
    // other entries.
    std::vector<int64_t> ids;
    ids.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) ids.push_back(Kind::idAt(chart, i));
    std::optional<CollectionMove> plan = planCollectionMove(ids, index, offset);
    // Without a plan there is nothing to move, so neither the log nor the chart is touched.
    if (!plan) return;
    Kind::recordMoved(chart, *plan);
    Kind::move(chart, plan->fromIndex, plan->toIndex);
  }

  void remove(const ItemChart& chart, const core::GenericValue* position) {
    core::Numeric number;
    if (!position || !tryNumericOf(*position, number)) throw core::parameter_type_mismatch(0);
    // Unlike Get, Remove ignores a position out of range: with 3 entries, both -1 and 3 return
    // without a change or a record. A missing or non-numeric position still raises an error.
    if (number < core::Numeric(0)) return;
    const int32_t index = number.toInt32();
    if (index >= Kind::count(chart)) return;
    // Must come before the removal. Afterwards the index would name the following entry, or none
    // if the last one was removed.
    Kind::recordDeleted(chart, Kind::idAt(chart, index));
    Kind::remove(chart, index);
  }

  void clear(const ItemChart& chart) {
    // Emptying is logged as one change of all data and not as a deletion for each entry.
    Kind::setCount(chart, 0);
    chart.site.logAllDataChanged();
  }
};

/// The rows of the collection methods, with the platform's collection terms as their names.
template <class Kind>
struct CollectionTables {
  // Each kind has its own rows, built on first use, because Add, Get and Insert return the kind's
  // element type.
  static const MethodRow* methods() {
    // The default of Text in Add and Insert. Undefined is not a string, so applyText leaves the
    // default title when a script omits the argument.
    static const core::Value kUndefined;
    // Keep the order of Method: the position of a row and the id stored in it are the same number.
    // Move, Remove and Clear return nothing and so have an empty type pattern.
    static const MethodRow rows[] = {
        MethodRow{nullptr,
                  &core::kCollectTermCount,
                  0,
                  true,
                  {},
                  kCount,
                  core::TypeDomainPattern(ids::kTYPE_Number)},
        MethodRow{nullptr,
                  &core::kCollectTermAdd,
                  1,
                  true,
                  {DefaultValueEntry{kUndefined, true, nullptr}},
                  kAdd,
                  core::TypeDomainPattern(Kind::kElementType)},
        MethodRow{nullptr,
                  &core::kCollectTermIndexOf,
                  1,
                  true,
                  {DefaultValueEntry{}},
                  kIndexOf,
                  core::TypeDomainPattern(ids::kTYPE_Number)},
        MethodRow{nullptr,
                  &core::kCollectTermGet,
                  1,
                  true,
                  {DefaultValueEntry{}},
                  kGet,
                  core::TypeDomainPattern(Kind::kElementType)},
        MethodRow{nullptr,
                  &core::kCollectTermInsert,
                  2,
                  true,
                  {DefaultValueEntry{}, DefaultValueEntry{kUndefined, true, nullptr}},
                  kInsert,
                  core::TypeDomainPattern(Kind::kElementType)},
        MethodRow{nullptr,
                  &core::kCollectTermMove,
                  2,
                  false,
                  {DefaultValueEntry{}, DefaultValueEntry{}},
                  kMove,
                  {}},
        MethodRow{nullptr, &core::kCollectTermRemove, 1, false, {DefaultValueEntry{}}, kRemove, {}},
        MethodRow{nullptr, &core::kCollectTermClear, 0, false, {}, kClear, {}},
    };
    return rows;
  }
  static ScriptTables tables() {
    // The pointer carries no length, so 8 has to equal the number of rows, which is kClear + 1. A
    // row added without raising it would stay invisible. The empty first part means that the
    // collection has no properties.
    return ScriptTables{{}, std::span<const MethodRow>(methods(), 8)};
  }
};

/// The type object of a collection of Kind: a collection of its element type, whose methods
/// describe their parameters.
template <class Kind>
class ChartItemCollectionTypeObject : public com::ObjectRoot<ChartItemCollectionTypeObject<Kind>>,
                                      public ItemScriptTypeBase {
 public:
  static constexpr com::InterfaceEntry<ChartItemCollectionTypeObject> kInterfaceMap[] = {
      com::entry<ChartItemCollectionTypeObject, core::IType>(),
      com::entry<ChartItemCollectionTypeObject, core::IContextDef>(),
      com::entry<ChartItemCollectionTypeObject, core::IContextDefExt>()};

  ChartItemCollectionTypeObject()
      : ItemScriptTypeBase(Kind::kType, Kind::kName, CollectionTables<Kind>::tables(),
                           Kind::kPresentationKey) {}

  // The object is created uncounted, so no last release is there to free it and nothing is done
  // here.
  void destroy() override {}

  bool isCollection() override { return true; }
  void getCollectionItemInfo(core::ContextValueInfo& info) override {
    info.types = core::TypeDomainPattern(Kind::kElementType);
    info.hasNoTypeInfo = false;
  }
  // The number is ignored: the answer is the element type whichever property is asked about.
  bool getPropTypePattern(int32_t, core::TypeDomainPattern& pattern) override {
    pattern = core::TypeDomainPattern(Kind::kElementType);
    return true;
  }
  int32_t getMethodParamDescriptions(int32_t method, int32_t,
                                     core::ContextVariantInfo* info) override {
    // The flags agree with the method rows: Text, which has a default there, is false, while the
    // element, the index and the offset are true.
    static const ParamDescription kText{&kTextParam, false,
                                        core::TypeDomainPattern(ids::kTYPE_String)};
    static const ParamDescription kElement{&Kind::elementParam(), true,
                                           core::TypeDomainPattern(Kind::kElementType)};
    static const ParamDescription kIndex{&kIndexParam, true,
                                         core::TypeDomainPattern(ids::kTYPE_Number)};
    static const ParamDescription kOffset{&kOffsetParam, true,
                                          core::TypeDomainPattern(ids::kTYPE_Number)};
    static const ParamDescription kAddParams[] = {kText};
    static const ParamDescription kIndexOfParams[] = {kElement};
    static const ParamDescription kGetParams[] = {kIndex};
    static const ParamDescription kInsertParams[] = {kIndex, kText};
    static const ParamDescription kMoveParams[] = {kElement, kOffset};
    static const ParamDescription kRemoveParams[] = {kIndex};
    // The names are the same terms that the method rows carry, which is what lets a method be
    // matched with its description. Count and Clear are absent because they take no parameters.
    static const MethodParamDescription kDescribed[] = {
        {&core::kCollectTermAdd, kAddParams},   {&core::kCollectTermIndexOf, kIndexOfParams},
        {&core::kCollectTermGet, kGetParams},   {&core::kCollectTermInsert, kInsertParams},
        {&core::kCollectTermMove, kMoveParams}, {&core::kCollectTermRemove, kRemoveParams}};
    // One table per collection type, kept for the module's life.
    static MethodIndexCache cache;
    return describeMethodParams(*static_cast<core::ContextDefCore*>(this), cache, kDescribed,
                                method, info);
  }

  static core::ScriptNameList scriptNames() {
    // Ends with null because the reader of the list gets no length.
    static const char16_t* const names[] = {Kind::kName.english, Kind::kName.russian, nullptr};
    return names;
  }

 protected:
  com::ComPtr<core::IValue> makeValue() override {
    return com::makeObject<ChartItemCollectionObject<Kind>, core::IValue>();
  }
  // Makes this type object the value's type and its definition. The casts are unchecked, so the
  // value must be a collection of the same Kind, as makeValue creates; a points collection given
  // to the series type would be undefined behaviour.
  void bindValue(core::IValue& value) override {
    auto& object =
        static_cast<ChartItemCollectionObject<Kind>&>(static_cast<core::ValueImplBase&>(value));
    object.setIType(this);
    object.setIContextDef(static_cast<core::ContextDefCore*>(this));
  }
};

}  // namespace

// Accepts an outer object, so the collection can be aggregated. The type objects below are created
// uncounted instead.
HRESULT createChartPointsInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartItemCollectionObject<PointsKind>, com::Aggregation::Supported>::create(
      outer, iid, out);
}

HRESULT createChartSeriesCollectionInstance(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<ChartItemCollectionObject<SeriesKind>, com::Aggregation::Supported>::create(
      outer, iid, out);
}

HRESULT createChartPointsTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ChartItemCollectionTypeObject<PointsKind>>(outer, iid, out);
}

HRESULT createChartSeriesCollectionTypeInstance(IUnknown* outer, const IID& iid, void** out) {
  return core::createUncounted<ChartItemCollectionTypeObject<SeriesKind>>(outer, iid, out);
}

core::ScriptNameList chartPointsTypeNames() {
  return ChartItemCollectionTypeObject<PointsKind>::scriptNames();
}

core::ScriptNameList chartSeriesCollectionTypeNames() {
  return ChartItemCollectionTypeObject<SeriesKind>::scriptNames();
}

}  // namespace chart
