// The utility process's main thread as services see it. Here it only keeps
// whether the web engine's support (its image decoders) was asked for; the
// decoders of this platform need no set-up.
//
// Threading: the utility process's main thread.

#ifndef STANDIN_CONTENT_PUBLIC_UTILITY_UTILITY_THREAD_H_
#define STANDIN_CONTENT_PUBLIC_UTILITY_UTILITY_THREAD_H_

namespace content {

class UtilityThread {
 public:
  // The process's one utility thread.
  static UtilityThread* Get() {
    static UtilityThread thread;
    return &thread;
  }

  void EnsureBlinkInitialized() { blink_initialized_ = true; }
  bool blink_initialized() const { return blink_initialized_; }

 private:
  bool blink_initialized_ = false;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_UTILITY_UTILITY_THREAD_H_
