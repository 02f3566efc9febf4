// Sites where Palisar is up or down, one site per exception.
(function() {
  'use strict';
  const text = (key, fallback) => loadTimeData.data[key] || fallback;
  const kCategory = 'pelvaPalisar';

  settingsShell.addSection({
    id: 'site-exceptions',
    title: text('siteSettingsPalisar', 'Palisar'),
    build(section) {
      const pattern = document.createElement('input');
      pattern.id = 'site-exceptions-pattern';
      pattern.placeholder = text('pelvaPalisarExampleTemplate', 'example.com');
      const add = document.createElement('button');
      add.id = 'site-exceptions-add';
      add.textContent = 'Add';
      const error = document.createElement('p');
      error.id = 'site-exceptions-error';
      const list = document.createElement('ul');
      list.id = 'site-exceptions-list';
      section.append(pattern, add, error, list);

      async function refresh() {
        const exceptions =
            await cr.sendWithPromise('getExceptionList', kCategory);
        list.replaceChildren();
        for (const exception of exceptions) {
          const item = document.createElement('li');
          item.textContent = exception.origin + ' ' + exception.setting;
          const remove = document.createElement('button');
          remove.textContent = 'Remove';
          remove.addEventListener('click', () => chrome.send(
              'resetCategoryPermissionForPattern',
              [exception.origin, exception.embeddingOrigin, kCategory]));
          item.appendChild(remove);
          list.appendChild(item);
        }
        section.dataset.ready = 'true';
      }
      add.addEventListener('click', async () => {
        const answer = await cr.sendWithPromise(
            'isPatternValidForType', pattern.value, kCategory);
        error.textContent = answer.isValid ? '' : answer.reason;
        if (answer.isValid) {
          chrome.send('setCategoryPermissionForPattern',
                      [pattern.value, '', kCategory, 'block']);
        }
      });
      cr.addWebUIListener('contentSettingExceptionChanged', refresh);
      refresh();
    },
  });
})();
