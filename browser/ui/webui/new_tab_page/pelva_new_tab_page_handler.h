// The handler of "pelva_new_tab_page.mojom.PageHandler" for one new tab
// page: the background choice (the user's images, the system's images, a
// colour), the user's stored images (added through a file dialog, listed,
// deleted), the search engines the page's search box offers, and a search
// with one of them. Background changes go back to the page over its
// "pelva_new_tab_page.mojom.Page" end.
//
// A name the page sends is used only when it is one path component that
// stands in the list of stored images; anything else is logged and changes
// nothing.
//
// Threading: the UI thread. File work runs on the thread pool; its answers
// are dropped once the handler is gone.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_PAGE_HANDLER_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_PAGE_HANDLER_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "components/pelva_new_tab_ui/pelva_new_tab_page.mojom.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "ui/shell_dialogs/select_file_dialog.h"

class CustomBackgroundFileManager;
class Profile;

namespace content {
class WebContents;
}

// The chooser's description of its image types.
inline constexpr int IDS_PELVA_NEW_TAB_CUSTOM_IMAGE_FILE_TYPES = 10542;

// At most this many of the user's images are stored.
inline constexpr size_t kMaxCustomImageBackgrounds = 24;

class PelvaNewTabPageHandler : public pelva_new_tab_page::mojom::PageHandler,
                               public ui::SelectFileDialog::Listener {
 public:
  // Saves a sanitised copy of a chosen file among the user's images and
  // answers its path, or an empty path when nothing was saved.
  using SaveImageCallback = base::OnceCallback<void(const base::FilePath&)>;
  using SaveImageFunction =
      base::RepeatingCallback<void(const base::FilePath& source,
                                   SaveImageCallback callback)>;

  // `profile` and `web_contents` outlive the handler.
  PelvaNewTabPageHandler(
      mojo::PendingReceiver<pelva_new_tab_page::mojom::PageHandler>
          pending_page_handler,
      mojo::PendingRemote<pelva_new_tab_page::mojom::Page> pending_page,
      Profile* profile,
      content::WebContents* web_contents);
  PelvaNewTabPageHandler(const PelvaNewTabPageHandler&) = delete;
  PelvaNewTabPageHandler& operator=(const PelvaNewTabPageHandler&) = delete;
  ~PelvaNewTabPageHandler() override;

  // Replaces the file manager's saving step.
  void SetSaveImageForTesting(SaveImageFunction save);
  bool has_open_dialog_for_testing() const { return !!file_dialog_; }

  // pelva_new_tab_page::mojom::PageHandler:
  void OpenCustomImagePicker() override;
  void SelectCustomImageBackground(const std::string& image_url) override;
  void ListCustomImageBackgrounds(
      ListCustomImageBackgroundsCallback callback) override;
  void DeleteCustomImageBackground(const std::string& image_url) override;
  void SelectPelvaImageBackground(const std::string& image_url) override;
  void SelectColorBackground(const std::string& color, bool random) override;
  void ListSearchEngines(ListSearchEnginesCallback callback) override;
  void SearchWithEngine(const std::string& host,
                        const std::string& query,
                        bool alt_key,
                        bool ctrl_key,
                        bool meta_key,
                        bool shift_key) override;

  // ui::SelectFileDialog::Listener:
  void FileSelected(const ui::SelectedFileInfo& file, int index) override;
  void MultiFilesSelected(
      const std::vector<ui::SelectedFileInfo>& files) override;
  void FileSelectionCanceled() override;

 private:
  // The stored name `image_url` names, or none (logged) when it is not one.
  std::optional<std::string> StoredImageName(const std::string& image_url);
  void SaveImage(const base::FilePath& source);
  void OnSavedCustomImage(const base::FilePath& path);
  void OnRemovedCustomImage(const base::FilePath& path, bool success);
  void NotifyBackgroundChanged();
  void NotifyCustomImageBackgroundsChanged();
  std::vector<pelva_new_tab_page::mojom::CustomImageBackgroundPtr>
  CustomImageBackgrounds() const;
  void ReleaseDialog();

  const raw_ptr<Profile> profile_;
  const raw_ptr<content::WebContents> web_contents_;
  mojo::Receiver<pelva_new_tab_page::mojom::PageHandler> receiver_;
  mojo::Remote<pelva_new_tab_page::mojom::Page> page_;
  // While a chooser of this handler is open.
  scoped_refptr<ui::SelectFileDialog> file_dialog_;
  std::unique_ptr<CustomBackgroundFileManager> file_manager_;
  SaveImageFunction save_image_for_testing_;
  base::WeakPtrFactory<PelvaNewTabPageHandler> weak_factory_{this};
};

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_PAGE_HANDLER_H_
