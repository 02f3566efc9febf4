// The system's additions to the permission prompt's bubble, at the end of
// its construction: for a Widevine request an explanation and a "don't ask
// again" box, the lifetime row where lifetimes may be offered, and a
// footnote with help links.
//
//   PermissionPromptBubbleBaseView::SetConstructionHook(
//       &AddPelvaPermissionPromptContent);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_PERMISSIONS_PELVA_PERMISSION_PROMPT_BUBBLE_H_
#define BROWSER_UI_VIEWS_PERMISSIONS_PELVA_PERMISSION_PROMPT_BUBBLE_H_

class PermissionPromptBubbleBaseView;

void AddPelvaPermissionPromptContent(PermissionPromptBubbleBaseView* bubble);

#endif  // BROWSER_UI_VIEWS_PERMISSIONS_PELVA_PERMISSION_PROMPT_BUBBLE_H_
