/*
 * Tests accelerator dispatch, window event monitors, focus changes around view removal, and
 * hit-test components. The accelerator and monitor tests give their targets and observers one
 * shared log of strings, so a single comparison checks both who was called and in what order. The
 * focus tests build a small view tree in a real widget and change it through the ordinary view
 * calls, which shows that removal reaches the focus manager without the test calling it. The
 * hit-test case needs no widget, only views with bounds.
 */
#include "ui/views/focus/focus_manager.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ui/base/hit_test.h"
#include "ui/events/event.h"
#include "ui/events/event_observer.h"
#include "ui/views/event_monitor.h"
#include "ui/views/test/views_test_base.h"
#include "ui/views/view.h"
#include "ui/views/view_class_properties.h"
#include "ui/views/widget/widget.h"
#include "ui/views/window/hit_test_utils.h"

namespace views {
namespace {

using Log = std::vector<std::string>;

// Letter key codes equal the uppercase ASCII letter, so the cast gives the key: 84 for T, 87 for
// W.
constexpr auto kKeyT = static_cast<ui::KeyboardCode>('T');
constexpr auto kKeyW = static_cast<ui::KeyboardCode>('W');
const ui::Accelerator kCommandT(kKeyT, ui::EF_COMMAND_DOWN);

// Logs each accelerator it is offered under its name; handles it as set.
class LoggingTarget : public ui::AcceleratorTarget {
 public:
  LoggingTarget(Log* log, std::string name, bool handles = true)
      : log_(log), name_(std::move(name)), handles_(handles) {}

  // The name is logged before the callback runs, so the log keeps the order of the offers even
  // when the callback changes the registrations.
  bool AcceleratorPressed(const ui::Accelerator& accelerator) override {
    log_->push_back(name_);
    if (on_pressed_) {
      on_pressed_();
    }
    return handles_;
  }
  // Differs from `handles_`: a target that answers false here is passed over without a log entry,
  // while one with `handles_` false is asked, logged, and then lets the next target try.
  bool CanHandleAccelerators() const override { return can_handle_; }

  void set_can_handle(bool can) { can_handle_ = can; }
  void set_on_pressed(std::function<void()> on_pressed) {
    on_pressed_ = std::move(on_pressed);
  }

 private:
  Log* log_;
  std::string name_;
  bool handles_;
  bool can_handle_ = true;
  std::function<void()> on_pressed_;
};

TEST(FocusManagerTest, TriesPriorityThenNewestFirstUntilOneHandles) {
  Log log;
  LoggingTarget old_target(&log, "old");
  LoggingTarget declining(&log, "declining", /*handles=*/false);
  LoggingTarget priority(&log, "priority", /*handles=*/false);
  LoggingTarget busy(&log, "busy");
  busy.set_can_handle(false);
  // Declared after the targets, so it is destroyed before them and they need not unregister.
  FocusManager manager;
  manager.RegisterAccelerator(kCommandT, ui::AcceleratorManager::kNormalPriority,
                              &old_target);
  manager.RegisterAccelerator(kCommandT, ui::AcceleratorManager::kHighPriority,
                              &priority);
  manager.RegisterAccelerator(kCommandT, ui::AcceleratorManager::kNormalPriority,
                              &declining);
  manager.RegisterAccelerator(kCommandT, ui::AcceleratorManager::kNormalPriority,
                              &busy);
  // Twice registered, still asked once.
  manager.RegisterAccelerator(kCommandT, ui::AcceleratorManager::kNormalPriority,
                              &declining);

  // The high-priority target is asked first and declines. Among the normal ones, "busy" cannot
  // handle and leaves no entry, "declining" is asked once and declines, and "old", the first
  // registered, handles the key. Because "busy" logs nothing, the result does not show whether
  // registering "declining" again changed its place.
  EXPECT_TRUE(manager.ProcessAccelerator(kCommandT));
  EXPECT_EQ(log, (Log{"priority", "declining", "old"}));
}

TEST(FocusManagerTest, UnregisteredTargetsAreNotAsked) {
  Log log;
  LoggingTarget a(&log, "a");
  LoggingTarget b(&log, "b", /*handles=*/false);
  const ui::Accelerator command_w(kKeyW, ui::EF_COMMAND_DOWN);
  FocusManager manager;
  // For both keys `b` is registered after `a`, so it is the first to be asked.
  for (LoggingTarget* target : {&a, &b}) {
    manager.RegisterAccelerator(kCommandT,
                                ui::AcceleratorManager::kNormalPriority, target);
    manager.RegisterAccelerator(command_w,
                                ui::AcceleratorManager::kNormalPriority, target);
  }
  // The newest unregisters the older while it runs: it is not asked.
  b.set_on_pressed([&] { manager.UnregisterAccelerator(kCommandT, &a); });
  // Had `a` still been asked, it would have handled the key, giving true and a second log entry.
  EXPECT_FALSE(manager.ProcessAccelerator(kCommandT));
  EXPECT_EQ(log, (Log{"b"}));

  // This takes `b` off both keys. Command-T already lost `a` in the callback and now has no
  // target, while Command-W still has `a`, since the callback named only Command-T.
  manager.UnregisterAccelerators(&b);
  EXPECT_FALSE(manager.IsAcceleratorRegistered(kCommandT));
  EXPECT_TRUE(manager.IsAcceleratorRegistered(command_w));
  log.clear();
  EXPECT_TRUE(manager.ProcessAccelerator(command_w));
  EXPECT_EQ(log, (Log{"a"}));
}

// Logs the events it hears, and may stop its monitor on the first.
class MonitorObserver : public ui::EventObserver {
 public:
  explicit MonitorObserver(Log* log) : log_(log) {}
  void OnEvent(const ui::Event& event) override {
    // The key code is logged as a number, so the Control key appears as "key 17".
    log_->push_back(event.IsKeyEvent()
                        ? "key " + std::to_string(event.AsKeyEvent()->key_code())
                        : "mouse");
    if (stop_on_event_) {
      // Destroys the monitor from inside the notification it caused, so the widget has to cope
      // with an observer removed in the middle of dispatch.
      monitor.reset();
    }
  }
  // Owned by the observer it reports to, so the monitor does not outlive its observer.
  std::unique_ptr<EventMonitor> monitor;
  bool stop_on_event_ = false;

 private:
  Log* log_;
};

class WidgetEventsTest : public ViewsTestBase {};

TEST_F(WidgetEventsTest, MonitorHearsItsTypesAndKeyPressesRunAccelerators) {
  // Declared first, so that the widget is still there when the observer and its monitor are
  // destroyed.
  std::unique_ptr<Widget> widget = CreateTestWidget();
  Log log;
  MonitorObserver observer(&log);
  observer.monitor = EventMonitor::CreateWindowMonitor(
      &observer, widget->GetNativeWindow(),
      {ui::EventType::kMousePressed, ui::EventType::kKeyReleased});
  ASSERT_TRUE(observer.monitor);
  LoggingTarget target(&log, "accelerator");
  widget->GetFocusManager()->RegisterAccelerator(
      kCommandT, ui::AcceleratorManager::kNormalPriority, &target);

  // Key presses are not among the monitored types, so this event leaves only the accelerator's
  // entry.
  ui::KeyEvent press(ui::EventType::kKeyPressed, kKeyT,
                     ui::EF_COMMAND_DOWN);
  widget->OnKeyEvent(&press);
  EXPECT_TRUE(press.handled());
  ui::KeyEvent release(ui::EventType::kKeyReleased, ui::VKEY_CONTROL,
                       ui::EF_NONE);
  widget->OnKeyEvent(&release);
  // The monitor heard the release, but hearing an event does not mark it as handled.
  EXPECT_FALSE(release.handled());
  ui::MouseEvent click(ui::EventType::kMousePressed, gfx::Point(3, 4),
                       ui::EF_NONE);
  widget->OnMouseEvent(&click);
  // A mouse release was not asked for either, so the log stays at three entries.
  ui::MouseEvent up(ui::EventType::kMouseReleased, gfx::Point(3, 4),
                    ui::EF_NONE);
  widget->OnMouseEvent(&up);
  EXPECT_EQ(log, (Log{"accelerator", "key 17", "mouse"}));

  // Stopped by what it hears, it hears nothing more.
  observer.stop_on_event_ = true;
  // The first click adds the fourth entry and destroys the monitor; the second finds no observer
  // and adds none.
  widget->OnMouseEvent(&click);
  widget->OnMouseEvent(&click);
  EXPECT_EQ(log.size(), 4u);
  // The target is declared after the widget and so goes first; it must leave the focus manager
  // before that.
  widget->GetFocusManager()->UnregisterAccelerators(&target);
}

TEST_F(WidgetEventsTest, NoMonitorWithoutNativeWindowAndMonitorOutlivesWidget) {
  // Without a native window there is nothing to look a widget up by, so the factory returns null
  // instead of a monitor that hears nothing.
  Widget headless;
  headless.set_native_window_absent_for_testing();
  headless.Init(CreateParams());
  Log log;
  MonitorObserver observer(&log);
  EXPECT_EQ(headless.GetNativeWindow(), nullptr);
  EXPECT_FALSE(EventMonitor::CreateWindowMonitor(
      &observer, headless.GetNativeWindow(), {ui::EventType::kMousePressed}));

  std::unique_ptr<Widget> widget = CreateTestWidget();
  observer.monitor = EventMonitor::CreateWindowMonitor(
      &observer, widget->GetNativeWindow(), {ui::EventType::kMousePressed});
  // The monitor is told that the widget is going and lets go of it, so the reset below must not
  // reach for the deleted widget.
  widget.reset();
  observer.monitor.reset();  // the widget went first; nothing to undo
  EXPECT_TRUE(log.empty());
}

// Which view of contents > row > leaf, sibling leaves the tree, and how.
enum class Leaving { kLeaf, kRow, kSibling };
// `released` picks ReleaseChildView() over RemoveChildViewT(), and `focus_kept` is the expected
// outcome. `name` serves both as the test's name suffix and as its printed parameter.
struct FocusRemovalCase {
  const char* name;
  Leaving leaving;
  bool released;
  bool focus_kept;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it, failures would print the parameter as raw bytes.
void PrintTo(const FocusRemovalCase& c, std::ostream* os) {
  *os << c.name;
}

// Also used by plain TEST_F cases below; those have no parameter and must not call GetParam().
class FocusRemovalTest : public ViewsTestBase,
                         public testing::WithParamInterface<FocusRemovalCase> {
};

// The focus goes with the focused view, or an ancestor of it, leaving the
// tree, before anyone can reach the view through the focus manager.
TEST_P(FocusRemovalTest, FocusLeavesWithTheFocusedSubtree) {
  class Listener : public FocusChangeListener {
   public:
    void OnDidChangeFocus(View* before, View* now) override {
      log.push_back({before, now});
    }
    std::vector<std::pair<View*, View*>> log;
  };
  const FocusRemovalCase& c = GetParam();
  std::unique_ptr<Widget> widget = CreateTestWidget();
  View* contents = widget->SetContentsView(std::make_unique<View>());
  View* row = contents->AddChildView(std::make_unique<View>());
  View* leaf = row->AddChildView(std::make_unique<View>());
  View* sibling = contents->AddChildView(std::make_unique<View>());
  FocusManager* focus = widget->GetFocusManager();
  focus->SetFocusedView(leaf);
  Listener listener;
  // Added after `leaf` got the focus, so that change is not logged and the removal alone accounts
  // for the single entry expected below.
  focus->AddFocusChangeListener(&listener);

  View* const leaving = c.leaving == Leaving::kLeaf  ? leaf
                        : c.leaving == Leaving::kRow ? row
                                                     : sibling;
  // Read before the removal, while the view still has its parent.
  View* const parent = leaving->parent();
  std::unique_ptr<View> released;
  if (c.released) {
    // Holding the released view keeps it alive through the checks, so the focus must be cleared by
    // its leaving the tree and not by its deletion.
    released = parent->ReleaseChildView(leaving);
  } else {
    parent->RemoveChildViewT(leaving);
  }

  if (c.focus_kept) {
    EXPECT_EQ(focus->GetFocusedView(), leaf);
    EXPECT_TRUE(listener.log.empty());
  } else {
    EXPECT_EQ(focus->GetFocusedView(), nullptr);
    // Exactly one change, from `leaf` to none, even when it is the row that leaves. `leaf` may be
    // gone by now, so it is compared by address and must not be dereferenced.
    ASSERT_EQ(listener.log.size(), 1u);
    EXPECT_EQ(listener.log[0],
              std::make_pair(leaf, static_cast<View*>(nullptr)));
  }
  // The listener is destroyed before the widget that owns the focus manager, so it has to be
  // removed here.
  focus->RemoveFocusChangeListener(&listener);
}

// Focus listeners run first when a view leaves: one that changes the tree
// or the focus while told leaves the removal and the focus consistent.
TEST_F(FocusRemovalTest, ListenersMayChangeTheTreeAndTheFocusWhileTold) {
  class Meddler : public FocusChangeListener {
   public:
    void OnWillChangeFocus(View* before, View* now) override {
      // Each trigger is cleared before it is acted on. The nested SetFocusedView() below calls
      // this method again, and a trigger still set would repeat the action without end.
      if (View* leaving = std::exchange(sibling, nullptr)) {
        leaving->parent()->RemoveChildViewT(leaving);
      }
      if (refocus) {
        std::exchange(refocus, nullptr)->GetFocusManager()->SetFocusedView(
            refocus_view);
      }
    }
    View* sibling = nullptr;
    Widget* refocus = nullptr;
    View* refocus_view = nullptr;
  };
  std::unique_ptr<Widget> widget = CreateTestWidget();
  View* contents = widget->SetContentsView(std::make_unique<View>());
  View* sibling = contents->AddChildView(std::make_unique<View>());
  View* leaf = contents->AddChildView(std::make_unique<View>());
  View* other = contents->AddChildView(std::make_unique<View>());
  FocusManager* focus = widget->GetFocusManager();
  Meddler meddler;
  focus->AddFocusChangeListener(&meddler);

  // The listener removes the view before the leaving one while told.
  focus->SetFocusedView(leaf);
  // Armed only after `leaf` has the focus, so it fires during the removal and not during the
  // focusing.
  meddler.sibling = sibling;
  // The children are sibling, leaf, other. While `leaf` is leaving, the listener removes
  // `sibling`, which moves `leaf` from index 1 to 0 and `other` to 1. A removal that kept the
  // index from before the notification would take out `other`.
  contents->RemoveChildViewT(leaf);
  EXPECT_EQ(focus->GetFocusedView(), nullptr);
  ASSERT_EQ(contents->children().size(), 1u);
  EXPECT_EQ(contents->children()[0].get(), other);

  // The listener gives the focus elsewhere itself: its choice holds.
  View* last = contents->AddChildView(std::make_unique<View>());
  focus->SetFocusedView(last);
  meddler.refocus = widget.get();
  meddler.refocus_view = other;
  // The request for no focus starts with `last` focused. The listener's nested call completes the
  // move to `other`, and the outer call then sees that the focus is no longer on `last` and gives
  // up its own change.
  focus->SetFocusedView(nullptr);
  EXPECT_EQ(focus->GetFocusedView(), other);
  focus->RemoveFocusChangeListener(&meddler);
}

// A closed widget keeps its focus manager, which must not keep a view of the
// tree that went.
TEST_F(FocusRemovalTest, ClosingTheWidgetTakesTheFocusWithItsViews) {
  std::unique_ptr<Widget> widget = CreateTestWidget();
  View* contents = widget->SetContentsView(std::make_unique<View>());
  View* leaf = contents->AddChildView(std::make_unique<View>());
  FocusManager* focus = widget->GetFocusManager();
  focus->SetFocusedView(leaf);
  widget->CloseNow();
  // An assertion that ends the test: if the widget no longer had this manager, `focus` could not
  // be read on the next line.
  ASSERT_EQ(widget->GetFocusManager(), focus);
  EXPECT_EQ(focus->GetFocusedView(), nullptr);
}

// Three choices of leaving view times two ways of leaving; the focus stays only when the sibling
// leaves, since its subtree does not hold the focused leaf.
INSTANTIATE_TEST_SUITE_P(
    All,
    FocusRemovalTest,
    testing::Values(
        FocusRemovalCase{"RemovedFocused", Leaving::kLeaf, false, false},
        FocusRemovalCase{"RemovedAncestor", Leaving::kRow, false, false},
        FocusRemovalCase{"RemovedSibling", Leaving::kSibling, false, true},
        FocusRemovalCase{"ReleasedFocused", Leaving::kLeaf, true, false},
        FocusRemovalCase{"ReleasedAncestor", Leaving::kRow, true, false},
        FocusRemovalCase{"ReleasedSibling", Leaving::kSibling, true, true}),
    [](const testing::TestParamInfo<FocusRemovalCase>& info) {
      // GoogleTest needs these suffixes to be unique and made of letters, digits or underscores.
      return std::string(info.param.name);
    });

// Bounds are relative to the parent, so the toolbar covers y 50 to 89 in the root, and the button
// starts at (0 + 100 + 10, 50 + 0 + 5) = (110, 55) and covers x 110 to 139, y 55 to 84.
TEST(HitTestComponentTest, DeepestViewWithAComponentAnswers) {
  View root;
  root.SetBoundsRect(gfx::Rect(0, 0, 1000, 700));
  View* toolbar = root.AddChildView(std::make_unique<View>());
  toolbar->SetBoundsRect(gfx::Rect(0, 50, 1000, 40));
  toolbar->SetProperty(kHitTestComponentKey, HTCAPTION);
  View* group = toolbar->AddChildView(std::make_unique<View>());
  group->SetBoundsRect(gfx::Rect(100, 0, 200, 40));
  View* button = group->AddChildView(std::make_unique<View>());
  button->SetBoundsRect(gfx::Rect(10, 5, 30, 30));
  button->SetProperty(kHitTestComponentKey, HTCLIENT);
  View* hidden = toolbar->AddChildView(std::make_unique<View>());
  hidden->SetBoundsRect(gfx::Rect(500, 0, 40, 40));
  // Set to a value other than the toolbar's, so that a hidden view wrongly consulted would change
  // the answer.
  hidden->SetProperty(kHitTestComponentKey, HTCLIENT);
  hidden->SetVisible(false);

  // The points are in the coordinates of the toolbar's parent: y 60 lies inside the toolbar only
  // when its offset of 50 is counted. The bottom edge is exclusive, so y 90 = 50 + 40 is already
  // outside.
  const struct {
    gfx::Point point;
    int expected;
  } kCases[] = {
      {{115, 60}, HTCLIENT},    // on the button, inside the group
      {{150, 60}, HTCAPTION},   // the group has none: the toolbar's
      {{510, 60}, HTCAPTION},   // a hidden view is passed over
      {{5, 20}, HTNOWHERE},     // above the toolbar
      {{5, 90}, HTNOWHERE},     // just below it
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(GetHitTestComponent(toolbar, c.point), c.expected)
        << "at " << c.point;
  }
  gfx::Point point(115, 60);
  // Subtracts the offsets of all three levels: 115 - 110 = 5 and 60 - 55 = 5.
  View::ConvertPointToTarget(&root, button, &point);
  EXPECT_EQ(point, gfx::Point(5, 5));
}

}  // namespace
}  // namespace views
