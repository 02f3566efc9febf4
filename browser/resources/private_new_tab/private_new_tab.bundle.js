// The new tab page of private windows: the notice on what a private window
// keeps, until the user dismisses it (the browser remembers that for the
// profile), and a search box that searches with the window's default
// engine. The page reaches the browser through
// `window.pelvaPrivateNewTabBinding.pageHandler`, its end of
// "pelva_private_new_tab.mojom.PageHandler"; getDisclaimerDismissed()
// returns a promise of {dismissed}. Enter searches in this tab; Command- or
// Control-Enter opens the results in a new background tab. Texts come from
// `window.loadTimeData` and are set as text only.
(function() {
  'use strict';

  const $ = (id) => document.getElementById(id);

  function text(key) {
    try {
      return window.loadTimeData.getString(key);
    } catch (e) {
      return '';
    }
  }

  for (const element of document.querySelectorAll('[data-i18n]')) {
    element.textContent = text(element.dataset.i18n);
  }
  const input = $('search-input');
  input.placeholder = text('searchPlaceholderLabel');

  const binding = window.pelvaPrivateNewTabBinding;
  const handler = binding && binding.pageHandler;
  if (!handler) {
    return;
  }
  handler.setPrivateTabPage();
  handler.getDisclaimerDismissed().then((reply) => {
    $('disclaimer').hidden = !!(reply && reply.dismissed);
    document.body.dataset.ready = 'true';
  });

  $('dismiss').addEventListener('click', () => {
    handler.setDisclaimerDismissed(true);
    $('disclaimer').hidden = true;
  });

  function search(openInNewTab) {
    handler.searchWithDefaultEngine(input.value, openInNewTab);
  }
  $('search-form').addEventListener('submit', (event) => {
    event.preventDefault();
    search(false);
  });
  input.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.metaKey || event.ctrlKey)) {
      event.preventDefault();
      search(true);
    }
  });
})();
