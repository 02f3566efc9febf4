/*
 * Tests the warning from its delegate's answers through the infobar's close button to the dialog
 * and the stored preference, and then the start-up paths that create it. The fixture holds a
 * standalone infobar manager and a widget that hosts the dialogs, which Dialogs() finds among the
 * widget's children. Tests that expect a dialog first call AddActiveWindow(), since the dialog
 * goes to the last active browser. The obsolete override is global, so the tests that set it clear
 * it at the end.
 */
#include "browser/ui/views/infobars/obsolete_system_warning_delegate.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/infobars/obsolete_system_warning_delegate_resources.h"
#include "browser/ui/views/infobars/pelva_confirm_infobar.h"
#include "browser/ui/views/obsolete_system_confirm_dialog_view.h"
#include "chrome/browser/obsolete_system/obsolete_system.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "chrome/browser/ui/startup/obsolete_system_infobar_delegate.h"
#include "chrome/browser/ui/startup/startup_browser_creator.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/infobars/core/infobar.h"
#include "components/infobars/core/infobar_delegate.h"
#include "components/infobars/core/infobar_manager.h"
#include "components/prefs/pref_service.h"
#include "ui/base/test/scoped_test_strings.h"
#include "ui/views/widget/widget.h"

namespace {

class ObsoleteSystemWarningDelegateTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    // The suppression preference must be registered before it can be read or written.
    chrome::RegisterLocalState(browser_process_.testing_local_state()->registry());
    // CLIENT_OWNS_WIDGET leaves the widget's lifetime to window_widget_, so TearDown decides when
    // it goes.
    views::Widget::InitParams params(
        views::Widget::InitParams::TYPE_WINDOW,
        views::Widget::InitParams::CLIENT_OWNS_WIDGET);
    window_widget_ = std::make_unique<views::Widget>(std::move(params));
  }
  void TearDown() override {
    // Infobars go first, without animation, while the window and the base fixture's state still
    // exist.
    manager_.RemoveAllInfoBars(false);
    window_widget_.reset();  // Closes the dialogs over it.
    BrowserWindowTestBase::TearDown();
  }

  // An active window whose dialogs sit over window_widget_.
  Browser* AddActiveWindow() {
    Browser* browser = AddWindow();
    // This makes window_widget_ the parent of the dialogs; otherwise Dialogs() would not find
    // them.
    WindowOf(browser)->set_native_window(window_widget_->GetNativeWindow());
    Activate(browser);
    return browser;
  }

  PelvaConfirmInfoBar* AddWarning() {
    // The manager takes ownership and returns a plain pointer, which dangles once the infobar is
    // destroyed.
    auto* infobar = static_cast<PelvaConfirmInfoBar*>(
        manager_.AddInfoBar(std::make_unique<PelvaConfirmInfoBar>(
            std::make_unique<ObsoleteSystemWarningDelegate>())));
    return infobar;
  }

  // The confirmation dialogs over the window.
  std::vector<ObsoleteSystemConfirmDialogView*> Dialogs() {
    std::vector<ObsoleteSystemConfirmDialogView*> dialogs;
    for (views::Widget* widget : window_widget_->GetChildWidgets()) {
      views::View* contents = widget->GetContentsView();
      // A widget closes asynchronously and can stay among the children for a while, so closed ones
      // are passed over; the type check leaves out other child widgets.
      if (!widget->IsClosed() && contents &&
          contents->IsA(ObsoleteSystemConfirmDialogView::MetaData())) {
        dialogs.push_back(
            static_cast<ObsoleteSystemConfirmDialogView*>(contents));
      }
    }
    return dialogs;
  }

  bool Suppressed() {
    return browser_process_.local_state()->GetBoolean(
        prefs::kSuppressUnsupportedOSWarning);
  }

  TestingBrowserProcess browser_process_;
  // Fixed strings let the tests compare exact text without the real resources.
  ui::ScopedTestStrings strings_{
      {{IDS_PELVA_OBSOLETE_SYSTEM_WARNING_LINK, "Learn more"},
       {IDS_PELVA_OBSOLETE_SYSTEM_WARNING_CHECKBOX, "Don't warn me again"},
       {IDS_OS_OBSOLETE_WARNING, "This system is out of support"}}};
  std::unique_ptr<views::Widget> window_widget_;
  infobars::InfoBarManager manager_;
};

TEST_F(ObsoleteSystemWarningDelegateTest, AnswersWithLinkAndCheckbox) {
  PelvaConfirmInfoBarDelegate* delegate = AddWarning()->GetDelegate();
  EXPECT_EQ(delegate->GetIdentifier(),
            infobars::InfoBarDelegate::OBSOLETE_SYSTEM_INFOBAR_DELEGATE);
  EXPECT_EQ(delegate->GetLinkText(), u"Learn more");
  EXPECT_EQ(delegate->GetLinkURL(),
            GURL("https://support.tessal.invalid/help#actualizaciones"));
  EXPECT_TRUE(delegate->OffersCheckbox());
  EXPECT_EQ(delegate->GetCheckboxLabel(), u"Don't warn me again");
  EXPECT_FALSE(delegate->checkbox_checked());
  // The platform's warning otherwise.
  EXPECT_EQ(delegate->GetMessageText(), u"This system is out of support");
  EXPECT_EQ(delegate->GetButtons(),
            infobars::ConfirmInfoBarDelegate::BUTTON_NONE);
  // A move to a different page is the kind of navigation that ordinarily expires an infobar.
  infobars::InfoBarDelegate::NavigationDetails details;
  details.is_navigation_to_different_page = true;
  details.entry_id = 5;
  EXPECT_FALSE(delegate->ShouldExpire(details));
}

// Closing asks first only with the checkbox checked; the answer silences
// the warning only when the user confirms, and the warning goes either way.
TEST_F(ObsoleteSystemWarningDelegateTest, CloseAsksFirstOnlyWhenChecked) {
  // Toggles are applied in order and the last one counts: {true, false} ends unchecked and closes
  // at once, while {false, true} ends checked and asks.
  const struct {
    std::vector<bool> toggles;
    std::optional<bool> confirm;  // None: no dialog expected.
    bool suppressed;
  } kCases[] = {
      {{}, std::nullopt, false},
      {{true, false}, std::nullopt, false},
      {{true}, true, true},
      {{true}, false, false},
      {{false, true}, false, false},
  };
  AddActiveWindow();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "toggles " << c.toggles.size()
                                    << " confirm " << (c.confirm ? int{*c.confirm} : -1));
    // The confirmed row stores true, which would otherwise carry over into the rows after it.
    browser_process_.local_state()->ClearPref(
        prefs::kSuppressUnsupportedOSWarning);
    PelvaConfirmInfoBar* infobar = AddWarning();
    for (bool checked : c.toggles) {
      infobar->CheckboxPressed(checked);
    }

    infobar->CloseButtonPressed();
    // Unchecked, the warning closes at once; checked, it waits for the
    // answer.
    EXPECT_EQ(manager_.infobars().size(), c.confirm ? 1u : 0u);
    std::vector<ObsoleteSystemConfirmDialogView*> dialogs = Dialogs();
    ASSERT_EQ(dialogs.size(), c.confirm ? 1u : 0u);
    // Either answer must remove the infobar, and must do so before the task loop runs.
    if (c.confirm) {
      *c.confirm ? dialogs[0]->Accept() : dialogs[0]->Cancel();
      EXPECT_TRUE(manager_.infobars().empty());
    }
    EXPECT_EQ(Suppressed(), c.suppressed);
    task_environment_.RunUntilIdle();  // The dialog's window goes.
    manager_.RemoveAllInfoBars(false);
  }
}

TEST_F(ObsoleteSystemWarningDelegateTest, AnswerAfterTheWarningWentDoesNothing) {
  AddActiveWindow();
  PelvaConfirmInfoBar* infobar = AddWarning();
  infobar->CheckboxPressed(true);
  infobar->CloseButtonPressed();
  ASSERT_EQ(manager_.infobars().size(), 1u);
  // Removal without animation destroys the infobar and its delegate at once, which invalidates the
  // weak pointer held by the open dialog's callback.
  manager_.RemoveAllInfoBars(false);

  std::vector<ObsoleteSystemConfirmDialogView*> dialogs = Dialogs();
  // The dialog outlives the warning; accepting it runs a callback whose target is gone, so the
  // preference stays unset.
  ASSERT_EQ(dialogs.size(), 1u);
  dialogs[0]->Accept();
  EXPECT_FALSE(Suppressed());
  task_environment_.RunUntilIdle();
}

TEST_F(ObsoleteSystemWarningDelegateTest, WithoutAWindowNothingIsAsked) {
  // No window has been activated, so the dialog function finds no last active browser.
  PelvaConfirmInfoBar* infobar = AddWarning();
  infobar->CheckboxPressed(true);
  infobar->CloseButtonPressed();
  EXPECT_TRUE(Dialogs().empty());
  // The close request still counts as handled, so the warning stays.
  EXPECT_EQ(manager_.infobars().size(), 1u);
  EXPECT_FALSE(Suppressed());

  // Calling the function directly shows that the callback itself is dropped, not run with false.
  bool ran = false;
  ShowObsoleteSystemConfirmDialog(
      base::BindOnce([](bool* ran, bool) { *ran = true; }, &ran));
  EXPECT_FALSE(ran);
}

// The platform's start-up step builds the system's warning, and only on a
// system the test calls obsolete whose warning is not suppressed.
TEST_F(ObsoleteSystemWarningDelegateTest, StartUpWarnsOnlyWhenObsolete) {
  // An unset override and an explicit false both give no warning; true gives one unless the
  // preference suppresses it.
  const struct {
    std::optional<bool> obsolete;
    bool suppressed;
    bool shown;
  } kCases[] = {
      {std::nullopt, false, false},
      {false, false, false},
      {true, false, true},
      {true, true, false},
  };
  PrefService* local_state = browser_process_.local_state();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - kCases));
    ObsoleteSystem::SetIsObsoleteNowOrSoonForTesting(c.obsolete);
    local_state->SetBoolean(prefs::kSuppressUnsupportedOSWarning,
                            c.suppressed);
    MaybeShowObsoleteSystemInfoBar(&manager_, local_state);
    ASSERT_EQ(manager_.infobars().size(), c.shown ? 1u : 0u);
    if (c.shown) {
      // The identifier alone would not show which classes were built, so the dynamic types are
      // checked as well.
      auto* warning = dynamic_cast<PelvaConfirmInfoBar*>(manager_.infobars()[0]);
      ASSERT_NE(warning, nullptr);
      EXPECT_NE(dynamic_cast<ObsoleteSystemWarningDelegate*>(
                    warning->GetDelegate()),
                nullptr);
      EXPECT_EQ(warning->GetDelegate()->GetIdentifier(),
                infobars::InfoBarDelegate::OBSOLETE_SYSTEM_INFOBAR_DELEGATE);
    }
    // Each row starts from an empty manager, so the expected count is 0 or 1.
    manager_.RemoveAllInfoBars(false);
  }
  // The override is still true from the last row, so the missing preferences alone account for the
  // empty result.
  MaybeShowObsoleteSystemInfoBar(&manager_, nullptr);
  EXPECT_TRUE(manager_.infobars().empty());
  // The override is static and would otherwise reach later tests in the process.
  ObsoleteSystem::SetIsObsoleteNowOrSoonForTesting(std::nullopt);
}

// The launch as the process starts warns in its window's tab; a later
// launch of the run, or a window opened otherwise, does not.
TEST_F(ObsoleteSystemWarningDelegateTest, OnlyTheRunsFirstWindowWarns) {
  using chrome::startup::IsProcessStartup;
  // The rows differ only in what the first launch shows; the windows after it expect no warning in
  // any row.
  const struct {
    bool obsolete;
    bool suppressed;
    size_t warnings;
  } kCases[] = {{true, false, 1}, {true, true, 0}, {false, false, 0}};
  // The warnings in the window's tab.
  auto warnings = [](Browser* browser) {
    // Tabs have their own infobar manager attached to the web contents, apart from the fixture's
    // manager_.
    auto* manager = infobars::ContentInfoBarManager::FromWebContents(
        browser->tab_strip_model()->GetActiveWebContents());
    EXPECT_NE(manager, nullptr) << "every tab has an infobar manager";
    size_t count = 0;
    if (manager) {
      for (infobars::InfoBar* infobar : manager->infobars()) {
        count += infobar->delegate()->GetIdentifier() ==
                 infobars::InfoBarDelegate::OBSOLETE_SYSTEM_INFOBAR_DELEGATE;
      }
    }
    return count;
  };
  PrefService* local_state = browser_process_.local_state();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - kCases));
    ObsoleteSystem::SetIsObsoleteNowOrSoonForTesting(c.obsolete);
    local_state->SetBoolean(prefs::kSuppressUnsupportedOSWarning,
                            c.suppressed);
    Browser* first = StartupBrowserCreator::LaunchBrowser(
        profile_.get(), IsProcessStartup::kYes);
    EXPECT_EQ(warnings(first), c.warnings);
    Browser* later = StartupBrowserCreator::LaunchBrowser(
        profile_.get(), IsProcessStartup::kNo);
    // Confirms that the later launch did open a tab, so that the zero below is not for want of
    // one.
    EXPECT_EQ(later->tab_strip_model()->count(), 1);
    EXPECT_EQ(warnings(later), 0u);
    Browser* other = AddWindow();
    AddTab(other, "https://a.example/");
    EXPECT_EQ(warnings(other), 0u);
  }
  ObsoleteSystem::SetIsObsoleteNowOrSoonForTesting(std::nullopt);
}

}  // namespace
