/*
 * Connects a chart to a data object and to its events through a COM connection point. bind drops
 * the old subscription, resolves the object, queries its interfaces and advises the sink. unadvise
 * finds the connection point through m_held.object and ends it by m_cookie, so it must run before
 * either is replaced. end stops the events but leaves the object and the bound flag in place.
 */
#include "engine/DataHostBinding.h"

#include "platform/com/ConnectionPoints.h"

namespace chart {
namespace {

com::ComPtr<IConnectionPoint> eventsPoint(IUnknown* object) {
  com::ComPtr<IConnectionPointContainer> container =
      com::queryInterface<IConnectionPointContainer>(object);
  com::ComPtr<IConnectionPoint> point;
  // A missing container and a failed lookup both give null, which callers treat as an object
  // without events.
  if (!container || FAILED(container->FindConnectionPoint(DataHostEvents::iid, point.put())))
    return nullptr;
  return point;
}

}  // namespace

DataHostBinding::~DataHostBinding() = default;

bool DataHostBinding::bind(IUnknown* host, ChartHostBinding* requester,
                           const std::function<void()>& onEvent) {
  unadvise();
  com::ComPtr<IUnknown> dataObject;
  if (host) {
    if (com::ComPtr<DataHostSource> source = com::queryInterface<DataHostSource>(host))
      source->getDataObject(dataObject.put(), requester);
    else
      dataObject = com::ComPtr<IUnknown>(host);
  }
  m_held.object = dataObject;
  m_held.rows = com::queryInterface<DataHostRows>(dataObject.get());
  m_held.columns = com::queryInterface<DataHostColumns>(dataObject.get());
  m_held.details = com::queryInterface<DataHostDetails>(dataObject.get());
  m_held.titleSource = com::queryInterface<ChartDataHost>(dataObject.get());
  m_bound = static_cast<bool>(dataObject);
  if (!m_bound) {
    m_title = tql::WString();
    return false;
  }
  // The sink is made once, so while it exists the onEvent of a later bind is not used.
  if (!m_sink) m_sink = com::ComPtr<ChartDataHostSink>::adopt(new ChartDataHostSink(onEvent));
  if (com::ComPtr<IConnectionPoint> point = eventsPoint(dataObject.get()))
    if (FAILED(point->Advise(m_sink.get(), &m_cookie))) m_cookie = 0;
  m_advised = true;
  return true;
}

bool DataHostBinding::readTitle() {
  // The title source may end the binding from inside its call.
  const com::ComPtr<ChartDataHost> source = m_held.titleSource;
  // Without a title source m_title keeps its earlier text.
  if (!source) return false;
  source->dataTitle(m_title);
  return true;
}

void DataHostBinding::end() {
  unadvise();
  if (m_sink) m_sink->detach();
}

void DataHostBinding::unadvise() {
  // Failures are not reported: the object may have gone quiet already.
  if (m_advised)
    if (com::ComPtr<IConnectionPoint> point = eventsPoint(m_held.object.get()))
      point->Unadvise(m_cookie);
  m_advised = false;
  m_cookie = 0;
}

}  // namespace chart
