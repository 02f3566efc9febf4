#include "browser/ui/views/infobars/pelva_confirm_infobar.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/infobars/core/infobar_manager.h"

namespace {

using Log = std::vector<std::string>;

// Answers as set; writes what it hears to a log that outlives it.
class TestDelegate : public PelvaConfirmInfoBarDelegate {
 public:
  struct Answers {
    int buttons = BUTTON_OK | BUTTON_CANCEL;
    bool accept = true;
    bool cancel = true;
    bool handle_close = false;
  };
  TestDelegate(Answers answers, Log* log) : answers_(answers), log_(log) {}

  InfoBarIdentifier GetIdentifier() const override { return TEST_INFOBAR; }
  std::u16string GetMessageText() const override { return u"message"; }
  int GetButtons() const override { return answers_.buttons; }
  std::u16string GetButtonLabel(InfoBarButton button) const override {
    return u"button";
  }
  bool Accept() override {
    log_->push_back("accept");
    return answers_.accept;
  }
  bool Cancel() override {
    log_->push_back("cancel");
    return answers_.cancel;
  }
  void InfoBarDismissed() override { log_->push_back("dismissed"); }
  bool OffersCheckbox() const override { return true; }
  bool HandleCloseRequest() override {
    log_->push_back("close request");
    return answers_.handle_close;
  }

 private:
  const Answers answers_;
  Log* const log_;
};

enum class Press { kOk, kCancel, kClose };

TEST(PelvaConfirmInfoBarTest, PressesAskTheDelegateAndRemoveWhenItSaysSo) {
  const struct {
    Press press;
    TestDelegate::Answers answers;
    Log log;
    bool removed;
  } kCases[] = {
      {Press::kOk, {.accept = true}, {"accept"}, true},
      {Press::kOk, {.accept = false}, {"accept"}, false},
      {Press::kCancel, {.cancel = true}, {"cancel"}, true},
      {Press::kCancel, {.cancel = false}, {"cancel"}, false},
      {Press::kClose, {.handle_close = false}, {"close request", "dismissed"},
       true},
      {Press::kClose, {.handle_close = true}, {"close request"}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - kCases));
    Log log;
    infobars::InfoBarManager manager;
    auto* infobar = static_cast<PelvaConfirmInfoBar*>(manager.AddInfoBar(
        std::make_unique<PelvaConfirmInfoBar>(
            std::make_unique<TestDelegate>(c.answers, &log))));
    ASSERT_TRUE(infobar);
    switch (c.press) {
      case Press::kOk:
        infobar->OkButtonPressed();
        break;
      case Press::kCancel:
        infobar->CancelButtonPressed();
        break;
      case Press::kClose:
        infobar->CloseButtonPressed();
        break;
    }
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(manager.infobars().empty(), c.removed);
  }
}

TEST(PelvaConfirmInfoBarTest, CheckboxTellsTheDelegateEachChange) {
  Log log;
  PelvaConfirmInfoBar infobar(
      std::make_unique<TestDelegate>(TestDelegate::Answers(), &log));
  for (const bool checked : {true, false, true}) {
    infobar.CheckboxPressed(checked);
    EXPECT_EQ(infobar.GetDelegate()->checkbox_checked(), checked);
  }
  // Without an owner a press does not remove (nothing to remove it from).
  infobar.CloseButtonPressed();
  EXPECT_EQ(log, (Log{"close request", "dismissed"}));
}

}  // namespace
