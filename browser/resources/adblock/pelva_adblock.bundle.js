// The filter-list page: the catalog's lists with their toggles, the
// user's list subscriptions and the user's own filters. It asks the
// browser with chrome.send("pelva_adblock.*"); the browser answers by
// calling the functions of `window.pelva_adblock`. The page builds its
// content with DOM calls only, so it runs with trusted types on.
(function() {
  'use strict';

  const $ = (id) => document.getElementById(id);

  function text(key) {
    try {
      return loadTimeData.getString(key);
    } catch (e) {
      return key;
    }
  }

  function element(tag, className, content) {
    const made = document.createElement(tag);
    if (className) {
      made.className = className;
    }
    if (content !== undefined) {
      made.textContent = content;
    }
    return made;
  }

  function button(key, onClick) {
    const made = element('button', '', text(key));
    made.dataset.action = key;
    made.addEventListener('click', onClick);
    return made;
  }

  function showRegionalLists(lists) {
    const rows = $('regional-lists');
    rows.replaceChildren();
    for (const list of lists) {
      const row = element('li');
      row.dataset.uuid = list.uuid;
      const label = element('label');
      const toggle = element('input');
      toggle.type = 'checkbox';
      toggle.checked = !!list.enabled;
      toggle.addEventListener('change', () => {
        chrome.send('pelva_adblock.enableFilterList',
                    [list.uuid, toggle.checked]);
      });
      const description = element('span');
      description.append(element('span', 'title', list.title),
                         ' ', element('span', 'desc', list.desc));
      label.append(toggle, description);
      row.appendChild(label);
      rows.appendChild(row);
    }
  }

  function lastUpdated(subscription) {
    const time = subscription.last_successful_update_attempt;
    return time ? new Date(time).toLocaleString() : '';
  }

  function showSubscriptions(subscriptions) {
    const rows = $('subscription-rows');
    rows.replaceChildren();
    for (const subscription of subscriptions) {
      const url = subscription.subscription_url;
      const row = element('tr');
      row.dataset.url = url;
      const toggle = element('input');
      toggle.type = 'checkbox';
      toggle.checked = !!subscription.enabled;
      toggle.addEventListener('change', () => {
        chrome.send('pelva_adblock.setSubscriptionEnabled',
                    [url, toggle.checked]);
      });
      const actions = element('td');
      actions.append(
          button('customListSubscriptionsTriggerUpdate',
                 () => chrome.send('pelva_adblock.refreshSubscription', [url])),
          button('customListSubscriptionsViewListSource',
                 () => chrome.send('pelva_adblock.viewSubscriptionSource',
                                   [url])),
          button('customListSubscriptionsUnsubscribe',
                 () => chrome.send('pelva_adblock.deleteSubscription', [url])));
      const cell = element('td');
      cell.appendChild(toggle);
      row.append(cell, element('td', 'title', subscription.title || url),
                 element('td', 'updated', lastUpdated(subscription)), actions);
      rows.appendChild(row);
    }
  }

  window.pelva_adblock = {
    onGetRegionalLists: showRegionalLists,
    onGetCustomFilters: (filters) => {
      $('custom-filters').value = filters;
    },
    onGetListSubscriptions: showSubscriptions,
  };

  for (const labelled of document.querySelectorAll('[data-i18n]')) {
    labelled.textContent = text(labelled.dataset.i18n);
  }
  $('subscription-url').placeholder =
      text('customListSubscriptionsEnterSubscriptionUrlPlaceholder');

  const form = $('new-subscription');
  $('add-subscription').addEventListener('click', () => {
    form.hidden = false;
    $('subscription-url').focus();
  });
  $('cancel-subscription').addEventListener('click', () => {
    form.reset();
    form.hidden = true;
  });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    chrome.send('pelva_adblock.submitNewSubscription',
                [$('subscription-url').value]);
    form.reset();
    form.hidden = true;
  });
  // Saved when the user leaves the box after a change.
  $('custom-filters').addEventListener('change', () => {
    chrome.send('pelva_adblock.updateCustomFilters',
                [$('custom-filters').value]);
  });

  chrome.send('pelva_adblock.getRegionalLists');
  chrome.send('pelva_adblock.getListSubscriptions');
  chrome.send('pelva_adblock.getCustomFilters');
})();
