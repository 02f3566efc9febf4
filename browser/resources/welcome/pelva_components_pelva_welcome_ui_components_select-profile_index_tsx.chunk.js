// The step for the browser's profiles, and the link to the full import
// settings.
(function() {
  'use strict';
  const {text, element} = window.welcomeSteps;

  window.welcomeSteps.add({
    id: 'select-profile',
    order: 2,
    build(container, go) {
      container.append(element('h1', text('pelvaWelcomeSelectProfileLabel')),
                       element('p', text('pelvaWelcomeSelectProfileDesc'),
                               {class: 'note'}));
      const more = element('button',
                           text('pelvaWelcomeImportProfilesButtonLabel'),
                           {id: 'welcome-import-now'});
      more.addEventListener('click', () => chrome.send('importNowRequested'));
      container.appendChild(more);
      const next = element('button', text('pelvaWelcomeNextButtonLabel'),
                           {id: 'welcome-next'});
      next.addEventListener('click', go.next);
      go.actions.appendChild(next);
    },
  });
})();
