// The settings page's Widevine switch, with the notice that a relaunch is
// due while the choice differs from the one the browser started with.
(function() {
  'use strict';

  settingsShell.addSection({
    id: 'widevine',
    title: 'Widevine',
    build(section) {
      const label = document.createElement('label');
      const toggle = document.createElement('input');
      toggle.type = 'checkbox';
      toggle.id = 'widevine-enabled';
      label.append(toggle, ' Play protected media (Widevine)');
      const notice = document.createElement('p');
      notice.id = 'widevine-restart-notice';
      notice.textContent = 'Relaunch the browser to apply this change.';
      notice.hidden = true;
      section.append(label, notice);

      toggle.addEventListener('change', () => {
        chrome.send('setWidevineEnabled', [toggle.checked]);
      });
      cr.addWebUIListener('widevine-enabled-changed', (enabled) => {
        toggle.checked = enabled;
      });
      cr.addWebUIListener('pelva-needs-restart-changed', (needed) => {
        notice.hidden = !needed;
      });
      cr.sendWithPromise('isWidevineEnabled').then((enabled) => {
        toggle.checked = enabled;
      });
      cr.sendWithPromise('getRestartNeeded').then((needed) => {
        notice.hidden = !needed;
      });
    },
  });
})();
