// File types, drag and drop, the pasteboard, file panels and the Services
// menu on either side of macOS 11.0, over the type-identifier database.

#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "mac/app_kit/ns_pasteboard.h"
#include "mac/core_services/ut_type.h"
#include "mac/os_version.h"
#include "mac/test/scoped_os_version.h"
#include "platform/mac/chrome/browser/icon_loader_mac.h"
#include "platform/mac/components/remote_cocoa/app_shim/select_file_dialog_bridge.h"
#include "platform/mac/content/app_shim_remote_cocoa/web_drag_source_mac.h"
#include "platform/mac/content/browser/web_contents/web_drag_dest_mac.h"
#include "platform/mac/net/base/platform_mime_util_mac.h"
#include "platform/mac/ui/base/clipboard/clipboard_mac.h"
#include "platform/mac/ui/base/clipboard/clipboard_util_mac.h"
#include "platform/mac/ui/base/cocoa/text_services_view.h"

namespace {

// Two versions before 11.0 and two from it on, so that tests looping over them cover both sides.
constexpr const char* kVersions[] = {"10.14.6", "10.15.7", "11.0", "12.0"};

TEST(FileTypesTest, MimeTypesAndExtensions) {
  // An extension may come with or without its dot. A lookup that finds no MIME type must return
  // false rather than an empty answer.
  const struct {
    const char* extension;
    const char* mime_type;  // null: no answer
  } kExtensions[] = {
      {"jpg", "image/jpeg"}, {".html", "text/html"}, {"pdf", "application/pdf"},
      {"zzz", nullptr},  // only a dynamic identifier
      {"webloc", nullptr},  // a type without a MIME type
  };
  const struct {
    const char* mime_type;
    const char* preferred;  // null: none
    std::unordered_set<std::string> all;
  } kMimeTypes[] = {
      {"image/jpeg", "jpeg", {"jpeg", "jpg"}},
      {"text/plain", "txt", {"txt", "text"}},
      {"application/x-none", nullptr, {}},  // no registered identifier
  };
  net::PlatformMimeUtil util;
  for (const char* version : kVersions) {
    mac::test::ScopedOSVersion os(version);
    for (const auto& c : kExtensions) {
      std::string mime;
      EXPECT_EQ(util.GetPlatformMimeTypeFromExtension(c.extension, &mime),
                c.mime_type != nullptr)
          << version << " " << c.extension;
      if (c.mime_type) {
        EXPECT_EQ(mime, c.mime_type) << version << " " << c.extension;
      }
    }
    for (const auto& c : kMimeTypes) {
      std::string extension;
      EXPECT_EQ(util.GetPlatformPreferredExtensionForMimeType(c.mime_type,
                                                              &extension),
                c.preferred != nullptr)
          << version << " " << c.mime_type;
      if (c.preferred) {
        EXPECT_EQ(extension, c.preferred) << version << " " << c.mime_type;
      }
      std::unordered_set<std::string> all;
      util.GetPlatformExtensionsForMimeType(c.mime_type, &all);
      EXPECT_EQ(all, c.all) << version << " " << c.mime_type;
    }
  }
}

TEST(FileTypesTest, TheOlderPathSkipsThePreferredExtensionRetry) {
  // A type whose preferred extension the newer path adds, though none of
  // its tags is listed under the MIME type's identifiers.
  mac::RegisterTypeForTesting(
      {"org.tessal.only-mime", {"public.data"}, {}, {"application/x-only"}, ""});
  net::PlatformMimeUtil util;
  for (const char* version : {"10.15.7", "11.0"}) {
    mac::test::ScopedOSVersion os(version);
    std::unordered_set<std::string> all;
    util.GetPlatformExtensionsForMimeType("application/x-only", &all);
    EXPECT_TRUE(all.empty()) << version;
  }
  // Registered types are shared by the process; without the reset later tests would see this one.
  mac::ResetTypeDatabaseForTesting();
}

TEST(FileTypesTest, IconGroups) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  // A real file, because from 11.0 the type is read from the file itself; the other paths are not
  // created here and have to fall back on their extension.
  const base::FilePath photo = dir.GetPath().Append("photo.jpg");
  ASSERT_TRUE(base::WriteFile(photo, "x"));
  // An unknown extension gives a dynamic identifier, dyn.ext-zzz, which is still a usable group. A
  // name with no extension, README, falls back to public.content on both sides of 11.0.
  const struct {
    const char* version;
    base::FilePath path;
    const char* group;
    const char* icon_call;
  } kCases[] = {
      {"10.14.6", base::FilePath("/nowhere/README"), "public.content",
       "iconForFileType:"},
      {"10.14.6", base::FilePath("/nowhere/a.jpg"), "public.jpeg",
       "iconForFileType:"},
      {"10.15.7", base::FilePath("/nowhere/a.zzz"), "dyn.ext-zzz",
       "iconForFileType:"},
      {"11.0", photo, "public.jpeg", "iconForContentType:"},
      {"11.0", base::FilePath("/nowhere/a.pdf"), "com.adobe.pdf",
       "iconForContentType:"},
      {"11.0", base::FilePath("/nowhere/README"), "public.content",
       "iconForContentType:"},
  };
  for (const auto& c : kCases) {
    mac::test::ScopedOSVersion os(c.version);
    const std::string group = IconLoader::GroupForFilepath(c.path);
    EXPECT_EQ(group, c.group) << c.version << " " << c.path;
    NSImage icon = IconLoader::ReadIcon(group, IconLoader::SMALL);
    EXPECT_EQ(icon.size, (NSSize{16, 16}));
    EXPECT_EQ(mac::CountRecordedCalls(c.icon_call), 1u) << c.version;
    // The file itself is asked only from 11.0.
    EXPECT_EQ(mac::CountRecordedCalls("getResourceValue:forKey:error:") > 0,
              std::string(c.version) == "11.0")
        << c.version << " " << c.path;
  }
}

TEST(DragAndDropTest, DraggedFilesAndDrops) {
  // The order of types is part of the check. The file's own type comes first, then the two promise
  // types, then the HTML: for an image it is under kImageAndHTMLType, for text under
  // NSPasteboardTypeHTML.
  const struct {
    const char* mime_type;
    std::vector<std::string> types;
  } kCases[] = {
      {"image/png",
       {"public.png", content::kPromisedFileURLType,
        content::kPromisedFileContentType, content::kImageAndHTMLType}},
      {"text/plain",
       {"public.plain-text", content::kPromisedFileURLType,
        content::kPromisedFileContentType, NSPasteboardTypeHTML}},
  };
  for (const char* version : kVersions) {
    mac::test::ScopedOSVersion os(version);
    for (const auto& c : kCases) {
      content::WebDragSource source(
          {.file_contents_mime_type = c.mime_type, .html = "<b>x</b>"});
      EXPECT_EQ(source.writableTypesForPasteboard(), c.types)
          << version << " " << c.mime_type;
    }
    EXPECT_TRUE(content::IsImagePasteboardType("public.jpeg")) << version;
    EXPECT_FALSE(content::IsImagePasteboardType("public.html")) << version;
    // A concrete type has an extension; public.image names a family of types and has none.
    EXPECT_EQ(content::PromisedFileExtension("public.png"), "png") << version;
    EXPECT_EQ(content::PromisedFileExtension("public.image"), std::nullopt)
        << version;
  }
}

TEST(PasteboardTest, LocationFilesAndShortcuts) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  const base::FilePath location = dir.GetPath().Append("News.webloc");
  ASSERT_TRUE(base::WriteFile(
      location,
      "<plist><dict><key>URL</key><string>https://news.test/</string></dict>"
      "</plist>"));
  const base::FilePath shortcut = dir.GetPath().Append("Caf\xc3\xa9.url");
  // Windows-1252 text: 0xE9 is an e with an acute accent.
  ASSERT_TRUE(base::WriteFile(
      shortcut, "[InternetShortcut]\r\nURL=https://caf\xe9.test/\r\n"));
  // The lines before the padding take 43 bytes, so the file is 16427 bytes long, more than 16384.
  // It is otherwise a well-formed shortcut, so its size alone keeps it from being resolved.
  const base::FilePath big = dir.GetPath().Append("Big.url");
  ASSERT_TRUE(base::WriteFile(big, "[InternetShortcut]\r\nURL=https://big.test/\r\n" +
                                       std::string(16384, ';')));
  NSPasteboard pasteboard;
  for (const base::FilePath& path : {location, shortcut, big}) {
    pasteboard.addItem({{NSPasteboardTypeFileURL, "file://" + path.value()}});
  }
  pasteboard.addItem(
      {{NSPasteboardTypeURL, "https://plain.test/"}, {NSPasteboardTypeString, "Plain"}});
  using ui::clipboard_util::URLAndTitle;
  // Before 11.0 the files are not opened, so their URLs stay and the titles are empty. Results
  // follow the order of the items.
  const std::vector<URLAndTitle> kOlder = {
      {"file://" + location.value(), ""},
      {"file://" + shortcut.value(), ""},
      {"file://" + big.value(), ""},
      {"https://plain.test/", "Plain"}};
  // From 11.0 the first two files are opened and replaced by the address inside, titled with the
  // file name without its extension. The byte 0xE9 in the shortcut becomes the UTF-8 pair 0xC3
  // 0xA9. The big file stays a file URL.
  const std::vector<URLAndTitle> kNewer = {
      {"https://news.test/", "News"},
      {"https://caf\xc3\xa9.test/", "Caf\xc3\xa9"},
      {"file://" + big.value(), ""},
      {"https://plain.test/", "Plain"}};
  for (const char* version : kVersions) {
    mac::test::ScopedOSVersion os(version);
    // Comparing as text works for these versions because their major numbers have two digits:
    // "10.15.7" sorts before "11", and "11.0" and "12.0" after it.
    const bool newer = std::string(version) >= "11";
    EXPECT_EQ(ui::clipboard_util::URLsAndTitlesFromPasteboard(pasteboard, true),
              newer ? kNewer : kOlder)
        << version;
  }
}

TEST(PasteboardTest, ImageOnTheClipboard) {
  NSPasteboard text;
  text.addItem({{NSPasteboardTypeString, "x"}});
  NSPasteboard image;
  // Text is on this pasteboard too, so the image has to be found among the other types of the same
  // item.
  image.addItem({{NSPasteboardTypeString, "x"}, {"public.png", "PNG"}});
  for (const char* version : kVersions) {
    mac::test::ScopedOSVersion os(version);
    EXPECT_FALSE(ui::ClipboardHasImage(text)) << version;
    EXPECT_TRUE(ui::ClipboardHasImage(image)) << version;
    std::optional<ui::ClipboardImage> read = ui::ReadClipboardImage(image);
    ASSERT_TRUE(read) << version;
    EXPECT_EQ(read->bytes, "PNG");
    // The extension is derived from the pasteboard type, public.png, not from the bytes, which are
    // not a real image.
    EXPECT_EQ(read->extension, "png");
  }
}

TEST(FilePanelTest, FileTypeGroups) {
  using remote_cocoa::FileTypeGroup;
  for (const char* version : kVersions) {
    mac::test::ScopedOSVersion os(version);
    // A value no group index can have here, so the 1 expected later must have been written by the
    // call.
    size_t selected = 99;
    // The repeated jpg is dropped. Groups without a description get one: the type's own for JPEG,
    // and one made from the extension for zzz, which has no registered type. The default extension
    // txt sits in the second group, hence index 1.
    std::vector<FileTypeGroup> groups = remote_cocoa::BuildFileTypeGroups(
        {{{"jpg", "jpeg", "jpg"}, ""},
         {{"txt"}, "Text files"},
         {{"zzz"}, ""}},
        "txt", &selected);
    EXPECT_EQ(groups, (std::vector<FileTypeGroup>{
                          {{"jpg", "jpeg"}, "JPEG image"},
                          {{"txt"}, "Text files"},
                          {{"zzz"}, "ZZZ File"}}))
        << version;
    EXPECT_EQ(selected, 1u) << version;
  }
}

// Stands in for a real text view: it supplies a settable selection and keeps the last inserted
// text, so the test can see what the base class asks for.
class TextView : public ui::TextServicesView {
 public:
  std::string selection = "hello";
  std::string inserted;

 protected:
  std::string SelectedText() const override { return selection; }
  bool IsEditable() const override { return true; }
  void InsertText(const std::string& text) override { inserted = text; }
};

TEST(ServicesMenuTest, PlainTextServicesFromBigSur) {
  // The next responder gets the request when the view declines it. This one accepts nothing, so
  // the older versions expect null.
  NSResponder window;
  TextView view;
  view.setNextResponder(&window);
  for (const char* version : kVersions) {
    mac::test::ScopedOSVersion os(version);
    const bool newer = std::string(version) >= "11";
    EXPECT_EQ(view.validRequestorForSendType("public.utf8-plain-text",
                                             std::nullopt),
              newer ? &view : nullptr)
        << version;
    // Filled beforehand, so that a refused write shows: before 11.0 "kept" must survive, from 11.0
    // the selection replaces it.
    NSPasteboard pasteboard;
    pasteboard.addItem({{"public.utf8-plain-text", "kept"}});
    EXPECT_EQ(view.writeSelectionToPasteboard(&pasteboard,
                                              {"public.utf8-plain-text"}),
              newer)
        << version;
    EXPECT_EQ(*pasteboard.pasteboardItems()[0].stringForType(
                  "public.utf8-plain-text"),
              newer ? "hello" : "kept")
        << version;
    // The view is shared by the loop; text left from 11.0 would hide a failed insert on 12.0.
    view.inserted.clear();
    // Reads back what the write above left on the pasteboard, so "hello" arrives only where that
    // write succeeded. Older versions refuse to read although "kept" is there.
    EXPECT_EQ(view.readSelectionFromPasteboard(pasteboard), newer) << version;
    EXPECT_EQ(view.inserted, newer ? "hello" : "") << version;
  }
}

}  // namespace
