// What a widget asks of the one who made it: its contents view, its modal
// type, its title-area flags, and the word that it will close.
//
//   delegate->SetModalType(ui::mojom::ModalType::kWindow);
//   delegate->SetShowCloseButton(false);
//
// Threading: the UI thread.

#ifndef STANDIN_UI_VIEWS_WIDGET_WIDGET_DELEGATE_H_
#define STANDIN_UI_VIEWS_WIDGET_WIDGET_DELEGATE_H_

#include <memory>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "ui/base/mojom/ui_base_types.mojom.h"

namespace views {

class NonClientFrameView;
class View;
class Widget;

class WidgetDelegate {
 public:
  WidgetDelegate();
  WidgetDelegate(const WidgetDelegate&) = delete;
  WidgetDelegate& operator=(const WidgetDelegate&) = delete;
  virtual ~WidgetDelegate();

  // Null until a widget takes this delegate, and again once it is gone.
  Widget* GetWidget() { return widget_; }
  const Widget* GetWidget() const { return widget_; }

  // The view the widget shows; null for none.
  virtual View* GetContentsView();

  void SetModalType(ui::mojom::ModalType type) { modal_type_ = type; }
  ui::mojom::ModalType GetModalType() const { return modal_type_; }
  void SetShowCloseButton(bool show) { show_close_button_ = show; }
  bool ShouldShowCloseButton() const { return show_close_button_; }
  void SetShowTitle(bool show) { show_title_ = show; }
  bool ShouldShowWindowTitle() const { return show_title_; }
  void SetTitle(std::u16string title) { title_ = std::move(title); }
  const std::u16string& GetWindowTitle() const { return title_; }
  // The widget deletes this delegate when it is destroyed. Not for a
  // delegate that is a view in the widget's tree: the tree owns that one.
  void SetOwnedByWidget(bool owned) { owned_by_widget_ = owned; }
  bool owned_by_widget() const { return owned_by_widget_; }

  // The widget starts to close (once, before its observers hear of it).
  virtual void WindowWillClose() {}

  // Runs `callback` once when the widget starts to close, after
  // WindowWillClose(), whatever closes it; callbacks run in the order given.
  void RegisterWindowClosingCallback(base::OnceClosure callback) {
    window_closing_callbacks_.push_back(std::move(callback));
  }

 private:
  friend class Widget;

  // Runs and drops the closing callbacks.
  void RunWindowClosingCallbacks();

  Widget* widget_ = nullptr;
  ui::mojom::ModalType modal_type_ = ui::mojom::ModalType::kNone;
  bool show_close_button_ = true;
  bool show_title_ = true;
  bool owned_by_widget_ = false;
  std::u16string title_;
  std::vector<base::OnceClosure> window_closing_callbacks_;

  // Whether the user may resize the window; no unless set.
 public:
  void SetCanResize(bool can_resize) { can_resize_ = can_resize; }
  virtual bool CanResize() const { return can_resize_; }

 private:
  bool can_resize_ = false;

  // The frame around the contents, made once as the widget is initialised;
  // none by default.
 public:
  virtual std::unique_ptr<NonClientFrameView> CreateNonClientFrameView(
      Widget* widget);
};

}  // namespace views

#endif  // STANDIN_UI_VIEWS_WIDGET_WIDGET_DELEGATE_H_
