// The platform's macOS map from a command to its one accelerator, in
// ascending command order. The stand-in's map is empty; tests fill it.
//
//   for (const auto& [command_id, accelerator] :
//        AcceleratorsCocoa::GetInstance()->accelerator_map())
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_COCOA_ACCELERATORS_COCOA_H_
#define STANDIN_CHROME_BROWSER_UI_COCOA_ACCELERATORS_COCOA_H_

#include <map>
#include <utility>

#include "ui/base/accelerators/accelerator.h"

class AcceleratorsCocoa {
 public:
  using AcceleratorMap = std::map<int, ui::Accelerator>;

  AcceleratorsCocoa(const AcceleratorsCocoa&) = delete;
  AcceleratorsCocoa& operator=(const AcceleratorsCocoa&) = delete;

  // Never destroyed.
  static AcceleratorsCocoa* GetInstance();

  const AcceleratorMap& accelerator_map() const { return accelerators_; }
  void SetAcceleratorMapForTesting(AcceleratorMap accelerators) {
    accelerators_ = std::move(accelerators);
  }

 private:
  AcceleratorsCocoa() = default;
  ~AcceleratorsCocoa() = default;

  AcceleratorMap accelerators_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_COCOA_ACCELERATORS_COCOA_H_
