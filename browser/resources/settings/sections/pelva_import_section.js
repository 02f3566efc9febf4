// Importing bookmarks, history and passwords from another browser.
(function() {
  'use strict';
  const text = (key, fallback) => loadTimeData.data[key] || fallback;

  settingsShell.addSection({
    id: 'import',
    title: 'Import bookmarks and settings',
    build(section) {
      const browsers = document.createElement('select');
      browsers.id = 'import-browsers';
      section.appendChild(browsers);
      const types = {};
      for (const [key, name] of [['import_dialog_bookmarks', 'Bookmarks'],
                                 ['import_dialog_history', 'History'],
                                 ['import_dialog_saved_passwords',
                                  'Passwords']]) {
        const label = document.createElement('label');
        const input = document.createElement('input');
        input.type = 'checkbox';
        input.checked = true;
        types[key] = input;
        label.append(input, name);
        section.appendChild(label);
      }
      const start = document.createElement('button');
      start.id = 'import-start';
      start.textContent = 'Import';
      section.appendChild(start);
      const status = document.createElement('p');
      status.id = 'import-status';
      section.appendChild(status);

      start.addEventListener('click', () => {
        const chosen = {};
        for (const [key, input] of Object.entries(types)) {
          chosen[key] = input.checked;
        }
        status.textContent = 'inProgress';
        chrome.send('importData', [Number(browsers.value), chosen]);
      });
      cr.addWebUIListener('import-data-status-changed', (value) => {
        status.textContent = value;
      });
      cr.sendWithPromise('initializeImportDialog').then((list) => {
        for (const browser of list) {
          const option = document.createElement('option');
          option.value = String(browser.index);
          option.textContent = browser.name;
          browsers.appendChild(option);
        }
        section.dataset.ready = 'true';
      });
    },
  });
})();
