/*
 * Holds the script through which a bridged page talks to the browser over HTTP. Outgoing calls
 * from chrome.send, cr.sendWithPromise and cr.remote join one promise chain of POSTs, where a
 * fetch starts once the one before has settled, even by failing. Incoming calls arrive on /events,
 * each naming a global function by its dotted path, and the cr functions pass them on to the
 * pending requests, listeners, replies or receivers kept in maps. Requests, replies and receivers
 * are numbered in the page, and the browser only hands the numbers back. The event source is
 * opened last, when the functions it calls exist.
 */
#include "content/public/test/web_ui_page_bridge_script.h"

namespace content {

// As a page's first request, cr.sendWithPromise('getPrefs', 5) sends the arguments ['getPrefs_0',
// 5]. The handler answers with cr.webUIResponse('getPrefs_0', true, value), which settles the
// promise and forgets the id, so a second answer is ignored. Receivers stay registered as long as
// the document, and an object passed twice gets two numbers. Only an object's own enumerable
// functions make it a receiver: an instance whose methods sit on its class prototype is sent as
// plain JSON. The raw string ends at the first parenthesis followed by js and a quote, so the
// script must not contain that sequence.
const char kPagePlumbingScript[] = R"js((function() {
  'use strict';

  // One post at a time, so the browser sees messages and interface calls
  // in the order the page made them.
  let sending = Promise.resolve();
  function post(path, message) {
    const body = JSON.stringify(message);
    sending = sending.then(() => fetch(path, {method: 'POST', body}))
                  .catch((error) => console.error(path, error));
  }
  window.chrome = window.chrome || {};
  chrome.send = (name, args) => {
    post('/send', {name: String(name), args: args || []});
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

  // Typed interfaces: each call of a remote's method returns a promise of
  // the reply. An argument that is an object with methods is the page's
  // receiver of the browser's calls.
  const replies = new Map();
  let nextReply = 0;
  const receivers = new Map();
  let nextReceiver = 0;
  function encode(value) {
    if (value && typeof value === 'object' && !Array.isArray(value) &&
        Object.values(value).some((member) => typeof member === 'function')) {
      const receiver = nextReceiver++;
      receivers.set(receiver, value);
      return {receiver};
    }
    return value;
  }
  cr.remote = (interfaceName) => new Proxy({}, {
    get: (target, method) => {
      // Not a thenable, and no calls for the engine's own lookups.
      if (typeof method !== 'string' || method === 'then') {
        return undefined;
      }
      return (...args) => new Promise((resolve) => {
        const reply = nextReply++;
        replies.set(reply, resolve);
        post('/interface', {interface: interfaceName, method,
                            args: args.map(encode), reply});
      });
    },
  });
  cr.interfaceReply = (reply, value) => {
    const resolve = replies.get(reply);
    replies.delete(reply);
    if (resolve) {
      resolve(value);
    }
  };
  cr.interfaceCall = (receiver, method, args) => {
    const target = receivers.get(receiver);
    if (target && typeof target[method] === 'function') {
      target[method](...args);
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
