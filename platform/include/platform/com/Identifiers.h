#pragma once
// Every identifier of the system, each once under one canonical name: interface ids (kIID_),
// class ids (kCLSID_), class categories (kCATID_), process service ids (kSID_) and value type
// ids (kTYPE_). An identifier known by several names has one definition and aliases beside it.
// Each area keeps its identifiers in a header of its own under platform/com/ids/; a source
// includes the area headers it uses, so that a new identifier rebuilds only that area's users.
// This umbrella is for tools and tests that want them all. A new area gets a header of its own
// and a line here; a test reads the headers and finds no GUID defined twice.
#include "platform/com/ids/ChartAnnotationIds.h"
#include "platform/com/ids/ChartEngineIds.h"
#include "platform/com/ids/ChartEnumerationIds.h"
#include "platform/com/ids/ChartObjectIds.h"
#include "platform/com/ids/ChartScriptTypeIds.h"
#include "platform/com/ids/ChartXmlBindingIds.h"
#include "platform/com/ids/DendrogramIds.h"
#include "platform/com/ids/GanttDataTableIds.h"
#include "platform/com/ids/GanttIds.h"
#include "platform/com/ids/GanttIntervalListIds.h"
#include "platform/com/ids/GanttItemIds.h"
#include "platform/com/ids/GanttLayoutIds.h"
#include "platform/com/ids/GanttRouterIds.h"
#include "platform/com/ids/GanttTimeScaleIds.h"
#include "platform/com/ids/GraphicsIds.h"
#include "platform/com/ids/HostIds.h"
#include "platform/com/ids/ObjectModelIds.h"
#include "platform/com/ids/PivotIds.h"
#include "platform/com/ids/PlatformValueIds.h"
#include "platform/com/ids/ScriptObjectIds.h"
#include "platform/com/ids/ServiceIds.h"
#include "platform/com/ids/StoredValueIds.h"
#include "platform/com/ids/XmobIds.h"
