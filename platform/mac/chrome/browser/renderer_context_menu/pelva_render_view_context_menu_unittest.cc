/*
 * Runs the menu's commands on test pages and checks what reaches the page, the clipboard and the
 * dialogs. Most tests go through a helper that opens a menu, executes one command and drains the
 * task queue, so that answers delivered by callback have arrived before the checks. Tests that
 * must act between those steps, by detaching a frame or closing the page, build the menu
 * themselves. Where the items are placed in the menu is not checked here.
 */
#include "platform/mac/chrome/browser/renderer_context_menu/pelva_render_view_context_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/strings/utf_string_conversions.h"
#include "browser/ui/views/text_recognition_dialog_view.h"
#include "components/constrained_window/constrained_window_views.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/browser/ui/browser.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "third_party/skia/include/core/SkBitmap.h"
#include "ui/base/clipboard/clipboard.h"
#include "ui/base/clipboard/scoped_clipboard_writer.h"

namespace {

class PageMenuCommandTest : public BrowserWindowTestBase {
 protected:
  void SetUp() override {
    BrowserWindowTestBase::SetUp();
    // The clipboard belongs to the thread, not to the fixture, so it is destroyed before and after
    // each test. Otherwise text or a recorded destination from one test could satisfy a check in
    // the next.
    ui::Clipboard::DestroyClipboardForCurrentThread();
    browser_ = AddWindow();
  }
  void TearDown() override {
    ui::Clipboard::DestroyClipboardForCurrentThread();
    BrowserWindowTestBase::TearDown();
  }

  // Runs `command_id` from a menu opened on `frame`, and what it posts.
  void Run(content::RenderFrameHost* frame,
           content::ContextMenuParams params,
           int command_id) {
    // The params are a copy, so a caller can pass {} or use its own again without seeing this
    // change.
    params.frame_id = frame->GetGlobalId();
    PelvaRenderViewContextMenu menu(*frame, params, {});
    menu.Init();
    menu.ExecuteCommand(command_id, 0);
    // Clipboard text and images come back through callbacks; without this the checks after a call
    // could run too early.
    task_environment_.RunUntilIdle();
  }

  static void WriteClipboard(const std::string& text) {
    ui::ScopedClipboardWriter(ui::ClipboardBuffer::kCopyPaste)
        .WriteText(base::UTF8ToUTF16(text));
  }
  static std::string ClipboardText() {
    std::u16string text;
    ui::Clipboard::GetForCurrentThread()->ReadText(
        ui::ClipboardBuffer::kCopyPaste, nullptr, &text);
    return base::UTF16ToUTF8(text);
  }
  static uint64_t ClipboardWrites() {
    // The sequence number changes with a write even when the text stays the same, so two equal
    // values show that nothing was written between them.
    return ui::Clipboard::GetForCurrentThread()->GetSequenceNumber(
        ui::ClipboardBuffer::kCopyPaste);
  }
  static std::vector<std::u16string> Replacements(
      content::WebContents* contents) {
    return content::WebContentsTester::For(contents)->GetReplacements();
  }

  Browser* browser_ = nullptr;
};

TEST_F(PageMenuCommandTest, PasteInsertsTheTextPastThePagesPasteHandling) {
  content::WebContents* tab = AddTab(browser_, "https://blocks-paste.example/");
  WriteClipboard("pasted words");
  Run(tab->GetPrimaryMainFrame(), {}, IDC_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT);
  // A page that cancels paste events sees no paste: the text replaces the
  // field's selection as an editing operation.
  EXPECT_EQ(Replacements(tab), std::vector<std::u16string>{u"pasted words"});
  // An empty list shows that the text did not travel as an edit command, such as a paste that the
  // page could cancel.
  EXPECT_TRUE(content::WebContentsTester::For(tab)->GetEditCommands().empty());
}

TEST_F(PageMenuCommandTest, PasteNamesTheOutermostPageAsTheDestination) {
  Profile* otr = profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  // Two profiles and two kinds of frame give four combinations, each in a new window with its own
  // tab, so the replacements found belong to that pass alone.
  for (Profile* profile : {static_cast<Profile*>(profile_.get()), otr}) {
    for (bool from_subframe : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "off the record " << profile->IsOffTheRecord()
                   << ", subframe " << from_subframe);
      content::WebContents* tab = AddTab(
          AddWindow(Browser::TYPE_NORMAL, profile), "https://top.example/");
      content::RenderFrameHost* frame = tab->GetPrimaryMainFrame();
      if (from_subframe) {
        // The subframe has an address of its own, so a destination taken from the clicked frame
        // would be inner.example and fail the check below.
        frame = content::WebContentsTester::For(tab)->AppendChild(
            frame, GURL("https://inner.example/"));
      }
      WriteClipboard("x");
      Run(frame, {}, IDC_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT);
      const auto& destination =
          ui::Clipboard::GetForCurrentThread()->last_read_destination();
      // The destination is dereferenced in the next lines, so the test has to stop here if there
      // is none.
      ASSERT_TRUE(destination);
      EXPECT_EQ(*destination->GetURL(), GURL("https://top.example/"));
      EXPECT_TRUE(destination->notify_if_restricted());
      EXPECT_EQ(destination->off_the_record(), profile->IsOffTheRecord());
      EXPECT_EQ(Replacements(tab), std::vector<std::u16string>{u"x"});
    }
  }
}

TEST_F(PageMenuCommandTest, PasteFromAGoneFrameReadsWithoutADestination) {
  content::WebContents* tab = AddTab(browser_, "https://top.example/");
  auto tester = content::WebContentsTester::For(tab);
  content::RenderFrameHost* frame = tester->AppendChild(
      tab->GetPrimaryMainFrame(), GURL("https://i.example/"));
  content::ContextMenuParams params;
  params.frame_id = frame->GetGlobalId();
  // The menu is made while the frame still exists and the frame is detached afterwards, so the
  // command runs with the id of a frame that has gone. The page itself stays open and still
  // receives the text.
  PelvaRenderViewContextMenu menu(*frame, params, {});
  tester->DetachFrame(frame);
  WriteClipboard("still");
  menu.ExecuteCommand(IDC_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT, 0);
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(ui::Clipboard::GetForCurrentThread()->last_read_destination());
  EXPECT_EQ(Replacements(tab), std::vector<std::u16string>{u"still"});
}

TEST_F(PageMenuCommandTest, PasteOfAnEmptyClipboardChangesNothing) {
  content::WebContents* tab = AddTab(browser_, "https://p.example/");
  // The first pass reads a clipboard that has not been written since set-up, the second one that
  // holds an empty string; neither may replace the field's selection.
  for (bool written : {false, true}) {
    if (written) {
      WriteClipboard("");
    }
    Run(tab->GetPrimaryMainFrame(), {},
        IDC_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT);
    EXPECT_TRUE(Replacements(tab).empty()) << written;
  }
}

TEST_F(PageMenuCommandTest, AnswersForAClosedPageDoNothing) {
  std::unique_ptr<content::WebContents> page =
      content::WebContentsTester::CreateTestWebContents(profile_.get());
  content::WebContentsTester::For(page.get())
      ->NavigateAndCommit(GURL("https://gone.example/"));
  content::RenderFrameHost* frame = page->GetPrimaryMainFrame();
  SkBitmap image;
  image.allocN32Pixels(4, 2);
  // The page has an image to give, so the recognition request has a real answer that can come
  // late.
  content::WebContentsTester::For(page.get())->SetImageAt(frame, 0, 0, image);
  WriteClipboard("late");
  content::ContextMenuParams params;
  params.frame_id = frame->GetGlobalId();
  PelvaRenderViewContextMenu menu(*frame, params, {});
  // Both requests are made while the page is open, and the task queue is not run until the page
  // has been destroyed.
  menu.ExecuteCommand(IDC_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT, 0);
  menu.ExecuteCommand(IDC_CONTENT_CONTEXT_RECOGNIZE_IMAGE_TEXT, 0);
  // The answers arrive after the page has gone and must not touch it.
  page.reset();
  // No expectation follows: the test is that the late callbacks run without using the destroyed
  // page.
  task_environment_.RunUntilIdle();
}

TEST_F(PageMenuCommandTest, CopiesTheCleanedLinkOrAnAddressSelection) {
  // In the first row fbclid is dropped and id is kept, so "?fbclid=x&id=1" is copied as "?id=1".
  // The rows without a link go by the selection, which is also cleaned, trimmed of spaces and
  // given a scheme where it has none.
  const struct {
    const char* link;
    const char* selection;
    const char* copied;  // null: the clipboard is not written
  } kCases[] = {
      {"https://site.example/?fbclid=x&id=1", "", "https://site.example/?id=1"},
      // A valid link wins over the selection.
      {"https://site.example/a", "other.example", "https://site.example/a"},
      {"", "site.example/?fbclid=f&id=2", "http://site.example/?id=2"},
      {"", "  https://typed.example/b  ", "https://typed.example/b"},
      // The system's own scheme is an address too.
      {"", "tessal://settings/", "tessal://settings/"},
      {"", "not an address", nullptr},
      {"", "word", nullptr},
      {"", "", nullptr},
      {"", "mailto:someone", nullptr},
  };
  content::WebContents* tab = AddTab(browser_, "https://page.example/");
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.link << " | " << c.selection);
    WriteClipboard("before");
    // This is read after "before" has been written, so that write does not count as one made by
    // the command.
    const uint64_t writes = ClipboardWrites();
    content::ContextMenuParams params;
    params.link_url = GURL(c.link);
    params.selection_text = base::UTF8ToUTF16(c.selection);
    Run(tab->GetPrimaryMainFrame(), params, IDC_COPY_SANITIZED_URL);
    if (c.copied) {
      EXPECT_EQ(ClipboardText(), c.copied);
    } else {
      // The text alone would not reveal a write that put "before" back; the sequence number does.
      EXPECT_EQ(ClipboardWrites(), writes);
      EXPECT_EQ(ClipboardText(), "before");
    }
  }
}

TEST_F(PageMenuCommandTest, CopiesNothingForAPageOutsideAWindow) {
  // This page is created directly and not added to a window, so no browser is found for it. The
  // link is valid, which leaves the absent window as the reason that nothing is copied.
  std::unique_ptr<content::WebContents> page =
      content::WebContentsTester::CreateTestWebContents(profile_.get());
  const uint64_t writes = ClipboardWrites();
  content::ContextMenuParams params;
  params.link_url = GURL("https://site.example/");
  Run(page->GetPrimaryMainFrame(), params, IDC_COPY_SANITIZED_URL);
  EXPECT_EQ(ClipboardWrites(), writes);
}

TEST_F(PageMenuCommandTest, RecognisesTheImageUnderTheMenu) {
  content::WebContents* tab = AddTab(browser_, "https://img.example/");
  content::RenderFrameHost* frame = tab->GetPrimaryMainFrame();
  SkBitmap image;
  image.allocN32Pixels(7, 5);
  // The image is placed at the same point as the menu's params, 30 and 40. Its uneven size, 7 by
  // 5, lets the dialog's bitmap be recognised as this one and shows if width and height were
  // swapped.
  content::WebContentsTester::For(tab)->SetImageAt(frame, 30, 40, image);
  content::ContextMenuParams params;
  params.media_type = blink::mojom::ContextMenuDataMediaType::kImage;
  params.x = 30;
  params.y = 40;
  Run(frame, params, IDC_CONTENT_CONTEXT_RECOGNIZE_IMAGE_TEXT);
  const std::vector<views::DialogDelegateView*> dialogs =
      constrained_window::GetWebModalDialogsForTesting(tab);
  // The first element is read next, so any count other than one ends the test here.
  ASSERT_EQ(dialogs.size(), 1u);
  const auto* dialog = static_cast<TextRecognitionDialogView*>(dialogs[0]);
  EXPECT_EQ(dialog->image().width(), 7);
  EXPECT_EQ(dialog->image().height(), 5);
}

TEST_F(PageMenuCommandTest, OtherCommandsGoToThePlatform) {
  content::WebContents* tab = AddTab(browser_, "https://p.example/");
  content::ContextMenuParams params;
  params.frame_id = tab->GetPrimaryMainFrame()->GetGlobalId();
  // The menu's items are not built, since commands are dispatched by id alone.
  PelvaRenderViewContextMenu menu(*tab->GetPrimaryMainFrame(), params, {});
  // The menu's own commands are mixed with two of the platform's, so the list below shows that the
  // platform's arrive in order and that the menu's own are not passed on as well.
  for (int id :
       {50150, IDC_CONTENT_CONTEXT_PASTE_CLIPBOARD_TEXT, 56041,
        IDC_COPY_SANITIZED_URL, IDC_CONTENT_CONTEXT_RECOGNIZE_IMAGE_TEXT}) {
    menu.ExecuteCommand(id, 0);
  }
  task_environment_.RunUntilIdle();
  EXPECT_EQ(menu.platform_executed_commands(),
            (std::vector<int>{50150, 56041}));
}

}  // namespace
