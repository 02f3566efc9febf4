// The settings page's filter lists: the subscribed lists with how long ago
// each was last updated, switches to turn them on and off, and a field to
// subscribe to another list.
(function() {
  'use strict';

  function subscriptionRow(subscription) {
    const row = document.createElement('li');
    row.className = 'subscription';
    row.dataset.url = subscription.subscription_url;

    const enabled = document.createElement('input');
    enabled.type = 'checkbox';
    enabled.checked = subscription.enabled;
    enabled.setAttribute('aria-label', subscription.title);
    enabled.addEventListener('change', () => {
      chrome.send('pelva_adblock.setSubscriptionEnabled',
                  [subscription.subscription_url, enabled.checked]);
    });
    row.appendChild(enabled);

    const title = document.createElement('span');
    title.className = 'title';
    title.textContent = subscription.title;
    row.appendChild(title);

    const updated = document.createElement('span');
    updated.className = 'last-updated';
    updated.textContent = subscription.last_successful_update_attempt ?
        subscription.last_updated_pretty_text :
        'Not updated yet';
    row.appendChild(updated);

    const update = document.createElement('button');
    update.textContent = 'Update now';
    update.addEventListener('click', () => {
      chrome.send('pelva_adblock.updateSubscription',
                  [subscription.subscription_url]);
    });
    row.appendChild(update);

    const remove = document.createElement('button');
    remove.textContent = 'Unsubscribe';
    remove.addEventListener('click', () => {
      chrome.send('pelva_adblock.deleteSubscription',
                  [subscription.subscription_url]);
    });
    row.appendChild(remove);
    return row;
  }

  settingsShell.addSection({
    id: 'filters',
    title: 'Filter lists',
    build(section) {
      const list = document.createElement('ul');
      list.id = 'filter-subscriptions';
      section.appendChild(list);
      const render = (subscriptions) => {
        list.replaceChildren(...subscriptions.map(subscriptionRow));
      };

      const form = document.createElement('form');
      const address = document.createElement('input');
      address.type = 'url';
      address.id = 'filter-subscription-url';
      address.placeholder = 'Address of the filter list';
      form.appendChild(address);
      const add = document.createElement('button');
      add.textContent = 'Subscribe';
      form.appendChild(add);
      form.addEventListener('submit', (event) => {
        event.preventDefault();
        chrome.send('pelva_adblock.addSubscription', [address.value]);
        address.value = '';
      });
      section.appendChild(form);

      cr.addWebUIListener('pelva_adblock.onGetListSubscriptions', render);
      cr.sendWithPromise('pelva_adblock.getListSubscriptions').then(render);
    },
  });
})();
