// The browser's colour theme: the same as the system's, dark or light.
(function() {
  'use strict';
  const text = (key, fallback) => loadTimeData.data[key] || fallback;

  settingsShell.addSection({
    id: 'appearance',
    title: text('appearanceSettingsPelvaTheme', 'Theme'),
    build(section) {
      const label = document.createElement('label');
      label.textContent = text('appearanceSettingsPelvaTheme', 'Theme');
      const theme = document.createElement('select');
      theme.id = 'appearance-theme';
      for (const [value, name] of [[0, 'Same as the system'], [1, 'Dark'],
                                   [2, 'Light']]) {
        const option = document.createElement('option');
        option.value = String(value);
        option.textContent = name;
        theme.appendChild(option);
      }
      label.appendChild(theme);
      section.appendChild(label);

      const show = (type) => {
        theme.value = String(type);
        section.dataset.theme = String(type);
        section.dataset.ready = 'true';
      };
      theme.addEventListener('change', () =>
          chrome.send('setPelvaThemeType', [Number(theme.value)]));
      cr.addWebUIListener('pelva-theme-type-changed', show);
      cr.sendWithPromise('getPelvaThemeType').then(show);
    },
  });
})();
