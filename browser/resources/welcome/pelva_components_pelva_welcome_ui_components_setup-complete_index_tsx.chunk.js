// The last step: usage reports and a way into the privacy settings.
(function() {
  'use strict';
  const {text, element} = window.welcomeSteps;

  window.welcomeSteps.add({
    id: 'setup-complete',
    order: 4,
    build(container, go) {
      container.append(element('h1', text('pelvaWelcomeSetupCompleteLabel')),
                       element('h2', text('pelvaWelcomeHelpImprovePelvaTitle')));
      const label = element('label');
      const reports = element('input', undefined,
                              {type: 'checkbox', id: 'welcome-reports'});
      reports.addEventListener('change', () => {
        chrome.send('setMetricsReportingEnabled', [reports.checked]);
      });
      label.append(reports, text('pelvaWelcomeSendReportsLabel'));
      container.append(label,
                       element('p', text('pelvaWelcomeChangeSettingsNote'),
                               {class: 'note'}),
                       element('p', text('pelvaWelcomePrivacyPolicyNote'),
                               {class: 'note'}));
      const settings = element('button', text('pelvaWelcomeChangeSettingsNote'),
                               {id: 'welcome-settings'});
      settings.addEventListener('click', () => chrome.send('openSettingsPage'));
      const finish = element('button', text('pelvaWelcomeFinishButtonLabel'),
                             {id: 'welcome-finish'});
      finish.addEventListener('click', () => window.close());
      go.actions.append(settings, finish);
    },
  });
})();
