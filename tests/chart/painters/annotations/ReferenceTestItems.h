#pragma once
// Reference bands and lines added to a chart's collections for the painter tests.
#include "engine/ReferenceInterfaces.h"
#include "platform/com/ComPtr.h"
#include "platform/core/Value.h"

namespace chart::test {

inline com::ComPtr<IReferenceBand> addReferenceBand(IUnknown* collection, double begin, double end,
                                                    bool points) {
  com::ComPtr<IReferenceItemCollection> items =
      com::queryInterface<IReferenceItemCollection>(collection);
  com::ComPtr<IReferenceBand> band = com::queryInterface<IReferenceBand>(items->add());
  band->setBegin(core::GenericValue(core::Value(core::Numeric(begin))));
  band->setEnd(core::GenericValue(core::Value(core::Numeric(end))));
  band->setBeginIsPoint(points);
  band->setEndIsPoint(points);
  return band;
}

inline com::ComPtr<IReferenceLine> addReferenceLine(IUnknown* collection, double value,
                                                    bool point) {
  com::ComPtr<IReferenceItemCollection> items =
      com::queryInterface<IReferenceItemCollection>(collection);
  com::ComPtr<IReferenceLine> line = com::queryInterface<IReferenceLine>(items->add());
  line->setValue(core::GenericValue(core::Value(core::Numeric(value))));
  line->setValueIsPoint(point);
  return line;
}

}  // namespace chart::test
