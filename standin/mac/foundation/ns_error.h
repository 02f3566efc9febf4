// An error of a macOS framework: its domain, code and the localized text
// shown to users.
//
//   NSError error("SUSparkleErrorDomain", 2001, "Bad signature.");
//
// Threading: a value; copy freely.

#ifndef STANDIN_MAC_FOUNDATION_NS_ERROR_H_
#define STANDIN_MAC_FOUNDATION_NS_ERROR_H_

#include <string>
#include <utility>

#include "base/strings/stringprintf.h"

class NSError {
 public:
  NSError(std::string domain, int code, std::string localized_description)
      : domain_(std::move(domain)),
        code_(code),
        localized_description_(std::move(localized_description)) {}

  const std::string& Domain() const { return domain_; }
  int Code() const { return code_; }
  const std::string& LocalizedDescription() const {
    return localized_description_;
  }
  // The developer's form, as Foundation writes it.
  std::string Description() const {
    return base::StringPrintf("Error Domain=%s Code=%d \"%s\"", domain_.c_str(),
                              code_, localized_description_.c_str());
  }

 private:
  std::string domain_;
  int code_;
  std::string localized_description_;
};

#endif  // STANDIN_MAC_FOUNDATION_NS_ERROR_H_
