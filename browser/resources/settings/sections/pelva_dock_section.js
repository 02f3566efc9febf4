// The settings page's button that keeps the browser in the Dock: it shows
// whether the browser is there and pins it on a click.
(function() {
  'use strict';

  settingsShell.addSection({
    id: 'dock',
    title: 'Dock',
    build(section) {
      const pin = document.createElement('button');
      pin.id = 'dock-pin';
      pin.textContent = 'Keep in Dock';
      section.appendChild(pin);
      cr.addWebUIListener('shortcut-pin-state-changed', (pinned) => {
        pin.disabled = pinned;
        pin.textContent = pinned ? 'In the Dock' : 'Keep in Dock';
        section.dataset.pinned = String(pinned);
        section.dataset.ready = 'true';
      });
      pin.addEventListener('click', () => chrome.send('pinShortcut'));
      chrome.send('checkShortcutPinState');
    },
  });
})();
