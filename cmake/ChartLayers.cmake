# The component's layers, lowest first. A layer may include and link only the layers before it in
# this list; chart/CMakeLists.txt builds one object library per layer (chart_<layer>) and
# cmake/CheckLayers.cmake checks every include of chart/src against the same list.
set(CHART_LAYERS
  module        # start-up, class machinery, process services, the system enumerations
  engine        # data sets, attributes, change protocol, sub-objects and their interfaces, streams
  paint         # calculation, layout, the read-only chart source, hit regions, shared geometry
  painters      # the classic drawing route, one painter per file
  render_model  # the retained scene: views, shapes, animators
  interactive   # presenters, hit tests, image maps
  script        # the script types of the parts
  annotations   # reference lines and bands, quality bands, trend lines as objects
  xml           # the XML forms of the parts
  chartobject   # the base the dendrogram, Gantt and pivot charts share
  dendrogram
  gantt
  pivot
  facade)       # Chart and ChartService
# The folders of chart/src that make up a layer; a layer not named here is the folder of its name.
set(CHART_LAYER_FOLDERS_module module enums)
set(CHART_LAYER_FOLDERS_facade)
# The façade is the files at the top of chart/src: Chart and its member files (Chart_*.cpp),
# ChartService, the class table and the module's entry point, which name the classes of every layer.

# The layer of a file of chart/src (path relative to it) by the folder it lies in; empty for a
# folder of no layer.
function(chart_layer_of path out)
  if(NOT path MATCHES "/")
    set(${out} facade PARENT_SCOPE)
    return()
  endif()
  string(REGEX MATCH "^[^/]+" folder "${path}")
  foreach(layer IN LISTS CHART_LAYERS)
    if(DEFINED CHART_LAYER_FOLDERS_${layer})
      set(folders ${CHART_LAYER_FOLDERS_${layer}})
    else()
      set(folders ${layer})
    endif()
    if(folder IN_LIST folders)
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()
