// The theme step: follow the system, light or dark.
(function() {
  'use strict';
  const {text, element} = window.welcomeSteps;

  window.welcomeSteps.add({
    id: 'select-theme',
    order: 3,
    build(container, go) {
      container.append(element('h1', text('pelvaWelcomeSelectThemeLabel')),
                       element('p', text('pelvaWelcomeSelectThemeNote'),
                               {class: 'note'}));
      const list = element('ul');
      const themes = [['pelvaWelcomeSelectThemeSystemLabel', 0],
                      ['pelvaWelcomeSelectThemeLightLabel', 2],
                      ['pelvaWelcomeSelectThemeDarkLabel', 1]];
      for (const [key, type] of themes) {
        const row = element('li');
        const label = element('label');
        const choice = element('input', undefined,
                               {type: 'radio', name: 'theme'});
        choice.addEventListener('change', () => {
          if (window.pelvaTheme && pelvaTheme.setPelvaThemeType) {
            pelvaTheme.setPelvaThemeType(type);
          }
        });
        label.append(choice, text(key));
        row.appendChild(label);
        list.appendChild(row);
      }
      container.appendChild(list);
      const setDefault = element('button',
                                 text('pelvaWelcomeSetDefaultButtonLabel'),
                                 {id: 'welcome-set-default'});
      setDefault.addEventListener('click',
                                  () => chrome.send('setAsDefaultBrowser'));
      const next = element('button', text('pelvaWelcomeNextButtonLabel'));
      next.addEventListener('click', go.next);
      go.actions.append(setDefault, next);
    },
  });
})();
