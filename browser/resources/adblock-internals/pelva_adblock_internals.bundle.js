// The ad-block internals page: the browser's memory figures and each
// engine's compiled regular expressions, one of which can be dropped. It
// asks with cr.sendWithPromise("pelva_adblock_internals.getDebugInfo") and
// builds its content with DOM calls only (trusted types stay on).
(function() {
  'use strict';

  const $ = (id) => document.getElementById(id);

  function cell(content, className) {
    const made = document.createElement('td');
    made.textContent = String(content);
    if (className) {
      made.className = className;
    }
    return made;
  }

  function showMemory(memory) {
    const list = $('memory');
    list.replaceChildren();
    for (const [key, value] of Object.entries(memory)) {
      const term = document.createElement('dt');
      term.textContent = key;
      const detail = document.createElement('dd');
      detail.textContent = String(value);
      list.append(term, detail);
    }
  }

  // One section per engine, its regular expressions in a table.
  const kEngines = [
    ['default_engine', 'Default engine'],
    ['additional_engine', 'Additional engine'],
  ];
  for (const [id, title] of kEngines) {
    const section = document.createElement('section');
    section.id = id;
    const heading = document.createElement('h2');
    heading.textContent = title;
    const count = document.createElement('p');
    count.append('Compiled regular expressions: ',
                 Object.assign(document.createElement('span'),
                               {className: 'count'}));
    const table = document.createElement('table');
    const header = table.createTHead().insertRow();
    for (const name of ['Id', 'Expression', 'Unused (s)', 'Uses', '']) {
      header.appendChild(document.createElement('th')).textContent = name;
    }
    table.appendChild(document.createElement('tbody'));
    section.append(heading, count, table);
    $('engines').appendChild(section);
  }

  function showEngine(id, info) {
    const section = $(id);
    section.querySelector('.count').textContent =
        String(info.compiled_regex_count);
    const rows = section.querySelector('tbody');
    rows.replaceChildren();
    for (const entry of info.regex_data || []) {
      const row = document.createElement('tr');
      const discard = document.createElement('button');
      discard.textContent = 'Discard';
      discard.addEventListener('click', () => {
        chrome.send('pelva_adblock_internals.discardRegex',
                    [String(entry.id)]);
        refresh();
      });
      const actions = document.createElement('td');
      actions.appendChild(discard);
      row.append(cell(entry.id), cell(entry.regex, 'regex'),
                 cell(entry.unused_sec), cell(entry.usage_count), actions);
      rows.appendChild(row);
    }
  }

  function refresh() {
    cr.sendWithPromise('pelva_adblock_internals.getDebugInfo').then(
        (info) => {
          $('error').hidden = true;
          showMemory(info.memory);
          for (const [id] of kEngines) {
            showEngine(id, info[id]);
          }
        },
        (error) => {
          $('error').textContent = String(error);
          $('error').hidden = false;
        });
  }

  $('refresh').addEventListener('click', refresh);
  refresh();
})();
