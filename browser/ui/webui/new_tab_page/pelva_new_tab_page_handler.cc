/*
 * Carries out what the new tab page asks for about its background and its searches, and tells the
 * page when the background or the list of custom images has changed. Choices are written to the
 * profile's background preferences first, and the notifications then read them back, so a write
 * must come before its notification. Picked files pass from the dialog to the file manager, and
 * only the finished save enters them in the list; deleting likewise drops an entry once its file
 * is gone. The open dialog is held in one member, which also blocks a second picker until it is
 * released.
 */
#include "browser/ui/webui/new_tab_page/pelva_new_tab_page_handler.h"

#include <algorithm>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/logging.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ntp_background/custom_background_file_manager.h"
#include "browser/ntp_background/custom_background_image_names.h"
#include "browser/ntp_background/pelva_ntp_custom_background_service_delegate.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/search_engines/template_url_service_factory.h"
#include "chrome/browser/ui/chrome_select_file_policy.h"
#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/prefs/pref_service.h"
#include "components/search_engines/template_url.h"
#include "components/search_engines/template_url_service.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/common/referrer.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"

using ntp_background_images::NTPBackgroundPrefs;
namespace mojom = pelva_new_tab_page::mojom;

namespace {

// Writes all three parts of a choice together, so that no value or random flag of the previous
// background is left to be combined with the new type.
void SetBackground(PrefService* prefs,
                   NTPBackgroundPrefs::Type type,
                   const std::string& selected_value,
                   bool random) {
  NTPBackgroundPrefs background(prefs);
  background.SetType(type);
  background.SetSelectedValue(selected_value);
  background.SetShouldUseRandomValue(random);
}

}  // namespace

PelvaNewTabPageHandler::PelvaNewTabPageHandler(
    mojo::PendingReceiver<mojom::PageHandler> pending_page_handler,
    mojo::PendingRemote<mojom::Page> pending_page,
    Profile* profile,
    content::WebContents* web_contents)
    : profile_(profile),
      web_contents_(web_contents),
      receiver_(this, std::move(pending_page_handler)),
      page_(std::move(pending_page)),
      file_manager_(std::make_unique<CustomBackgroundFileManager>(profile)) {}

// The dialog is reference counted and may outlive this object while holding a plain pointer to it
// as its listener. Telling it here keeps a late selection from calling into freed memory.
PelvaNewTabPageHandler::~PelvaNewTabPageHandler() {
  if (file_dialog_) {
    file_dialog_->ListenerDestroyed();
  }
}

// Once set, this function replaces the file manager for saving only; removal still goes through
// the file manager.
void PelvaNewTabPageHandler::SetSaveImageForTesting(SaveImageFunction save) {
  save_image_for_testing_ = std::move(save);
}

void PelvaNewTabPageHandler::OpenCustomImagePicker() {
  // A second request while a dialog is open is ignored. Every way a dialog can end must therefore
  // reach ReleaseDialog(), or the picker could not be opened again.
  if (file_dialog_) {
    return;
  }
  file_dialog_ = ui::SelectFileDialog::Create(
      this, std::make_unique<ChromeSelectFilePolicy>(web_contents_));
  ui::SelectFileDialog::FileTypeInfo file_types;
  file_types.extensions = {{"jpg", "jpeg", "png", "gif"}};
  file_types.extension_description_overrides = {
      l10n_util::GetStringUTF16(IDS_PELVA_NEW_TAB_CUSTOM_IMAGE_FILE_TYPES)};
  file_dialog_->SelectFile(ui::SelectFileDialog::SELECT_OPEN_MULTI_FILE,
                           std::u16string(),
                           profile_->last_selected_directory(), &file_types,
                           /*file_type_index=*/0,
                           base::FilePath::StringType(),
                           web_contents_->GetTopLevelNativeWindow());
}

void PelvaNewTabPageHandler::SelectCustomImageBackground(
    const std::string& image_url) {
  // An empty URL is a valid request, meaning a random image: the name stays empty and the random
  // flag is set. Any other URL must lead to a listed image, or the current background is left as
  // it was. The file name is stored, not the URL, and NotifyBackgroundChanged() turns it back into
  // one.
  std::string name;
  if (!image_url.empty()) {
    std::optional<std::string> stored = StoredImageName(image_url);
    if (!stored) {
      return;
    }
    name = std::move(*stored);
  }
  SetBackground(profile_->GetPrefs(), NTPBackgroundPrefs::Type::kCustomImage,
                name, /*random=*/name.empty());
  NotifyBackgroundChanged();
}

void PelvaNewTabPageHandler::ListCustomImageBackgrounds(
    ListCustomImageBackgroundsCallback callback) {
  // The list is built before the call returns, so the reply is sent at once.
  std::move(callback).Run(CustomImageBackgrounds());
}

void PelvaNewTabPageHandler::DeleteCustomImageBackground(
    const std::string& image_url) {
  if (image_url.empty()) {
    return;
  }
  // The path to delete is built only from a name that is well formed and in the stored list, so a
  // URL from the page cannot point the removal at some other file.
  std::optional<std::string> name = StoredImageName(image_url);
  if (!name) {
    return;
  }
  const base::FilePath path = CustomImageLocalPath(profile_->GetPath(), *name);
  // The list entry stays until the removal has reported success. The path is bound into the
  // callback because the name to drop is derived from it, and the weak pointer cancels the
  // callback if the page has closed by then.
  file_manager_->RemoveImage(
      path, base::BindOnce(&PelvaNewTabPageHandler::OnRemovedCustomImage,
                           weak_factory_.GetWeakPtr(), path));
}

void PelvaNewTabPageHandler::SelectPelvaImageBackground(
    const std::string& image_url) {
  // Unlike a custom image, the URL is stored as received, without a lookup. An empty one again
  // stands for a random choice.
  SetBackground(profile_->GetPrefs(),
                NTPBackgroundPrefs::Type::kPelvaBackground, image_url,
                /*random=*/image_url.empty());
  NotifyBackgroundChanged();
}

void PelvaNewTabPageHandler::SelectColorBackground(const std::string& color,
                                                   bool random) {
  // The random flag comes from the caller here and is not derived from an empty value, so a colour
  // and a random choice can be given together.
  SetBackground(profile_->GetPrefs(), NTPBackgroundPrefs::Type::kColor, color,
                random);
  NotifyBackgroundChanged();
}

void PelvaNewTabPageHandler::ListSearchEngines(
    ListSearchEnginesCallback callback) {
  std::vector<mojom::SearchEngineEntryPtr> entries;
  // Without a service the reply is an empty list; the callback still has to run, because the page
  // waits for an answer.
  if (TemplateURLService* service =
          TemplateURLServiceFactory::GetForProfile(profile_)) {
    for (const TemplateURL* engine : service->GetTemplateURLs()) {
      // An id of 0 marks an engine that is not from the prepopulated set, such as one the user
      // added, and those are left out.
      if (engine->prepopulate_id() == 0) {
        continue;
      }
      auto entry = std::make_unique<mojom::SearchEngineEntry>();
      entry->prepopulate_id = engine->prepopulate_id();
      entry->name = base::UTF16ToUTF8(engine->short_name());
      entry->keyword = base::UTF16ToUTF8(engine->keyword());
      // The host is what SearchWithEngine() takes to find the engine again.
      entry->host = GURL(engine->url()).host();
      entry->favicon_url = engine->favicon_url();
      entries.push_back(std::move(entry));
    }
  }
  std::move(callback).Run(std::move(entries));
}

void PelvaNewTabPageHandler::SearchWithEngine(const std::string& host,
                                              const std::string& query,
                                              bool alt_key,
                                              bool ctrl_key,
                                              bool meta_key,
                                              bool shift_key) {
  TemplateURLService* service =
      TemplateURLServiceFactory::GetForProfile(profile_);
  const TemplateURL* engine =
      service ? service->GetTemplateURLForHost(host) : nullptr;
  // A missing service and an unknown host end the same way: nothing is opened and the page gets no
  // word of it.
  if (!engine) {
    return;
  }
  const GURL search_url = engine->GenerateSearchURL(base::UTF8ToUTF16(query));
  if (!search_url.is_valid()) {
    return;
  }
  // The modifier keys choose where the results open: a plain click uses the current tab, while
  // Shift alone asks for a new window. The navigation is marked as started by the browser, not by
  // the page's renderer.
  web_contents_->OpenURL(content::OpenURLParams(
      search_url, content::Referrer(),
      ui::DispositionFromClick(/*middle_button=*/false, alt_key, ctrl_key,
                               meta_key, shift_key),
      ui::PageTransitionFromInt(ui::PAGE_TRANSITION_LINK |
                                ui::PAGE_TRANSITION_FROM_ADDRESS_BAR),
      /*is_renderer_initiated=*/false));
}

void PelvaNewTabPageHandler::FileSelected(const ui::SelectedFileInfo& file,
                                          int index) {
  const base::FilePath& path = file.path();
  // The folder is remembered before the save and whether or not it succeeds, so the next picker
  // starts there.
  profile_->set_last_selected_directory(path.DirName());
  SaveImage(path);
  ReleaseDialog();
}

void PelvaNewTabPageHandler::MultiFilesSelected(
    const std::vector<ui::SelectedFileInfo>& files) {
  // The room left is counted before any save starts. The comparison guards the unsigned
  // subtraction: with more images stored than the limit it would wrap to a huge number and let
  // every file through. Files beyond the free places are dropped without a message, so with two
  // places and five files the first two are saved.
  const size_t stored =
      NTPBackgroundPrefs(profile_->GetPrefs()).GetCustomImageList().size();
  const size_t free =
      stored < kMaxCustomImageBackgrounds ? kMaxCustomImageBackgrounds - stored
                                          : 0;
  for (size_t i = 0; i < std::min(free, files.size()); ++i) {
    FileSelected(files[i], 0);
  }
  // FileSelected() has released the dialog already if it ran, but with no free place or no files
  // the loop body is skipped and this call is the one that does it.
  ReleaseDialog();
}

void PelvaNewTabPageHandler::FileSelectionCanceled() {
  ReleaseDialog();
}

std::optional<std::string> PelvaNewTabPageHandler::StoredImageName(
    const std::string& image_url) {
  // Both checks are needed: the name must have a valid form and be in the list. A URL from which
  // no usable name can be taken fails in the same way as an unknown image, and callers only see
  // nullopt.
  std::string name = CustomImageFileNameFromURL(GURL(image_url));
  const std::vector<std::string> stored =
      NTPBackgroundPrefs(profile_->GetPrefs()).GetCustomImageList();
  if (!IsValidCustomImageFileName(name) ||
      std::find(stored.begin(), stored.end(), name) == stored.end()) {
    LOG(ERROR) << "Not a stored custom image";
    return std::nullopt;
  }
  return name;
}

void PelvaNewTabPageHandler::SaveImage(const base::FilePath& source) {
  // The save may finish after the page has closed; the weak pointer then turns the callback into a
  // no-op.
  SaveImageCallback done =
      base::BindOnce(&PelvaNewTabPageHandler::OnSavedCustomImage,
                     weak_factory_.GetWeakPtr());
  if (save_image_for_testing_) {
    save_image_for_testing_.Run(source, std::move(done));
    return;
  }
  file_manager_->SaveImage(source, std::move(done));
}

void PelvaNewTabPageHandler::OnSavedCustomImage(const base::FilePath& path) {
  // An empty path is the sign of a failed save. Nothing has been written to the preferences at
  // this point, so there is nothing to undo.
  if (path.empty()) {
    LOG(ERROR) << "Failed to save custom image";
    return;
  }
  NTPBackgroundPrefs background(profile_->GetPrefs());
  // The limit is tested again because saves finish later than they were counted. If two are
  // pending and one place is left, the first takes it and the second finds the list full; its
  // copied file is then removed, since no list entry would ever refer to it.
  if (background.GetCustomImageList().size() >= kMaxCustomImageBackgrounds) {
    file_manager_->RemoveImage(path, base::DoNothing());
    return;
  }
  const std::string name = path.BaseName().AsUTF8Unsafe();
  background.SetType(NTPBackgroundPrefs::Type::kCustomImage);
  background.SetSelectedValue(name);
  background.AddCustomImageToList(name);
  // Two notifications are due, as both the chosen background and the list have changed.
  NotifyBackgroundChanged();
  NotifyCustomImageBackgroundsChanged();
}

void PelvaNewTabPageHandler::OnRemovedCustomImage(const base::FilePath& path,
                                                  bool success) {
  // When the file could not be removed its entry is kept, so the list goes on matching what is
  // stored and the deletion can be tried again.
  if (!success) {
    LOG(ERROR) << "Failed to remove custom image " << path.value();
    return;
  }
  PrefService* prefs = profile_->GetPrefs();
  NTPBackgroundPrefs background(prefs);
  const std::string name = path.BaseName().AsUTF8Unsafe();
  background.RemoveCustomImageFromList(name);
  // With another type of background in use, only the list changes. Otherwise the choice must not
  // keep naming the deleted file: with a.png and b.png stored and a.png selected, deleting a.png
  // selects b.png. When the last image goes, the background becomes a random one of the
  // kPelvaBackground type.
  if (background.GetType() == NTPBackgroundPrefs::Type::kCustomImage) {
    const std::vector<std::string> remaining = background.GetCustomImageList();
    if (remaining.empty()) {
      SetBackground(prefs, NTPBackgroundPrefs::Type::kPelvaBackground,
                    std::string(), /*random=*/true);
    } else if (background.GetSelectedValue() == name) {
      background.SetSelectedValue(remaining.front());
    }
    NotifyBackgroundChanged();
  }
  NotifyCustomImageBackgroundsChanged();
}

void PelvaNewTabPageHandler::NotifyBackgroundChanged() {
  PrefService* prefs = profile_->GetPrefs();
  const NTPBackgroundPrefs background(prefs);
  const std::string selected = background.GetSelectedValue();
  // The choice stays null when neither branch applies, so the page receives a null choice for a
  // kPelvaBackground image.
  mojom::BackgroundChoicePtr choice;
  if (PelvaNTPCustomBackgroundServiceDelegate::IsCustomImageBackgroundEnabled(
          prefs)) {
    choice = mojom::BackgroundChoice::NewCustom(
        std::make_unique<mojom::CustomImageBackground>(
            selected.empty() ? GURL() : CustomImageURLFromFileName(selected),
            std::string(), background.ShouldUseRandomValue()));
  } else if (background.GetType() == NTPBackgroundPrefs::Type::kColor) {
    // A colour travels in the same structure as a custom image, with an empty URL and the colour
    // in the second field. The page can tell the two apart by which of them is filled.
    choice = mojom::BackgroundChoice::NewCustom(
        std::make_unique<mojom::CustomImageBackground>(
            GURL(), selected, background.ShouldUseRandomValue()));
  }
  page_->OnBackgroundChanged(std::move(choice));
}

void PelvaNewTabPageHandler::NotifyCustomImageBackgroundsChanged() {
  page_->OnCustomImageBackgroundsChanged(CustomImageBackgrounds());
}

std::vector<mojom::CustomImageBackgroundPtr>
PelvaNewTabPageHandler::CustomImageBackgrounds() const {
  std::vector<mojom::CustomImageBackgroundPtr> backgrounds;
  for (const std::string& name :
       NTPBackgroundPrefs(profile_->GetPrefs()).GetCustomImageList()) {
    // These entries describe what can be chosen and not what is chosen, so the colour is empty and
    // the random flag false for each.
    backgrounds.push_back(std::make_unique<mojom::CustomImageBackground>(
        CustomImageURLFromFileName(name), std::string(), false));
  }
  return backgrounds;
}

void PelvaNewTabPageHandler::ReleaseDialog() {
  // Dropping the reference also clears the test in OpenCustomImagePicker(), so a new dialog can
  // open. Calling this twice does no harm, which MultiFilesSelected() relies on.
  file_dialog_ = nullptr;
}
