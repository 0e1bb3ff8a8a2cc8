#pragma once
// Read-only handles on the chart's reference lines and bands and on their collections, which is
// what the layout and the reference painters get from the chart's source: they walk the items and
// read their settings. Where an item was drawn is the paint's own (paint/ReferenceDrawnGeometry.h).
#include <cstddef>
#include <cstdint>

#include "engine/ReferenceInterfaces.h"
#include "paint/ChartLabelAreaView.h"

namespace chart {

/// One reference line, borrowed for as long as its collection holds it; a null view stands for
/// no line and must not be read (test it first, as a pointer).
class ReferenceLinePaintView {
 public:
  ReferenceLinePaintView() = default;
  ReferenceLinePaintView(std::nullptr_t) {}
  /// Reading through a view is what a holder of the line itself may always do.
  ReferenceLinePaintView(IReferenceLine* line) : m_line(line) {}

  explicit operator bool() const { return m_line != nullptr; }
  /// Lets a view read as the pointer it replaces: line->value().
  const ReferenceLinePaintView* operator->() const { return this; }
  bool shows(const IReferenceLine* line) const { return m_line == line; }
  /// What tells this line from the others in a record of the paint.
  const void* key() const { return m_line; }

  const core::Value& value() const { return m_line->value(); }
  bool valueIsPoint() const { return m_line->valueIsPoint(); }
  int32_t position() const { return m_line->position(); }
  tql::WString labelTextInLanguage() const { return m_line->labelTextInLanguage(); }
  ChartLabelAreaView labelArea() const { return m_line->labelArea(); }
  const core::KyLine& line() const { return m_line->line(); }
  core::Color effectiveColor() const { return m_line->effectiveColor(); }
  double semitransparencyPercent() const { return m_line->semitransparencyPercent(); }


 private:
  IReferenceLine* m_line = nullptr;
};

/// One reference band; as for the line.
class ReferenceBandPaintView {
 public:
  ReferenceBandPaintView() = default;
  ReferenceBandPaintView(std::nullptr_t) {}
  /// Reading through a view is what a holder of the band itself may always do.
  ReferenceBandPaintView(IReferenceBand* band) : m_band(band) {}

  explicit operator bool() const { return m_band != nullptr; }
  /// Lets a view read as the pointer it replaces: band->begin().
  const ReferenceBandPaintView* operator->() const { return this; }
  bool shows(const IReferenceBand* band) const { return m_band == band; }
  /// What tells this band from the others in a record of the paint.
  const void* key() const { return m_band; }

  const core::Value& begin() const { return m_band->begin(); }
  bool beginIsPoint() const { return m_band->beginIsPoint(); }
  const core::Value& end() const { return m_band->end(); }
  bool endIsPoint() const { return m_band->endIsPoint(); }
  int32_t position() const { return m_band->position(); }
  const core::Numeric& displayAreaBegin() const { return m_band->displayAreaBegin(); }
  const core::Numeric& displayAreaEnd() const { return m_band->displayAreaEnd(); }
  tql::WString labelTextInLanguage() const { return m_band->labelTextInLanguage(); }
  ChartLabelAreaView labelArea() const { return m_band->labelArea(); }
  core::Color effectiveColor() const { return m_band->effectiveColor(); }
  double semitransparencyPercent() const { return m_band->semitransparencyPercent(); }
  const core::KyLine& border() const { return m_band->border(); }
  core::Color effectiveBorderColor() const { return m_band->effectiveBorderColor(); }
  bool borderSemitransparencyPercent(double& out) const {
    return m_band->borderSemitransparencyPercent(out);
  }


 private:
  IReferenceBand* m_band = nullptr;
};

/// A reference collection, borrowed for as long as the chart keeps it; a null view stands for a
/// chart without it (or an object that is no reference collection) and must not be read.
class ReferenceCollectionView {
 public:
  ReferenceCollectionView() = default;
  ReferenceCollectionView(std::nullptr_t) {}
  /// The collection that object answers for; a null view for null or any other object.
  ReferenceCollectionView(IUnknown* object);

  explicit operator bool() const { return m_items != nullptr; }
  const ReferenceCollectionView* operator->() const { return this; }
  /// Views are equal when they show the same collection.
  bool operator==(const ReferenceCollectionView& other) const { return m_items == other.m_items; }

  uint32_t count() const { return m_items->count(); }
  /// kReferenceValuesAxis, kReferencePointsAxis or kReferenceNoAxis.
  int32_t axisKind() const { return m_items->axisKind(); }
  /// The item at index as a line or a band; a null view past the end or for an item of the
  /// other kind.
  ReferenceLinePaintView line(int32_t index) const;
  ReferenceBandPaintView band(int32_t index) const;

 private:
  IReferenceItemCollection* m_items = nullptr;
};

}  // namespace chart
