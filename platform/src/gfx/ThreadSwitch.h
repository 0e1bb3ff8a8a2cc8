#pragma once
// A switch that tests turn on for the thread they draw on, so that drawing takes its general path
// where it would take a shortcut, and the two can be compared.

namespace grphcs {

/// Turns its switch on for the calling thread while it lives and puts back what it was when it
/// dies, so that guards nest. Each Tag is a switch of its own; drawing asks active() inside its
/// loops, which is one read of a thread-local flag.
template <class Tag>
class ThreadSwitch {
 public:
  ThreadSwitch() : m_before(t_isOn) { t_isOn = true; }
  ~ThreadSwitch() { t_isOn = m_before; }
  ThreadSwitch(const ThreadSwitch&) = delete;
  ThreadSwitch& operator=(const ThreadSwitch&) = delete;

  /// Whether a guard of this switch lives on this thread.
  static bool active() { return t_isOn; }

 private:
  static inline thread_local bool t_isOn = false;
  bool m_before;
};

}  // namespace grphcs
