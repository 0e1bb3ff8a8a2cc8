#pragma once
// The path object that every target of the platform makes.
#include <memory>

#include "PathData.h"
#include "platform/com/HResultOf.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/grphcs/GraphicsPath.h"

namespace grphcs {

/// The platform's access to a path's geometry.
struct GraphicsPathData : IUnknown {
  static constexpr IID iid = ids::kIID_GraphicsPathData;
  /// The geometry as it stands; later changes of the path copy it first, so the snapshot stays.
  virtual std::shared_ptr<const PathData> snapshot() = 0;

 protected:
  ~GraphicsPathData() = default;
};

/// A GraphicsPath over PathData. Each building call is checked before anything changes, so a
/// refused call leaves the path as it was.
class PathObject : public com::ObjectRoot<PathObject>,
                   public GraphicsPath,
                   public GraphicsPathData {
 public:
  static constexpr com::InterfaceEntry<PathObject> kInterfaceMap[] = {
      com::entry<PathObject, GraphicsPath>(), com::entry<PathObject, GraphicsPathData>()};

  /// A new empty path; throws std::bad_alloc when out of memory.
  static com::ComPtr<GraphicsPath> create();
  /// A new empty path that keeps its geometry and not the calls that built it, for a target that
  /// only draws its paths: the front of a dense profile takes a call per segment, which kept
  /// would take seven times the memory of its points. A replay rebuilds such a path from its
  /// geometry.
  static com::ComPtr<GraphicsPath> createGeometryOnly();
  /// A new path holding a copy of the geometry and calls of data.
  static com::ComPtr<GraphicsPath> createFrom(const PathData& data);

  PathObject() : m_data(std::make_shared<PathData>()) {}

#define GRPHCS_PATH_OVERRIDE(Type, name, ...)                     \
  HRESULT name(GRPHCS_PARAMS(__VA_ARGS__)) override {             \
    return ::com::hresultOf([&]() -> HRESULT {                    \
      ::grphcs::pathops::Type call{GRPHCS_CAPTURES(__VA_ARGS__)}; \
      return record(call);                                        \
    });                                                           \
  }
  GRPHCS_PATH_CALLS(GRPHCS_PATH_OVERRIDE)
#undef GRPHCS_PATH_OVERRIDE

  HRESULT containsPoint(const core::Point& point, bool* inside) override;
  HRESULT getBounds(RectF* bounds) override;
  std::shared_ptr<const PathData> snapshot() override { return m_data; }

 private:
  template <class Call>
  HRESULT record(Call& call);
  PathData& mutableData();

  void apply(PathData& d, const pathops::SetFillMode& c);
  void apply(PathData& d, const pathops::AddLine& c);
  void apply(PathData& d, const pathops::AddLinePoints& c);
  void apply(PathData& d, const pathops::AddLineF& c);
  void apply(PathData& d, const pathops::AddLinePointsF& c);
  void apply(PathData& d, const pathops::AddArc& c);
  void apply(PathData& d, const pathops::AddArcRect& c);
  void apply(PathData& d, const pathops::AddArcF& c);
  void apply(PathData& d, const pathops::AddBezier& c);
  void apply(PathData& d, const pathops::AddBezierF& c);
  void apply(PathData& d, const pathops::CloseFigure& c);
  void apply(PathData& d, const pathops::StartFigure& c);
  void apply(PathData& d, const pathops::AddPie& c);
  void apply(PathData& d, const pathops::Transform& c);
  void apply(PathData& d, const pathops::AddPath& c);

  std::shared_ptr<PathData> m_data;
  bool m_keepsCalls = true;
  /// The calls made, kept or not: the bound on them holds either way.
  std::size_t m_callCount = 0;
};

/// The geometry of a path made by a target of this platform; null for a foreign path.
std::shared_ptr<const PathData> pathDataOf(GraphicsPath* path);

}  // namespace grphcs
