/*
 * Builds a path from calls and answers questions about its geometry. Each override in the header
 * packs its arguments into a pathops struct and passes it to record, which checks the bounds,
 * detaches the geometry from its snapshots, applies the call through the matching apply overload
 * and then keeps the call. Refusals are thrown inside the com::hresultOf wrapper of the override.
 * Readers share the geometry through snapshot or pathDataOf, so it must be changed only through
 * mutableData.
 */
#include "PathObject.h"

#include "platform/com/Creator.h"
#include "platform/com/HResultException.h"

namespace grphcs {

namespace {

// The most elements one call adds: a full ellipse arc is a join and four curves, a pie one more.
template <class Call>
std::size_t growthOf(const Call&) {
  return 8;
}
// Preferred over the template for AddPath, whose growth depends on its argument: a path of 500
// elements counts as 501.
std::size_t growthOf(const pathops::AddPath& call) {
  return call.other.data ? call.other.data->elementCount() + 1 : 0;
}

// Zero is accepted, so a flat box passes. The apply overloads call this before they touch the
// data, so a refused arc adds nothing.
void requireBox(double width, double height) {
  if (width < 0 || height < 0) throw com::HResultException(E_INVALIDARG, u"A negative arc box");
}

PointF toF(const core::Point& p) {
  return PointF(static_cast<float>(p.x), static_cast<float>(p.y));
}

}  // namespace

com::ComPtr<GraphicsPath> PathObject::create() {
  return com::makeObject<PathObject, GraphicsPath>();
}

com::ComPtr<GraphicsPath> PathObject::createGeometryOnly() {
  // Cleared before the path is handed out, so no call can be kept before the flag takes effect.
  com::ComPtr<GraphicsPath> path = create();
  // The new object is ours: its only other interface is GraphicsPathData.
  static_cast<PathObject*>(path.get())->m_keepsCalls = false;
  return path;
}

com::ComPtr<GraphicsPath> PathObject::createFrom(const PathData& data) {
  com::ComPtr<GraphicsPath> path = create();
  auto* object = static_cast<PathObject*>(path.get());
  object->m_data = std::make_shared<PathData>(data);
  // The copied calls count towards the limit in record, as if they had been made on this path.
  object->m_callCount = data.calls().size();
  return path;
}

// The reference is good for the change at hand only: a later snapshot followed by another change
// puts a new object in m_data.
inline PathData& PathObject::mutableData() {
  // Snapshots share the data; the first change after one copies it.
  if (m_data.use_count() > 1) m_data = std::make_shared<PathData>(*m_data);
  return *m_data;
}

template <class Call>
HRESULT PathObject::record(Call& call) {
  // The growth is an upper estimate, so a call is refused when it might pass the limit:
  // closeFigure counts as 8 too. The calls have a bound of their own, since many of them may add
  // little to the geometry. Both tests come before mutableData, so a refusal costs no copy.
  if (m_data->elementCount() + growthOf(call) > static_cast<std::size_t>(kMaxElements) ||
      m_callCount >= static_cast<std::size_t>(kMaxElements))
    throw com::HResultException(E_OUTOFMEMORY, u"The path is too long");
  PathData& data = mutableData();
  apply(data, call);
  // Moved from last, because apply still reads the call. The count rises only once everything
  // before it has succeeded.
  if (m_keepsCalls) data.appendCall(std::move(call));
  ++m_callCount;
  return S_OK;
}

// Every call's recording is made here: the inline overrides may be called (and devirtualized)
// in other files of the platform.
#define GRPHCS_PATH_RECORD(Type, name, ...) template HRESULT PathObject::record(pathops::Type&);
GRPHCS_PATH_CALLS(GRPHCS_PATH_RECORD)
#undef GRPHCS_PATH_RECORD

void PathObject::apply(PathData& d, const pathops::SetFillMode& c) { d.setFillMode(c.mode); }

void PathObject::apply(PathData& d, const pathops::AddLine& c) {
  d.joinTo(toF(core::Point(c.x1, c.y1)));
  d.lineTo(toF(core::Point(c.x2, c.y2)));
}

void PathObject::apply(PathData& d, const pathops::AddLinePoints& c) {
  d.joinTo(toF(c.from));
  d.lineTo(toF(c.to));
}

void PathObject::apply(PathData& d, const pathops::AddLineF& c) {
  d.joinTo(PointF(c.x1, c.y1));
  d.lineTo(PointF(c.x2, c.y2));
}

void PathObject::apply(PathData& d, const pathops::AddLinePointsF& c) {
  d.joinTo(c.from);
  d.lineTo(c.to);
}

void PathObject::apply(PathData& d, const pathops::AddArc& c) {
  requireBox(c.width, c.height);
  d.arc(c.x, c.y, c.width, c.height, c.startAngle, c.sweepAngle);
}

void PathObject::apply(PathData& d, const pathops::AddArcRect& c) {
  // Subtracted as doubles, since the difference may not fit 32 bits: from -2000000000 to
  // 2000000000 is 4000000000. A rectangle with its sides swapped gives a negative size and is
  // refused.
  double width = double(c.rect.right) - c.rect.left, height = double(c.rect.bottom) - c.rect.top;
  requireBox(width, height);
  d.arc(c.rect.left, c.rect.top, width, height, c.startAngle, c.sweepAngle);
}

void PathObject::apply(PathData& d, const pathops::AddArcF& c) {
  requireBox(c.width, c.height);
  d.arc(c.x, c.y, c.width, c.height, c.startAngle, c.sweepAngle);
}

void PathObject::apply(PathData& d, const pathops::AddBezier& c) {
  d.joinTo(toF(c.p0));
  d.cubicTo(toF(c.c1), toF(c.c2), toF(c.p1));
}

void PathObject::apply(PathData& d, const pathops::AddBezierF& c) {
  d.joinTo(c.p0);
  d.cubicTo(c.c1, c.c2, c.p1);
}

void PathObject::apply(PathData& d, const pathops::CloseFigure&) { d.closeFigure(); }

void PathObject::apply(PathData& d, const pathops::StartFigure&) { d.endFigure(); }

void PathObject::apply(PathData& d, const pathops::AddPie& c) {
  double width = double(c.rect.right) - c.rect.left, height = double(c.rect.bottom) - c.rect.top;
  requireBox(width, height);
  // Ends the open figure first, so that the pie is not connected to it. The outline then runs from
  // the centre to the arc, and closing it draws the second radius. The centre keeps its half: a
  // box 11 wide from 0 has it at 5.5.
  d.endFigure();
  d.joinTo(
      PointF(saturatedFloat(c.rect.left + width / 2.0), saturatedFloat(c.rect.top + height / 2.0)));
  d.arc(c.rect.left, c.rect.top, width, height, c.startAngle, c.sweepAngle);
  d.closeFigure();
}

void PathObject::apply(PathData& d, const pathops::Transform& c) {
  d.transform(Matrix{c.m11, c.m12, c.m21, c.m22, c.dx, c.dy});
}

void PathObject::apply(PathData& d, const pathops::AddPath& c) {
  const PathData& other = *c.other.data;
  // Tested before append, so a refusal leaves the geometry alone. Depth is the deepest branch, not
  // a sum: adding a path of nesting 2 to one of nesting 5 leaves 5, and to one of nesting 0 gives
  // 3.
  if (other.nesting() + 1 > PathData::kMaxNesting)
    throw com::HResultException(E_INVALIDARG, u"Paths nest too deeply");
  d.append(other);
  d.setNesting(std::max(d.nesting(), other.nesting() + 1));
}

HRESULT PathObject::containsPoint(const core::Point& point, bool* inside) {
  return com::hresultOf([&]() -> HRESULT {
    if (!inside) return E_POINTER;
    *inside = m_data->contains(toF(point));
    return S_OK;
  });
}

HRESULT PathObject::getBounds(RectF* bounds) {
  return com::hresultOf([&]() -> HRESULT {
    if (!bounds) return E_POINTER;
    *bounds = m_data->bounds();
    return S_OK;
  });
}

std::shared_ptr<const PathData> pathDataOf(GraphicsPath* path) {
  if (!path) return nullptr;
  // Asked for by interface and not by cast, as a GraphicsPath may be of another class. The
  // snapshot is shared, so it may outlive the path.
  com::ComPtr<GraphicsPathData> data = com::queryInterface<GraphicsPathData>(path);
  return data ? data->snapshot() : nullptr;
}

}  // namespace grphcs
