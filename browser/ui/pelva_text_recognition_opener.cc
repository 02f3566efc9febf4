#include "browser/ui/pelva_text_recognition_opener.h"

#include "base/check.h"

namespace pelva {

namespace {
// The dialog lives with the views, above this layer: they hand it down.
TextRecognitionDialogOpener g_opener = nullptr;
}  // namespace

void SetTextRecognitionDialogOpener(TextRecognitionDialogOpener opener) {
  g_opener = opener;
}

void OpenTextRecognitionDialog(content::WebContents* contents,
                               const SkBitmap& image) {
  DCHECK(contents);
  if (g_opener) {
    g_opener(contents, image);
  }
}

}  // namespace pelva
