/*
 * Drives the location bar's text view through key presses, menu items and commands, and judges it
 * by what lands on the clipboard or in the recorded navigations. The fixture puts a bar over one
 * window with one tab and gives the profile a sanitizer that strips utm_source. CleanLinkCopyTest
 * runs its cases with the copy-clean-link feature on and off; the plain fixture serves the tests
 * that do not vary it. Paste-and-go tests follow a fixed order: choose an engine, fill the
 * clipboard, create the recorder, issue the command, then let pending tasks run so that the
 * clipboard's reply arrives.
 */
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/strings/utf_string_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "browser/ui/copy_clean_link_features.h"
#include "browser/ui/pelva_command_ids.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "browser/ui/views/location_bar/pelva_location_bar_view.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views_resources.h"
#include "browser/ui/views/test/scoped_shipped_strings.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "chrome/app/chrome_command_ids.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_navigator.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_data.h"
#include "components/search_engines/template_url_service.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"
#include "ui/base/clipboard/clipboard.h"
#include "ui/base/clipboard/scoped_clipboard_writer.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/events/event.h"

namespace {

// The sanitizer's rule file: one tracking parameter, everywhere.
constexpr char kSanitizerRules[] = R"([
  {"include": ["*://*/*"], "params": ["utm_source"]}
])";

// The pair differs by utm_source alone; id=5 shows that other parameters survive the cleaning.
constexpr char16_t kTrackedUrl[] = u"https://example.com/?utm_source=x&id=5";
constexpr char16_t kCleanUrl[] = u"https://example.com/?id=5";
constexpr char kEngineUrl[] = "https://search.example/?q={searchTerms}";

const ui::Accelerator kCommandC(static_cast<ui::KeyboardCode>('C'),
                                ui::EF_COMMAND_DOWN);

std::u16string ClipboardText() {
  std::u16string text;
  ui::Clipboard::GetForCurrentThread()->ReadText(
      ui::ClipboardBuffer::kCopyPaste, nullptr, &text);
  return text;
}

// The writer commits when it goes out of scope, so text and confidential mark reach the clipboard
// together as the function returns.
void WriteClipboard(const std::u16string& text, bool confidential = false) {
  ui::ScopedClipboardWriter writer(ui::ClipboardBuffer::kCopyPaste);
  writer.WriteText(text);
  if (confidential) {
    writer.MarkAsConfidential();
  }
}

class PelvaOmniboxViewViewsTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    // Starts from an empty clipboard, so that no test can pass on text an earlier one left behind.
    ui::Clipboard::DestroyClipboardForCurrentThread();
    url_sanitizer::URLSanitizerServiceFactory::GetInstance()
        ->SetTestingFactoryAndUse(
            profile_.get(),
            base::BindRepeating([](content::BrowserContext*) {
              auto service =
                  std::make_unique<url_sanitizer::URLSanitizerService>();
              // The rules are applied inside the factory, so the service is ready from its first
              // use and no test has to wait for a rule file.
              service->ApplyConfig(url_sanitizer::ParseURLSanitizerConfig(
                  {kSanitizerRules, "{}"}));
              return std::unique_ptr<KeyedService>(std::move(service));
            }));
    browser_ = AddWindow();
    // The tab's address differs from kTrackedUrl, so the clipboard tells whether the tab's or the
    // bar's address was copied.
    AddTab(browser_, "https://tab.example/?utm_source=t&k=1");
    Activate(browser_);
    bar_ = std::make_unique<PelvaLocationBarView>(browser_, profile_.get(),
                                                  false);
    bar_->Init();
  }

  void TearDown() override {
    // The bar was built with pointers to the window and the profile, so it goes before the base
    // fixture tears those down.
    bar_.reset();
    ui::Clipboard::DestroyClipboardForCurrentThread();
    BrowserWindowTestBase::TearDown();
  }

  PelvaOmniboxViewViews* view() {
    // An unchecked downcast: it holds as long as the bar makes its text view through
    // PelvaOmniboxViewViews::Create.
    return static_cast<PelvaOmniboxViewViews*>(bar_->omnibox_view());
  }

  // Selecting everything puts the start of the selection at 0. A selection that starts further in,
  // such as at 8, copies as text and yields no address.
  void Select(const std::u16string& text) {
    view()->SetText(text);
    view()->SelectAll(false);
  }

  // The menu's command ids, in order, separators left out.
  std::vector<int> MenuCommands() {
    ui::SimpleMenuModel* menu = view()->GetContextMenuModel();
    std::vector<int> commands;
    for (size_t i = 0; i < menu->GetItemCount(); ++i) {
      if (menu->GetTypeAt(i) != ui::SimpleMenuModel::TYPE_SEPARATOR) {
        commands.push_back(menu->GetCommandIdAt(i));
      }
    }
    return commands;
  }

  // Turns the bool and out-parameter into one value, so that "no shortcut" can be compared like
  // any other answer.
  std::optional<ui::Accelerator> ShortcutOf(int command) {
    ui::Accelerator accelerator;
    if (!view()->GetAcceleratorForCommandId(command, &accelerator)) {
      return std::nullopt;
    }
    return accelerator;
  }

  void PressCommandC() {
    // The expectation covers the key being consumed; what it copied is for the caller to check.
    EXPECT_TRUE(view()->OnKeyPressed(ui::KeyEvent(
        ui::EventType::kKeyPressed, kCommandC.key_code(), ui::EF_COMMAND_DOWN)));
  }

  void UseEngine(const std::string& url) {
    TemplateURLData data;
    data.SetShortName(u"Search");
    data.SetKeyword(u"search.example");
    data.SetURL(url);
    data.sync_guid = "engine-guid";
    TemplateURL engine(data);
    TemplateURLService* service =
        TemplateURLServiceFactory::GetForProfile(profile_.get());
    service->SetUserSelectedDefaultSearchProvider(&engine);
    // Confirms that the service took the engine. Otherwise a case that expects no navigation could
    // pass merely because there was no engine to search with.
    ASSERT_TRUE(service->GetDefaultSearchProvider());
    ASSERT_EQ(service->GetDefaultSearchProvider()->url(), url);
  }

  void PasteAndGo() {
    view()->ExecuteCommand(IDC_PASTE_AND_GO, ui::EF_NONE);
    // The command may return before the clipboard has answered; the search or the fallback happens
    // while these tasks run.
    task_environment_.RunUntilIdle();
  }

  ScopedShippedStrings strings_;
  Browser* browser_ = nullptr;
  std::unique_ptr<LocationBarView> bar_;
};

// The parameter is the state of the copy-clean-link feature: true for on, false for off.
class CleanLinkCopyTest : public PelvaOmniboxViewViewsTest,
                          public testing::WithParamInterface<bool> {
 protected:
  CleanLinkCopyTest() {
    // Set in the constructor, ahead of SetUp, so that the window and the bar are already built
    // under the chosen state.
    feature_list_.InitWithFeatureState(features::kPelvaCopyCleanLinkByDefault,
                                       GetParam());
  }
  base::test::ScopedFeatureList feature_list_;
};

TEST_P(CleanLinkCopyTest, AWebAddressGetsTheCleanLinkItemAfterCopy) {
  const bool by_default = GetParam();
  Select(kTrackedUrl);

  const std::vector<int> commands = MenuCommands();
  auto copy = std::find(commands.begin(), commands.end(),
                        views::Textfield::kCopy);
  // Both checks guard the dereference of `copy + 1` below: Copy has to be present and must not be
  // the last item.
  ASSERT_NE(copy, commands.end());
  ASSERT_NE(copy + 1, commands.end());
  EXPECT_EQ(*(copy + 1), IDC_COPY_SANITIZED_URL);
  ui::SimpleMenuModel* menu = view()->GetContextMenuModel();
  const std::u16string label =
      menu->GetLabelAt(*menu->GetIndexOfCommandId(IDC_COPY_SANITIZED_URL));
  EXPECT_FALSE(label.empty());
  EXPECT_EQ(label,
            l10n_util::GetStringUTF16(IDS_PELVA_OMNIBOX_COPY_CLEAN_LINK));

  // The shortcut goes with the item that copies what Command-C copies.
  EXPECT_EQ(ShortcutOf(views::Textfield::kCopy),
            by_default ? std::nullopt : std::optional(kCommandC));
  // Read with the check before it: in either state one of the two items shows Command-C and the
  // other shows nothing.
  EXPECT_EQ(ShortcutOf(IDC_COPY_SANITIZED_URL),
            by_default ? std::optional(kCommandC) : std::nullopt);

  const std::u16string copied = by_default ? kCleanUrl : kTrackedUrl;
  PressCommandC();
  EXPECT_EQ(ClipboardText(), copied);
  // The menu's Copy should write the same text as the key press did. Without clearing, the next
  // check would pass on what the key press left.
  WriteClipboard(u"");
  menu->ActivatedAt(*menu->GetIndexOfCommandId(views::Textfield::kCopy),
                    ui::EF_NONE);
  EXPECT_EQ(ClipboardText(), copied);
  EXPECT_EQ(view()->GetText(), kTrackedUrl) << "copying changes no text";

  // The item is the window's command: it copies the tab's cleaned address.
  menu->ActivatedAt(*menu->GetIndexOfCommandId(IDC_COPY_SANITIZED_URL),
                    ui::EF_NONE);
  EXPECT_EQ(ClipboardText(), u"https://tab.example/?k=1");
}

TEST_P(CleanLinkCopyTest, OtherTextsCopyAsThePlatformsButForTheirAddress) {
  const bool by_default = GetParam();
  const struct {
    const char16_t* text;
    // What Copy writes with the feature on; with it off the text as it is.
    const char16_t* copied_by_default;
    bool address;
  } kCases[] = {
      {u"two words", u"two words", false},
      // Not http(s): no item, but Copy still goes the cleaning way, which
      // writes the address's canonical form.
      {u"FTP://Example.com/?utm_source=x", u"ftp://example.com/?utm_source=x",
       true},
      {u"file:///tmp/a", u"file:///tmp/a", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(base::UTF16ToUTF8(c.text));
    Select(c.text);
    const std::vector<int> commands = MenuCommands();
    // None of these texts may get the item: one is no address, and the other two are addresses
    // that are not http(s).
    EXPECT_EQ(std::count(commands.begin(), commands.end(),
                         IDC_COPY_SANITIZED_URL),
              0);
    EXPECT_EQ(view()->GetURLForCopy().has_value(), c.address);
    // Copy loses its shortcut for any address, so with the feature on the ftp and file cases show
    // none at all, although Command-C still works there.
    EXPECT_EQ(ShortcutOf(views::Textfield::kCopy),
              by_default && c.address ? std::nullopt
                                      : std::optional(kCommandC));
    PressCommandC();
    // For the ftp case with the feature on, scheme and host come out in lower case and utm_source
    // stays; with it off, the capitals stay too.
    EXPECT_EQ(ClipboardText(), by_default ? c.copied_by_default : c.text);
  }
}

TEST_P(CleanLinkCopyTest, CopyFromTheMiddleOfTheTextIsOfText) {
  view()->SetText(kTrackedUrl);
  view()->SetSelectedRange(gfx::Range(8, 19));
  EXPECT_FALSE(view()->GetURLForCopy());
  PressCommandC();
  EXPECT_EQ(ClipboardText(), u"example.com");
}

TEST_P(CleanLinkCopyTest, WithoutAWindowNothingIsCopied) {
  Select(kTrackedUrl);
  WriteClipboard(u"before");
  browser_->window()->Close();
  task_environment_.RunUntilIdle();
  // The precondition of the whole test: with any window left, the copy would go through that one.
  ASSERT_TRUE(BrowserList::GetInstance()->empty());
  view()->CopySanitizedURL();
  // Pressed with the feature on alone. With it off, Command-C is the base class's copy, which
  // needs no window and would overwrite "before".
  if (GetParam()) {
    PressCommandC();
  }
  EXPECT_EQ(ClipboardText(), u"before");
  EXPECT_EQ(view()->GetText(), kTrackedUrl);
}

// The generator turns the parameter into a readable test name; the names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(,
                         CleanLinkCopyTest,
                         testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "CleanByDefault" : "PlainCopy";
                         });

// Needs no feature state, as CopySanitizedURL never asks for it.
TEST_F(PelvaOmniboxViewViewsTest, CopySanitizedUrlCopiesTheCleanedSelection) {
  Select(kTrackedUrl);
  view()->CopySanitizedURL();
  EXPECT_EQ(ClipboardText(), kCleanUrl);

  // A marker: if it is still there afterwards, the call wrote nothing, not even an empty text.
  WriteClipboard(u"before");
  Select(u"two words");
  view()->CopySanitizedURL();
  EXPECT_EQ(ClipboardText(), u"before");
}

TEST_F(PelvaOmniboxViewViewsTest, PasteAndGoSearchesForClipboardSearches) {
  UseEngine(kEngineUrl);
  const std::u16string sentence =
      u"the quick brown fox jumps over the lazy dog while the cat watches "
      u"from the warm windowsill and the birds sing their morning songs in "
      u"the tall old oak tree by the quiet river that runs past an old town";
  // Keeps the sentence well past the 50-character limit should someone edit its words.
  ASSERT_EQ(sentence.size(), 200u);
  const struct {
    std::u16string clipboard;
    const char* expected;
  } kCases[] = {
      {u"two words", "https://search.example/?q=two+words"},
      // The words that fit before the ellipsis, without the space after
      // them.
      {sentence,
       "https://search.example/"
       "?q=the+quick+brown+fox+jumps+over+the+lazy+dog%E2%80%A6"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected);
    WriteClipboard(c.clipboard);
    // A recorder for each case, created before the command, so that the count of one covers this
    // case's navigation alone.
    chrome::NavigateRecorderForTesting recorder;
    PasteAndGo();
    ASSERT_EQ(recorder.calls().size(), 1u);
    const NavigateParams& params = recorder.calls()[0];
    EXPECT_EQ(params.url.spec(), c.expected);
    EXPECT_EQ(params.browser, browser_);
    EXPECT_EQ(params.transition, ui::PAGE_TRANSITION_GENERATED);
    // The numbers are checked beside the names, so that a renumbered enum is noticed here as well.
    EXPECT_EQ(static_cast<int>(params.transition), 5);
    EXPECT_EQ(params.disposition, WindowOpenDisposition::CURRENT_TAB);
    EXPECT_EQ(static_cast<int>(params.disposition), 1);
    // Shows that the clipboard was read with a destination stated; it must be an ASSERT, since the
    // next check dereferences it.
    ASSERT_TRUE(ui::Clipboard::GetForCurrentThread()->last_read_destination());
    EXPECT_FALSE(ui::Clipboard::GetForCurrentThread()
                     ->last_read_destination()
                     ->notify_if_restricted());
  }
  // The 43 characters up to "dog" and the ellipsis make 44. "while" would end at exactly 50 and is
  // still left out. In the address above the same ellipsis appears as its UTF-8 bytes, %E2%80%A6.
  EXPECT_EQ(PelvaOmniboxViewViews::GetPasteAndSearchTerms(sentence),
            u"the quick brown fox jumps over the lazy dog\u2026");
}

// Each row leaves the search path at a different point: the filter rejects an address, the text is
// empty, the text is confidential, there is no engine, or the engine yields no valid address.
TEST_F(PelvaOmniboxViewViewsTest, PasteAndGoLeavesTheRestToThePlatform) {
  const struct {
    const char* name;
    std::u16string clipboard;
    bool confidential;
    // Empty: no default engine.
    std::string engine;
    // Empty: nothing is opened.
    const char* opened;
  } kCases[] = {
      {"address", u"https://a.example/x", false, kEngineUrl,
       "https://a.example/x"},
      {"empty", u"", false, kEngineUrl, ""},
      {"confidential", u"two words", true, kEngineUrl, ""},
      {"no engine", u"two words", false, "", ""},
      {"no valid search URL", u"two words", false, "{searchTerms}", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new clipboard for each row, so that neither a confidential mark nor a recorded read
    // carries over from the row before.
    ui::Clipboard::DestroyClipboardForCurrentThread();
    WriteClipboard(c.clipboard, c.confidential);
    if (c.engine.empty()) {
      TemplateURLServiceFactory::GetInstance()->SetTestingFactoryAndUse(
          profile_.get(),
          base::BindRepeating([](content::BrowserContext*) {
            // Loaded with no engines at all.
            auto service = std::make_unique<TemplateURLService>();
            service->set_loaded(true);
            return std::unique_ptr<KeyedService>(std::move(service));
          }));
      ASSERT_FALSE(TemplateURLServiceFactory::GetForProfile(profile_.get())
                       ->GetDefaultSearchProvider());
    } else {
      // Puts the regular factory back, as an earlier row may have installed the one that builds a
      // service without engines.
      TemplateURLServiceFactory::GetInstance()->SetTestingFactoryAndUse(
          profile_.get(),
          base::BindRepeating(&TemplateURLServiceFactory::BuildInstanceFor));
      UseEngine(c.engine);
    }
    chrome::NavigateRecorderForTesting recorder;
    PasteAndGo();
    // True when the string has a first character, so "" stands for "nothing is opened".
    if (*c.opened) {
      ASSERT_EQ(recorder.calls().size(), 1u);
      EXPECT_EQ(recorder.calls()[0].url.spec(), c.opened);
      // The base class navigates as TYPED and the search path as GENERATED, so this tells which of
      // them opened the address.
      EXPECT_EQ(recorder.calls()[0].transition, ui::PAGE_TRANSITION_TYPED);
    } else {
      EXPECT_TRUE(recorder.calls().empty());
    }
    if (c.confidential) {
      EXPECT_FALSE(
          ui::Clipboard::GetForCurrentThread()->last_read_destination())
          << "confidential text is never read";
    }
  }
}

TEST_F(PelvaOmniboxViewViewsTest, AViewGoneBeforeTheClipboardAnswersDoesNothing) {
  UseEngine(kEngineUrl);
  WriteClipboard(u"two words");
  chrome::NavigateRecorderForTesting recorder;
  // Not PasteAndGo(), which would let the reply arrive while the view still exists.
  view()->ExecuteCommand(IDC_PASTE_AND_GO, ui::EF_NONE);
  // Destroys the view along with the bar, which invalidates the weak pointers held by the pending
  // reply. TearDown's own reset then finds nothing to do.
  bar_.reset();
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(recorder.calls().empty());
}

}  // namespace
