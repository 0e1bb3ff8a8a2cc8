// A file at the top of the tree belongs to the façade, which may include every layer.
#include "painters/PlotAreaPainter.h"
#include <render_model/SceneView.h>
