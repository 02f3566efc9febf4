#include "components/infobars/content/content_infobar_manager.h"

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "components/infobars/core/infobar.h"
#include "components/infobars/core/infobar_delegate.h"
#include "content/public/browser/browser_context.h"
#include "content/public/test/web_contents_tester.h"

namespace infobars {
namespace {

class FakeContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// Equal to another of its kind with the same text.
class TextDelegate : public InfoBarDelegate {
 public:
  explicit TextDelegate(std::string text, bool* destroyed = nullptr)
      : text_(std::move(text)), destroyed_(destroyed) {}
  ~TextDelegate() override {
    if (destroyed_) {
      *destroyed_ = true;
    }
  }
  InfoBarIdentifier GetIdentifier() const override { return TEST_INFOBAR; }
  bool EqualsDelegate(InfoBarDelegate* other) const override {
    return static_cast<TextDelegate*>(other)->text_ == text_;
  }
  const std::string& text() const { return text_; }

 private:
  const std::string text_;
  bool* const destroyed_;
};

std::unique_ptr<InfoBar> MakeInfoBar(std::string text,
                                     bool* destroyed = nullptr) {
  return std::make_unique<InfoBar>(
      std::make_unique<TextDelegate>(std::move(text), destroyed));
}

std::string Texts(const InfoBarManager& manager) {
  std::string texts;
  for (InfoBar* infobar : manager.infobars()) {
    texts += static_cast<TextDelegate*>(infobar->delegate())->text();
  }
  return texts;
}

class ContentInfoBarManagerTest : public testing::Test {
 protected:
  FakeContext context_;
  std::unique_ptr<content::WebContents> contents_ =
      content::WebContentsTester::CreateTestWebContents(&context_);
};

TEST_F(ContentInfoBarManagerTest, FoundFromItsTabOnceMade) {
  EXPECT_EQ(contents_->GetBrowserContext(), &context_);
  EXPECT_EQ(ContentInfoBarManager::FromWebContents(contents_.get()), nullptr);
  ContentInfoBarManager::CreateForWebContents(contents_.get());
  ContentInfoBarManager* manager =
      ContentInfoBarManager::FromWebContents(contents_.get());
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->web_contents(), contents_.get());
  ContentInfoBarManager::CreateForWebContents(contents_.get());
  EXPECT_EQ(ContentInfoBarManager::FromWebContents(contents_.get()), manager);
}

TEST_F(ContentInfoBarManagerTest, KeepsOrderDropsDuplicatesAndRemoves) {
  ContentInfoBarManager::CreateForWebContents(contents_.get());
  ContentInfoBarManager* manager =
      ContentInfoBarManager::FromWebContents(contents_.get());
  InfoBar* a = manager->AddInfoBar(MakeInfoBar("a"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->owner(), manager);
  EXPECT_EQ(a->delegate()->infobar(), a);
  EXPECT_EQ(ContentInfoBarManager::WebContentsFromInfoBar(a), contents_.get());
  ASSERT_NE(manager->AddInfoBar(MakeInfoBar("b")), nullptr);

  bool duplicate_destroyed = false;
  EXPECT_EQ(manager->AddInfoBar(MakeInfoBar("a", &duplicate_destroyed)),
            nullptr);
  EXPECT_TRUE(duplicate_destroyed);
  EXPECT_EQ(Texts(*manager), "ab");

  a->RemoveSelf();
  EXPECT_EQ(Texts(*manager), "b");
}

TEST_F(ContentInfoBarManagerTest, InfoBarsDieWithTheTab) {
  ContentInfoBarManager::CreateForWebContents(contents_.get());
  bool destroyed = false;
  ContentInfoBarManager::FromWebContents(contents_.get())
      ->AddInfoBar(MakeInfoBar("a", &destroyed));
  contents_.reset();
  EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace infobars
