// AppKit's responder chain, as far as the Services menu walks it: a
// responder answers whether it can send and take the given types, and by
// default passes the question to the next responder.
//
//   const NSResponder* requestor =
//       view.validRequestorForSendType(NSPasteboardTypeString, std::nullopt);
//
// Not copyable: the chain holds borrowed pointers, which must outlive it.
// Threading: the UI thread.

#ifndef STANDIN_MAC_APP_KIT_NS_RESPONDER_H_
#define STANDIN_MAC_APP_KIT_NS_RESPONDER_H_

#include <optional>
#include <string>

class NSResponder {
 public:
  NSResponder() = default;
  NSResponder(const NSResponder&) = delete;
  NSResponder& operator=(const NSResponder&) = delete;
  virtual ~NSResponder() = default;

  void setNextResponder(const NSResponder* next) { next_ = next; }
  const NSResponder* nextResponder() const { return next_; }

  // The next responder's answer, or null at the end of the chain.
  virtual const NSResponder* validRequestorForSendType(
      const std::optional<std::string>& send_type,
      const std::optional<std::string>& return_type) const;

 private:
  const NSResponder* next_ = nullptr;
};

#endif  // STANDIN_MAC_APP_KIT_NS_RESPONDER_H_
