/*
 * Checks the label built by AddFormattedTextLabel, first its text and link ranges, then what a
 * click on a link does. A table of formats compares the filled-in text, the default style and the
 * places of the links. The click tests need a real window from AddWindow(), since a link acts on
 * the window's tab strip. The last test clicks links whose window has closed or was null from the
 * start.
 */
#include "browser/ui/views/pelva_formatted_text_label.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "browser/ui/test/browser_window_test_base.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/browser_window.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/web_contents.h"
#include "ui/views/controls/label.h"
#include "ui/views/controls/styled_label.h"

namespace {

// Numbers the hosts from 0, so an opened address tells which link was clicked: the link at index 1
// leads to host "link1".
std::vector<GURL> LinkAddresses(size_t count) {
  std::vector<GURL> urls;
  for (size_t i = 0; i < count; ++i) {
    urls.emplace_back("https://link" + std::to_string(i) + ".example/");
  }
  return urls;
}

// The label's link ranges, in the order added.
std::vector<gfx::Range> LinkRanges(const views::StyledLabel& label) {
  std::vector<gfx::Range> ranges;
  for (const auto& styled : label.style_ranges()) {
    // A range counts as a link when its style carries a click callback, so a range styled in
    // another way would not be mistaken for one.
    if (styled.style.callback) {
      ranges.push_back(styled.range);
    }
  }
  return ranges;
}

class PelvaFormattedTextLabelTest : public BrowserWindowTestBase {};

TEST_F(PelvaFormattedTextLabelTest, LinksCoverTheFirstPlacementOfTheirWords) {
  const struct {
    std::u16string format;
    std::vector<std::u16string> replacements;
    // How many addresses LinkAddresses() makes for the case; it may be below or above the number
    // of replacements.
    size_t addresses;
    std::u16string text;
    // Start and end offsets, the end exclusive, in the order of the replacements and not of the
    // text. For "$2 then $1 and $1" the substitution lists offsets 8, 14, 0; replacement 0 owns
    // the first two, so its link is {8, 9}, and replacement 1 gets {0, 2}.
    std::vector<gfx::Range> links;
  } kCases[] = {
      {u"See $1 or $2.",
       {u"help", u"extensions settings"},
       2,
       u"See help or extensions settings.",
       {{4, 8}, {12, 31}}},
      // Later links still land right after a replacement of another length.
      {u"$1 $2", {u"a", u"longer"}, 2, u"a longer", {{0, 1}, {2, 8}}},
      {u"$$ $1", {u"x"}, 1, u"$ x", {{2, 3}}},
      // A replacement without an address stays plain.
      {u"See $1 or $2.",
       {u"help", u"settings"},
       1,
       u"See help or settings.",
       {{4, 8}}},
      // Addresses beyond the replacements give no link.
      {u"See $1 or $2.",
       {u"help", u"settings"},
       3,
       u"See help or settings.",
       {{4, 8}, {12, 20}}},
      // A replacement the format never places gives no link.
      {u"See $1.", {u"help", u"settings"}, 2, u"See help.", {{4, 8}}},
      {u"See $2.", {u"help", u"settings"}, 2, u"See settings.", {{4, 12}}},
      // Placed twice, out of order: each link covers its first placement.
      {u"$2 then $1 and $1",
       {u"a", u"bb"},
       2,
       u"bb then a and a",
       {{8, 9}, {0, 2}}},
      {u"$1 alone", {}, 1, u"$1 alone", {}},
  };
  // One window serves the whole table, because no case clicks a link or changes the window.
  Browser* browser = AddWindow();
  for (const auto& c : kCases) {
    SCOPED_TRACE(base::UTF16ToUTF8(c.format) + " with " +
                 std::to_string(c.replacements.size()) + " replacements, " +
                 std::to_string(c.addresses) + " addresses");
    std::unique_ptr<views::StyledLabel> label = AddFormattedTextLabel(
        browser, c.format, c.replacements, LinkAddresses(c.addresses));
    EXPECT_EQ(label->GetText(), c.text);
    EXPECT_EQ(label->GetDefaultTextStyle(), 4097);
    EXPECT_EQ(label->GetDefaultTextStyle(), views::style::STYLE_SECONDARY);
    EXPECT_EQ(LinkRanges(*label), c.links);
    EXPECT_EQ(label->parent(), nullptr);
  }
}

TEST_F(PelvaFormattedTextLabelTest, LinkOpensItsAddressInANewForegroundTab) {
  Browser* browser = AddWindow();
  // With a tab already open, a link that reused the current tab would show up as a missing first
  // address below.
  AddTab(browser, "https://first.example/");
  std::unique_ptr<views::StyledLabel> label = AddFormattedTextLabel(
      browser, u"See $1 or $2.", {u"help", u"extensions settings"},
      LinkAddresses(2));
  // Stops the test here if a link is missing, since index 1 is used next.
  ASSERT_EQ(label->GetLinkCount(), 2u);
  EXPECT_EQ(label->GetLinkText(1), u"extensions settings");

  // Clicking the second link also shows that each callback kept its own address.
  label->ClickLinkForTesting(1);
  EXPECT_EQ(Addresses(browser),
            (std::vector<std::string>{"https://first.example/",
                                      "https://link1.example/"}));
  TabStripModel* tabs = browser->tab_strip_model();
  EXPECT_EQ(tabs->active_index(), 1);
  const content::NavigationEntry* entry =
      tabs->GetActiveWebContents()->GetController().GetLastCommittedEntry();
  EXPECT_EQ(entry->GetTransitionType(), ui::PAGE_TRANSITION_LINK);
}

TEST_F(PelvaFormattedTextLabelTest, LinkOfAClosedWindowOpensNothing) {
  Browser* browser = AddWindow();
  AddTab(browser, "https://first.example/");
  std::unique_ptr<views::StyledLabel> label =
      AddFormattedTextLabel(browser, u"See $1.", {u"help"}, LinkAddresses(1));
  browser->window()->Close();
  task_environment_.RunUntilIdle();
  // The window must be gone before the click; otherwise the closed-window path would not be
  // exercised. From here on `browser` must not be used.
  ASSERT_TRUE(BrowserList::GetInstance()->empty());
  label->ClickLinkForTesting(0);
  // Gives a window opened by a posted task the time to appear before the list is checked again.
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(BrowserList::GetInstance()->empty());

  std::unique_ptr<views::StyledLabel> orphan =
      AddFormattedTextLabel(nullptr, u"See $1.", {u"help"}, LinkAddresses(1));
  // Has no expectation to follow it: the click must simply return, as OpenLink does for an empty
  // weak pointer.
  orphan->ClickLinkForTesting(0);
}

}  // namespace
