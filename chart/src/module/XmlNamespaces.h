#pragma once
// The XML namespaces and resources of the component's types.

namespace chart {

/// The UI namespace and the chart namespace: every XML type of the component lives in one of them.
inline constexpr const char16_t* kUiNamespace = u"http://corvant.invalid/8.1/data/ui";
inline constexpr const char16_t* kChartNamespace = u"http://corvant.invalid/8.2/data/chart";
/// The prefix that written documents use for the chart namespace.
inline constexpr const char16_t* kChartNamespacePrefix = u"chm";

/// Resources of the module, in the resource scheme "kyres": the schema of the chart namespace and
/// the type package that numbers the properties of the component's XML types.
inline constexpr const char16_t* kChartSchemaPath = u"chart/chart.xsd";
inline constexpr const char16_t* kTypePackagePath = u"chart/model.xmob";

}  // namespace chart
