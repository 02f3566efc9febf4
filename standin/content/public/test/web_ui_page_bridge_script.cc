#include "content/public/test/web_ui_page_bridge_script.h"

namespace content {

const char kPagePlumbingScript[] = R"js((function() {
  'use strict';

  // chrome.send: one message at a time, so the browser sees them in the
  // order the page sent them.
  let sending = Promise.resolve();
  window.chrome = window.chrome || {};
  chrome.send = (name, args) => {
    const body = JSON.stringify({name: String(name), args: args || []});
    sending = sending.then(() => fetch('/send', {method: 'POST', body}))
                  .catch((error) => console.error('chrome.send', name, error));
  };

  const cr = window.cr = window.cr || {};
  const requests = new Map();
  let nextRequest = 0;
  cr.sendWithPromise = (name, ...args) => {
    const id = name + '_' + nextRequest++;
    return new Promise((resolve, reject) => {
      requests.set(id, {resolve, reject});
      chrome.send(name, [id, ...args]);
    });
  };
  cr.webUIResponse = (id, isSuccess, response) => {
    const request = requests.get(id);
    if (!request) {
      return;
    }
    requests.delete(id);
    (isSuccess ? request.resolve : request.reject)(response);
  };

  const listeners = new Map();
  let nextListener = 0;
  cr.addWebUIListener = (eventName, callback) => {
    if (!listeners.has(eventName)) {
      listeners.set(eventName, new Map());
    }
    const uid = nextListener++;
    listeners.get(eventName).set(uid, callback);
    return {eventName, uid};
  };
  cr.removeWebUIListener = (listener) =>
      !!listeners.get(listener.eventName)?.delete(listener.uid);
  cr.webUIListenerCallback = (eventName, ...args) => {
    for (const callback of (listeners.get(eventName) || new Map()).values()) {
      callback(...args);
    }
  };

  // The page's strings.js sets `data`.
  window.loadTimeData = {
    data: null,
    valueExists(id) {
      return !!this.data && Object.hasOwn(this.data, id);
    },
    getValue(id) {
      if (!this.valueExists(id)) {
        throw new Error('no load-time value ' + id);
      }
      return this.data[id];
    },
    getString(id) {
      return String(this.getValue(id));
    },
    getBoolean(id) {
      return this.getValue(id) === true;
    },
    getInteger(id) {
      return Number(this.getValue(id));
    },
  };

  // What the browser calls: a global function by its dotted name.
  const events = new EventSource('/events');
  events.onmessage = (event) => {
    const call = JSON.parse(event.data);
    const names = call.function.split('.');
    let target = window;
    for (const name of names.slice(0, -1)) {
      target = target ? target[name] : undefined;
    }
    const method = target ? target[names[names.length - 1]] : undefined;
    if (typeof method !== 'function') {
      console.error('no page function ' + call.function);
      return;
    }
    method.apply(target, call.args);
  };
})();
)js";

}  // namespace content
