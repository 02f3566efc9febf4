// The first step: the default browser's name and the browsers to import
// from, several at once.
(function() {
  'use strict';
  const {text, element} = window.welcomeSteps;

  window.welcomeSteps.add({
    id: 'select-browser',
    order: 1,
    build(container, go) {
      container.append(element('h1', text('pelvaWelcomeImportSettingsTitle')),
                       element('p', text('pelvaWelcomeImportSettingsDesc'),
                               {class: 'note'}));
      const current = element('p', '', {id: 'default-browser'});
      container.appendChild(current);
      cr.sendWithPromise('getDefaultBrowser').then((name) => {
        current.textContent = name;
      });
      const list = element('ul', undefined, {id: 'import-browsers'});
      container.appendChild(list);
      cr.sendWithPromise('initializeImportDialog').then((browsers) => {
        for (const browser of browsers) {
          const row = element('li');
          const label = element('label');
          const box = element('input', undefined, {type: 'checkbox'});
          box.value = String(browser.index);
          label.append(box, browser.name);
          row.appendChild(label);
          list.appendChild(row);
        }
        list.dataset.ready = 'true';
      });
      const skip = element('button', text('pelvaWelcomeSkipButtonLabel'),
                           {id: 'welcome-skip'});
      skip.addEventListener('click', go.next);
      const start = element('button', text('pelvaWelcomeImportButtonLabel'),
                            {id: 'welcome-import'});
      start.addEventListener('click', () => {
        const chosen = [...list.querySelectorAll('input:checked')].map(
            (box) => Number(box.value));
        if (chosen.length) {
          chrome.send('importDataBulk', [chosen, {
            import_dialog_bookmarks: true,
            import_dialog_history: true,
            import_dialog_saved_passwords: true,
            import_dialog_search_engine: true,
            import_dialog_extensions: true,
          }]);
        }
        go.next();
      });
      go.actions.append(skip, start);
    },
  });
})();
