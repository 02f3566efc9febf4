// The root of the stood-in Objective-C classes, so that a class that a
// bundle exports can hand out its instances without its users naming it
// first (mac/foundation/ns_bundle.h).
//
// Threading: as each subclass says.

#ifndef STANDIN_MAC_FOUNDATION_NS_OBJECT_H_
#define STANDIN_MAC_FOUNDATION_NS_OBJECT_H_

class NSObject {
 public:
  virtual ~NSObject() = default;
};

#endif  // STANDIN_MAC_FOUNDATION_NS_OBJECT_H_
