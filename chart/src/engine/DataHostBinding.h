#pragma once
// A chart's binding to a host data object: the object, the interfaces the load reads of it, the
// title it gives, and the listener advised on its events.
#include <cstdint>
#include <functional>

#include "engine/ChartDataHostInterfaces.h"
#include "engine/ChartDataHostSink.h"
#include "platform/com/ComPtr.h"
#include "platform/tql/BasicString.h"

namespace chart {

class DataHostBinding {
 public:
  /// What a load reads of the data object, held for the length of the load: the object may
  /// unbind the chart from inside its own calls.
  struct Interfaces {
    com::ComPtr<IUnknown> object;
    com::ComPtr<DataHostRows> rows;
    com::ComPtr<DataHostColumns> columns;
    com::ComPtr<DataHostDetails> details;
    /// The data object's title source, which also refreshes it.
    com::ComPtr<ChartDataHost> titleSource;
  };

  DataHostBinding() = default;
  ~DataHostBinding();
  DataHostBinding(const DataHostBinding&) = delete;
  DataHostBinding& operator=(const DataHostBinding&) = delete;

  /// Leaves the previous data object and binds host's (null: none): the data object that host's
  /// DataHostSource gives for requester, else host itself. A bound object's events run onEvent
  /// through one listener that the binding keeps for its life; a failed advise is not reported:
  /// the binding stands, only the events are missing. Unbinding clears the title. True when bound.
  bool bind(IUnknown* host, ChartHostBinding* requester, const std::function<void()>& onEvent);
  /// The data object's title, when it has a title source; true when it has.
  bool readTitle();
  /// Leaves the data object's events; events the object still sends reach nothing.
  void end();

  bool isBound() const { return m_bound; }
  const com::ComPtr<IUnknown>& dataObject() const { return m_held.object; }
  const Interfaces& interfaces() const { return m_held; }
  const tql::WString& title() const { return m_title; }

 private:
  void unadvise();

  Interfaces m_held;
  bool m_bound = false;
  tql::WString m_title;
  com::ComPtr<ChartDataHostSink> m_sink;
  bool m_advised = false;
  uint32_t m_cookie = 0;
};

}  // namespace chart
