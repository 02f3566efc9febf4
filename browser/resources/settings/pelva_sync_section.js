// The settings page's sync section: start a sync chain and show its code
// words and QR code, join a chain with its words, list the chain's devices
// and remove one, leave the chain, or delete it on the server.
(function() {
  'use strict';

  function element(tag, properties = {}) {
    return Object.assign(document.createElement(tag), properties);
  }

  function deviceRow(device) {
    const row = element('li', {className: 'sync-device'});
    row.dataset.guid = device.guid;
    row.appendChild(element('span', {
      className: 'name',
      textContent: device.name + (device.isCurrentDevice ? ' (this device)' : ''),
    }));
    if (!device.isCurrentDevice) {
      const remove = element('button', {textContent: 'Remove'});
      remove.addEventListener('click', () => {
        cr.sendWithPromise('SyncDeleteDevice', device.guid);
      });
      row.appendChild(remove);
    }
    return row;
  }

  settingsShell.addSection({
    id: 'sync',
    title: 'Sync',
    build(section) {
      const status = element('p', {id: 'sync-status'});
      const result = element('p', {id: 'sync-result'});
      const words = element('p', {id: 'sync-code-words'});
      const qrCode = element('img', {id: 'sync-qr-code', alt: 'Sync QR code'});
      qrCode.hidden = true;
      const devices = element('ul', {id: 'sync-devices'});
      const showDevices = (list) => {
        devices.replaceChildren(...list.map(deviceRow));
      };
      const showError = (error) => {
        result.textContent = typeof error === 'string' ? error : '';
      };

      // A new chain: this device joins it, and the page shows its code for
      // the other devices.
      const start = element('button', {
        id: 'sync-start',
        textContent: 'Start a new sync chain',
      });
      start.addEventListener('click', async () => {
        result.textContent = '';
        try {
          const code = await cr.sendWithPromise('SyncSetupGetSyncCode');
          words.textContent = code;
          const image = await cr.sendWithPromise('SyncGetQRCode', code);
          qrCode.hidden = !image;
          if (image) {
            qrCode.src = image;
          }
          await cr.sendWithPromise('SyncSetupSetSyncCode', code);
          result.textContent = 'This device is in the sync chain.';
        } catch (error) {
          showError(error);
        }
      });

      const codeField = element('textarea', {
        id: 'sync-code-input',
        placeholder: 'Code words of the sync chain',
      });
      const join = element('button', {
        id: 'sync-join',
        textContent: 'Join the sync chain',
      });
      join.addEventListener('click', async () => {
        result.textContent = '';
        try {
          await cr.sendWithPromise('SyncSetupSetSyncCode', codeField.value);
          result.textContent = 'This device is in the sync chain.';
        } catch (error) {
          showError(error);
        }
      });

      const leave = element('button', {
        id: 'sync-reset',
        textContent: 'Leave the sync chain',
      });
      leave.addEventListener('click', async () => {
        await cr.sendWithPromise('SyncSetupReset');
        words.textContent = '';
        qrCode.hidden = true;
        result.textContent = 'This device left the sync chain.';
      });

      const deleteAccount = element('button', {
        id: 'sync-delete-account',
        textContent: 'Delete the sync chain for all devices',
      });
      deleteAccount.addEventListener('click', async () => {
        try {
          await cr.sendWithPromise('SyncPermanentlyDeleteAccount');
          result.textContent = 'The sync chain was deleted.';
        } catch (error) {
          showError(error);
        }
      });

      section.append(status, start, words, qrCode, codeField, join, devices,
                     leave, deleteAccount, result);

      cr.addWebUIListener('device-info-changed', showDevices);
      cr.addWebUIListener('sync-status-changed', (syncStatus) => {
        status.textContent = syncStatus.statusText || '';
      });
      cr.sendWithPromise('SyncSetupGetSyncStatus').then((syncStatus) => {
        status.textContent = syncStatus.statusText || '';
      });
      cr.sendWithPromise('SyncGetDeviceList').then(showDevices);
    },
  });
})();
