/*
 * Writes the calls it receives into static vectors, which a test reads without ever holding the
 * host object. The class record at the end pairs a class id with the creation function and a
 * category map naming GanttChartHostEvents, the interface the host implements. Two optional hooks,
 * run and onChange, let a test step in during runTracking and fireIntervalChange. As the vectors
 * and hooks are shared by all instances, what one test leaves there would be seen by the next
 * unless cleared.
 */
#pragma once
// A host extension for Gantt charts that notes the selection and tracking calls it hears and lets
// a test act while the host "tracks" a drag. Register it with TrackingHostRegistration.
#include <functional>
#include <string>
#include <vector>

#include "gantt/GanttChartHostEvents.h"
#include "platform/com/ObjectRoot.h"
#include "platform/core/MODX_ClassRegistrar.h"
#include "platform/core/ModuleClassRecord.h"

namespace chart::test {

class TrackingHost : public com::ObjectRoot<TrackingHost>, public GanttChartHostEvents {
 public:
  static constexpr com::InterfaceEntry<TrackingHost> kInterfaceMap[] = {
      com::entry<TrackingHost, GanttChartHostEvents>()};

  // Not noted in calls, like the expanding and collapsing events below, so a test's expected list
  // has no entry for them.
  void updateBegun() override {}
  void beginTracking() override { calls.push_back("begin"); }
  void endTracking() override { calls.push_back("end"); }
  // Notes "run" before calling the hook, so whatever the hook sets off is listed after it. Without
  // a hook the result is 0; the pointer argument is never written.
  int32_t runTracking(int32_t*) override {
    calls.push_back("run");
    return run ? run() : 0;
  }
  // The hook gets the caller's own vector, so it can change the arguments as well as read them.
  void fireIntervalChange(std::vector<core::Value>& arguments) override {
    calls.push_back("change");
    if (onChange) onChange(arguments);
  }
  void valueSelectionChanged() override { calls.push_back("values"); }
  void intervalSelectionChanged() override { calls.push_back("intervals"); }
  void rowExpanding(std::vector<core::Value>&) override {}
  void rowCollapsing(std::vector<core::Value>&) override {}
  void pointExpanding(std::vector<core::Value>&) override {}
  void pointCollapsing(std::vector<core::Value>&) override {}
  void updateTracking() override { calls.push_back("update"); }
  void paintTracking(grphcs::IGraphics*, const GanttDragOverlay& overlay) override {
    // Stores a copy, as the reference need not outlive the call. Painting goes here and not into
    // calls, so repaints do not disturb the order a test expects there.
    overlays.push_back(overlay);
  }

  /// Cleared by the registration when a test ends.
  static inline std::vector<std::string> calls;
  static inline std::vector<GanttDragOverlay> overlays;
  static inline std::function<int32_t()> run;
  static inline std::function<void(std::vector<core::Value>&)> onChange;
};

inline HRESULT createTrackingHost(IUnknown* outer, const IID& iid, void** out) {
  return com::Creator<TrackingHost, com::Aggregation::Supported>::create(outer, iid, out);
}

inline const core::CategoryMapEntry* trackingHostCategories() {
  // Static because the caller gets a bare pointer to it; the kCategoryMapEnd entry closes the
  // list.
  static const core::CategoryMapEntry map[] = {
      {core::kCategoryImplemented, &ids::kIID_GanttChartHostEvents},
      {core::kCategoryMapEnd, nullptr}};
  return map;
}

inline constexpr CLSID kCLSID_TrackingHost = com::guid("{4B7E1A3C-92D5-4E60-8F1B-6A2C3D4E5F71}");
// constinit has the record ready before any dynamic initialization, so no other file's start-up
// code can meet it half built.
inline constinit core::ModuleClassRecord g_trackingHostRecord =
    core::makeClassRecord(kCLSID_TrackingHost, &createTrackingHost, core::ClassKind::Object,
                          "chart", &trackingHostCategories);

}  // namespace chart::test
