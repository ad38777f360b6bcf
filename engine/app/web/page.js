// The page side of the web platform layer, packed in front of the game's JavaScript.

// WebStorage: IndexedDB through emscripten's IDBFS, read back once, written after saves.
Module.quenStorage = { ready: false, syncing: false, again: false };

Module.quenStorageMount = function (dir) {
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  FS.syncfs(true, function (error) {
    if (error) console.warn('quenmoor: stored data could not be read: ' + error);
    Module.quenStorage.ready = true;
  });
};

// A write asked for while another runs follows it, so the last save always lands.
Module.quenStorageSync = function () {
  const storage = Module.quenStorage;
  if (storage.syncing) {
    storage.again = true;
    return;
  }
  storage.syncing = true;
  FS.syncfs(false, function (error) {
    if (error) console.warn('quenmoor: data could not be stored: ' + error);
    storage.syncing = false;
    if (storage.again) {
      storage.again = false;
      Module.quenStorageSync();
    }
  });
};

// WebInput: browsers start sound suspended until the player does something; emscripten's OpenAL plays
// through one Web Audio context per device.
Module.quenResumeAudio = function () {
  if (typeof AL === 'undefined' || !AL.contexts) return;
  for (const id in AL.contexts) {
    const context = AL.contexts[id];
    if (context && context.audioCtx && context.audioCtx.state !== 'running') context.audioCtx.resume();
  }
};
