// What a toolbar action (an extension's button) is to the views that show
// it: here, the extension's id.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TOOLBAR_TOOLBAR_ACTION_VIEW_CONTROLLER_H_
#define STANDIN_CHROME_BROWSER_UI_TOOLBAR_TOOLBAR_ACTION_VIEW_CONTROLLER_H_

#include <string>
#include <utility>

class ToolbarActionViewController {
 public:
  explicit ToolbarActionViewController(std::string id) : id_(std::move(id)) {}
  ToolbarActionViewController(const ToolbarActionViewController&) = delete;
  ToolbarActionViewController& operator=(const ToolbarActionViewController&) =
      delete;
  virtual ~ToolbarActionViewController() = default;

  const std::string& GetId() const { return id_; }

 private:
  const std::string id_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TOOLBAR_TOOLBAR_ACTION_VIEW_CONTROLLER_H_
