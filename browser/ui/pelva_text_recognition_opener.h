// Opens the text-recognition dialog for an image of a page. The page menu
// calls it; the views layer provides the dialog and installs it at start-up.
//
//   pelva::OpenTextRecognitionDialog(contents, image);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_PELVA_TEXT_RECOGNITION_OPENER_H_
#define BROWSER_UI_PELVA_TEXT_RECOGNITION_OPENER_H_

class SkBitmap;

namespace content {
class WebContents;
}

namespace pelva {

using TextRecognitionDialogOpener = void (*)(content::WebContents*,
                                             const SkBitmap&);

// `opener` shows the dialog; installed once by the views layer, before any
// page menu runs.
void SetTextRecognitionDialogOpener(TextRecognitionDialogOpener opener);

// REQUIRES: `contents` is not null. Nothing before an opener is installed.
void OpenTextRecognitionDialog(content::WebContents* contents,
                               const SkBitmap& image);

}  // namespace pelva

#endif  // BROWSER_UI_PELVA_TEXT_RECOGNITION_OPENER_H_
