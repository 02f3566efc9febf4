// Menus, appearance, window chrome and accessibility help on either side of
// macOS 10.15 and 11.0.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "mac/app_kit/ns_appearance.h"
#include "mac/app_kit/ns_menu.h"
#include "mac/app_kit/ns_window.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"
#include "platform/mac/chrome/browser/renderer_context_menu/pelva_render_view_context_menu.h"
#include "platform/mac/chrome/browser/ui/cocoa/main_menu_builder.h"
#include "platform/mac/components/remote_cocoa/app_shim/immersive_mode_controller_cocoa.h"
#include "platform/mac/ui/accessibility/platform/ax_platform_node_cocoa.h"
#include "platform/mac/ui/color/mac/native_color_mixers_mac.h"
#include "platform/mac/ui/views/controls/menu/menu_controller_cocoa_delegate_impl.h"
#include "platform/mac/ui/views/controls/menu/tessal_new_tag_attachment_cell.h"

namespace {

// The badge is expected as the last run, after the title text. std::get throws if that run isn't
// an attachment, and the reference is good only while `item` keeps its attributed title.
const NSTextAttachment& BadgeOf(const NSMenuItem& item) {
  return std::get<NSTextAttachment>(item.attributed_title->runs().back());
}

// Runs the delegate on a flagged and an unflagged item on both sides of 10.15: the oldest version
// must get the badge through an attachment cell, the other two through the attachment's image and
// bounds.
TEST(NewFeatureBadgeTest, CellBelow1015AndImageFrom1015) {
  ui::SimpleMenuModel model(nullptr);
  model.AddItem(1, u"Tabs");
  model.AddItem(2, u"Old");
  model.SetIsNewFeatureAt(0, true);
  // Taken before a version is faked, so the three passes compare against the same image.
  const NSImage badge = MenuControllerCocoaDelegateImpl::NewBadgeImage();
  for (const char* version : {"10.14.6", "10.15.0", "12.0"}) {
    mac::test::ScopedOSVersion os(version);
    const bool newer = std::string(version) != "10.14.6";
    NSMenuItem item;
    item.title = "Tabs";
    MenuControllerCocoaDelegateImpl().controllerWillAddItem(&item, model, 0);
    ASSERT_TRUE(item.attributed_title) << version;
    EXPECT_EQ(std::get<std::string>(item.attributed_title->runs().front()),
              "Tabs");
    const NSTextAttachment& attachment = BadgeOf(item);
    if (newer) {
      EXPECT_EQ(attachment.image(), badge) << version;
      // The negative y lowers the badge three points below the text baseline; the cell gets the
      // same shift through its baseline offset.
      EXPECT_EQ(attachment.bounds(), (NSRect{{0, -3}, badge.size})) << version;
      EXPECT_EQ(attachment.attachmentCell(), nullptr) << version;
    } else {
      ASSERT_NE(attachment.attachmentCell(), nullptr);
      EXPECT_EQ(attachment.attachmentCell()->cellSize(), badge.size);
      EXPECT_EQ(attachment.attachmentCell()->cellBaselineOffset(),
                (NSPoint{0, -3}));
      EXPECT_EQ(attachment.image(), std::nullopt);
      // An image that was set and later cleared would pass the check above, so the recorded calls
      // are counted too.
      EXPECT_EQ(mac::CountRecordedCalls("NSTextAttachment.setImage:"), 0u);
    }
    EXPECT_TRUE(item.title.starts_with("Tabs ")) << version;

    // Index 1 carries no flag, so the delegate must leave both titles as they were.
    NSMenuItem old;
    old.title = "Old";
    MenuControllerCocoaDelegateImpl().controllerWillAddItem(&old, model, 1);
    EXPECT_FALSE(old.attributed_title) << version;
    EXPECT_EQ(old.title, "Old");
  }
}

// Without an image the size is zero but the baseline offset is still -3, so the offset can't
// depend on the image.
TEST(NewFeatureBadgeTest, CellWithoutImageHasNoSize) {
  TessalNewTagAttachmentCell cell;
  EXPECT_EQ(cell.cellSize(), NSSize());
  EXPECT_EQ(cell.cellBaselineOffset(), (NSPoint{0, -3}));
}

// The name table needs no faked version and covers both colour modes at both contrasts. The second
// half checks that system colours load under each appearance in turn and that the earlier
// appearance comes back, whether there was none or a named one.
TEST(AppearanceTest, NamesAndTheRestoredAppearance) {
  using Key = ui::ColorProviderKey;
  const struct {
    Key key;
    const char* name;
  } kNames[] = {
      {{Key::ColorMode::kLight, Key::ContrastMode::kNormal},
       kNSAppearanceNameAqua},
      {{Key::ColorMode::kDark, Key::ContrastMode::kNormal},
       kNSAppearanceNameDarkAqua},
      {{Key::ColorMode::kLight, Key::ContrastMode::kHigh},
       kNSAppearanceNameAccessibilityHighContrastAqua},
      {{Key::ColorMode::kDark, Key::ContrastMode::kHigh},
       kNSAppearanceNameAccessibilityHighContrastDarkAqua},
  };
  for (const auto& c : kNames) {
    EXPECT_EQ(ui::AppearanceNameForKey(c.key), c.name);
  }
  for (const char* version : {"10.15.7", "11.0"}) {
    mac::test::ScopedOSVersion os(version);
    for (std::optional<std::string> before :
         {std::optional<std::string>(), std::optional<std::string>("Old")}) {
      NSAppearance::setCurrentAppearance(before);
      std::vector<std::string> seen;
      // Each entry pairs the name handed to the callback with the appearance in force at that
      // moment; equal halves show that the switch came before the call.
      ui::LoadSystemColors([&](const std::string& name) {
        seen.push_back(name + "=" +
                       NSAppearance::currentAppearance().value_or("nil"));
      });
      EXPECT_EQ(seen, (std::vector<std::string>{
                          "NSAppearanceNameAqua=NSAppearanceNameAqua",
                          "NSAppearanceNameDarkAqua=NSAppearanceNameDarkAqua"}))
          << version;
      EXPECT_EQ(NSAppearance::currentAppearance(), before) << version;
      // A block that changes nothing still ends under the appearance from
      // before.
      ui::PerformWithAppearance(kNSAppearanceNameDarkAqua, [] {});
      EXPECT_EQ(NSAppearance::currentAppearance(), before) << version;
    }
    // The last pass leaves "Old" in force, which would otherwise carry over into later tests.
    NSAppearance::setCurrentAppearance(std::nullopt);
  }
}

// One builder is built twice, so Build must leave it reusable. Only the symbol image depends on
// the version; the other checked properties must come through on both.
TEST(MainMenuTest, SymbolImagesFromBigSur) {
  chrome::internal::MenuItemBuilder builder{
      .title = "Settings",
      .action = "showSettings:",
      .tag = 40015,
      .key_equivalent = ",",
      .modifier_mask = 1 << 20,
      .symbol = "gear",
      .hidden = true,
      .submenu = {{.title = "Child"}}};
  for (const char* version : {"10.15.7", "11.0"}) {
    mac::test::ScopedOSVersion os(version);
    std::unique_ptr<NSMenuItem> item = builder.Build();
    EXPECT_EQ(item->image.has_value(), std::string(version) == "11.0")
        << version;
    EXPECT_EQ(item->title, "Settings");
    EXPECT_EQ(item->tag, 40015);
    EXPECT_EQ(item->key_equivalent, ",");
    EXPECT_EQ(item->key_equivalent_modifier_mask, 1u << 20);
    EXPECT_TRUE(item->hidden);
    ASSERT_TRUE(item->submenu);
    EXPECT_EQ(item->submenu->items[0]->title, "Child");
  }
}

// The controller changes the window in its constructor and undoes that in its destructor, hence
// the inner block: the first checks run during its life, the later ones after it.
TEST(ImmersiveFullScreenTest, StylesFromBigSurToolbarAlways) {
  for (const char* version : {"10.15.7", "11.0"}) {
    mac::test::ScopedOSVersion os(version);
    const bool newer = std::string(version) == "11.0";
    NSWindow window;
    {
      remote_cocoa::ImmersiveModeTabbedControllerCocoa controller(&window);
      EXPECT_EQ(window.titlebar_separator_style,
                newer ? NSTitlebarSeparatorStyleLine
                      : NSTitlebarSeparatorStyleAutomatic);
      EXPECT_EQ(window.toolbar_style, newer
                                          ? NSWindowToolbarStyleUnifiedCompact
                                          : NSWindowToolbarStyleAutomatic);
      EXPECT_TRUE(window.toolbar) << version;
    }
    EXPECT_FALSE(window.toolbar) << version;
    EXPECT_EQ(window.titlebar_separator_style,
              NSTitlebarSeparatorStyleAutomatic);
    EXPECT_EQ(window.toolbar_style, NSWindowToolbarStyleAutomatic);
    // Setting Automatic below 11.0 would leave no trace in the value, so the count shows that the
    // setter wasn't called. From 11.0 it is 2: once to set, once to restore.
    EXPECT_EQ(mac::CountRecordedCalls("setTitlebarSeparatorStyle:"),
              newer ? 2u : 0u);
    // The toolbar comes and goes on both versions, so 2 is expected twice, which needs the call
    // record to start afresh on each pass.
    EXPECT_EQ(mac::CountRecordedCalls("setToolbar:"), 2u);
  }
}

// Keeps the menu order, since the cases check where an item lands and not just that it is there.
std::vector<int> Ids(ui::SimpleMenuModel& model) {
  std::vector<int> ids;
  for (size_t i = 0; i < model.GetItemCount(); ++i) {
    ids.push_back(model.GetCommandIdAt(i));
  }
  return ids;
}

TEST(PageContextMenuTest, SystemItems) {
  using blink::mojom::ContextMenuDataMediaType;
  // `platform` holds the ids the menu is given and `expected` those after Init. An added id goes
  // right behind the first match of its anchor: {50150, 50150} becomes {50150, 56040, 50150}.
  // 56040 follows 50104 when the link is valid and otherwise 50150; with neither present, as in
  // the last row, nothing is added.
  const struct {
    const char* name;
    const char* version;
    ContextMenuDataMediaType media;
    const char* link;
    std::vector<int> platform;
    // 56043 needs an image, 50121 to follow and a version from 10.15; three of the first four rows
    // each drop one of these conditions.
    std::vector<int> expected;
  } kCases[] = {
      {"image on 10.14", "10.14.6", ContextMenuDataMediaType::kImage, "",
       {50120, 50121, 50122}, {50120, 50121, 50122}},
      {"image on 10.15", "10.15.0", ContextMenuDataMediaType::kImage, "",
       {50120, 50121, 50122}, {50120, 50121, 56043, 50122}},
      {"image without its copy item", "12.0", ContextMenuDataMediaType::kImage,
       "", {50120}, {50120}},
      {"not an image", "12.0", ContextMenuDataMediaType::kNone, "",
       {50121}, {50121}},
      {"valid link", "12.0", ContextMenuDataMediaType::kNone,
       "https://a.test/?utm_source=x", {50104, 50150},
       {50104, 56040, 50150}},
      {"invalid link", "12.0", ContextMenuDataMediaType::kNone, "not a url",
       {50104, 50150}, {50104, 50150, 56040}},
      {"no link", "12.0", ContextMenuDataMediaType::kNone, "", {50150, 50150},
       {50150, 56040, 50150}},
      {"item 50157", "10.14.6", ContextMenuDataMediaType::kNone, "",
       {50157, 50157}, {50157, 56039, 50157}},
      {"nothing to follow", "12.0", ContextMenuDataMediaType::kNone,
       "https://a.test/", {50100}, {50100}},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    content::ContextMenuParams params;
    params.media_type = c.media;
    params.link_url = GURL(c.link);
    PelvaRenderViewContextMenu menu(params, c.platform);
    menu.Init();
    EXPECT_EQ(Ids(menu.menu_model()), c.expected) << c.name;
  }
}

TEST(AccessibilityHelpTest, AriaDescriptions) {
  using From = ui::AXNodeData::DescriptionFrom;
  // Only the first row changes with the version: from 11.0 an ARIA description on a div is left
  // out of the help text, while one on a fieldset, or one from a title, stays. The last row has
  // text but its first field is false, so no help is given.
  const struct {
    ui::AXNodeData node;
    std::optional<std::string> older;
    std::optional<std::string> newer;
  } kCases[] = {
      {{true, "d", From::kAriaDescription, "div"}, "d", std::nullopt},
      {{true, "d", From::kAriaDescription, "fieldset"}, "d", "d"},
      {{true, "d", From::kTitle, "div"}, "d", "d"},
      {{false, "d", From::kTitle, "div"}, std::nullopt, std::nullopt},
  };
  for (const char* version : {"10.15.7", "11.0"}) {
    mac::test::ScopedOSVersion os(version);
    const bool newer = std::string(version) == "11.0";
    for (const auto& c : kCases) {
      EXPECT_EQ(ui::AXPlatformNodeCocoa(c.node).AXHelp(),
                newer ? c.newer : c.older)
          << version << " " << c.node.html_tag;
    }
  }
}

}  // namespace
