// SPDX-License-Identifier: MIT
// The program's folder kept in the browser's IndexedDB, one record per file, so that tabs of the same
// program never overwrite each other's files: a save writes or deletes only the file it changed. The
// records keep the layout of earlier versions of the page (database named after the folder, store
// FILE_DATA, key the file's path, value {timestamp, mode, contents}), so files kept by them are still
// found. Every change is told to the other tabs of the site through a BroadcastChannel.
function openFileStore(folder, onOtherTabChanged) {
  'use strict';
  const STORE = 'FILE_DATA';
  const VERSION = 21;
  let database = null;

  function request(r) {
    return new Promise(resolve => {
      r.onsuccess = () => resolve(r.result);  // a failed request aborts its transaction
    });
  }

  function open() {
    if (database) return database;
    database = new Promise((resolve, reject) => {
      if (!self.indexedDB) throw new Error('this browser has no IndexedDB');
      const r = indexedDB.open(folder, VERSION);
      r.onupgradeneeded = () => {
        const files = r.result.objectStoreNames.contains(STORE) ? r.transaction.objectStore(STORE)
                                                                : r.result.createObjectStore(STORE);
        if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', {unique: false});
      };
      r.onsuccess = () => {
        // Another tab upgrading the database closes this connection; the next call opens it again.
        r.result.onversionchange = () => {
          r.result.close();
          database = null;
        };
        resolve(r.result);
      };
      r.onerror = () => reject(r.error);
      r.onblocked = () => reject(new Error('another tab holds the storage open'));
    });
    database.catch(() => {
      database = null;
    });
    return database;
  }

  // Runs `work(store)` in one transaction; resolves with its result once the transaction is done.
  async function transact(mode, work) {
    const db = await open();
    const t = db.transaction([STORE], mode);
    const done = new Promise((resolve, reject) => {
      t.oncomplete = resolve;
      t.onabort = () => reject(t.error || new Error('the storage refused the change'));
    });
    done.catch(() => {});  // awaited below, unless `work` throws first
    const r = work(t.objectStore(STORE));
    const result = r === undefined ? undefined : request(r);
    await done;
    return result;
  }

  const prefix = folder + '/';
  function nameOf(key) {
    const name = typeof key === 'string' && key.startsWith(prefix) ? key.slice(prefix.length) : '';
    return name !== '' && !name.includes('/') ? name : null;
  }

  const channel = self.BroadcastChannel ? new BroadcastChannel('files ' + folder) : null;
  if (channel) {
    channel.onmessage = e => {
      if (e.data && typeof e.data.name === 'string') onOtherTabChanged(e.data.name);
    };
  }

  return {
    // Every stored file of the folder: a Map from name to {contents, timestamp, mode}.
    async readAll() {
      const files = new Map();
      await transact('readonly', store => {
        store.openCursor().onsuccess = e => {
          const cursor = e.target.result;
          if (!cursor) return;
          const name = nameOf(cursor.key);
          if (name !== null && cursor.value && cursor.value.contents) files.set(name, cursor.value);
          cursor.continue();
        };
      });
      return files;
    },
    // The stored file `name`, or undefined.
    async read(name) {
      const record = await transact('readonly', store => store.get(prefix + name));
      return record && record.contents ? record : undefined;
    },
    async write(name, contents, mode) {
      await transact('readwrite', store => {
        store.put({timestamp: new Date(), mode: mode, contents: contents}, prefix + name);
      });
      if (channel) channel.postMessage({name: name});
    },
    async remove(name) {
      await transact('readwrite', store => {
        store.delete(prefix + name);
      });
      if (channel) channel.postMessage({name: name});
    },
  };
}
