// The welcome page's frame: its steps come from the chunk scripts, which
// register themselves with `welcomeSteps.add`; the frame shows one step at
// a time with its back, skip and next buttons. Content is built with DOM
// calls only.
(function() {
  'use strict';

  const text = (key) => {
    const data = window.loadTimeData && loadTimeData.data;
    return (data && data[key]) || key;
  };

  function element(tag, content, attributes) {
    const made = document.createElement(tag);
    if (content !== undefined) {
      made.textContent = content;
    }
    for (const [name, value] of Object.entries(attributes || {})) {
      made.setAttribute(name, value);
    }
    return made;
  }

  const steps = [];
  let current = -1;

  function show(index) {
    const root = document.getElementById('welcome');
    if (index < 0 || index >= steps.length) {
      return;
    }
    current = index;
    const step = steps[index];
    root.replaceChildren();
    root.dataset.step = step.id;
    const body = element('div');
    const actions = element('div', undefined, {class: 'actions'});
    const go = {
      next: () => show(current + 1),
      back: () => show(current - 1),
      actions,
    };
    step.build(body, go);
    if (index > 0 && step.back !== false) {
      const back = element('button', text('pelvaWelcomeBackButtonLabel'),
                           {id: 'welcome-back'});
      back.addEventListener('click', go.back);
      actions.prepend(back);
    }
    root.append(body, actions);
  }

  window.welcomeSteps = {
    text,
    element,
    // `step`: {id, order, build(container, go)}.
    add(step) {
      steps.push(step);
      steps.sort((a, b) => a.order - b.order);
    },
    show,
  };

  window.addEventListener('DOMContentLoaded', () => {
    document.title = text('headerText');
    show(0);
  });
})();
