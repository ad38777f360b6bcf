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

// WebCanvas: browsers open fullscreen only while the player has just done something. The setting is
// changed by a click or tap a frame before the game sees it, which most browsers still count; where
// one does not, the request waits for the player's next press.
Module.quenFullscreen = { wanted: false, waiting: false };

Module.quenSetFullscreen = function (selector, on) {
  const state = Module.quenFullscreen;
  state.wanted = on;
  if (!on) {
    if (document.fullscreenElement) document.exitFullscreen().catch(function () {});
    return;
  }
  const canvas = document.querySelector(selector);
  if (!canvas || !canvas.requestFullscreen || document.fullscreenElement === canvas) return;
  canvas.requestFullscreen().catch(function () {
    if (state.waiting) return;
    state.waiting = true;
    const retry = function () {
      for (const type of ['pointerup', 'touchend', 'keydown']) window.removeEventListener(type, retry, true);
      state.waiting = false;
      if (state.wanted && document.fullscreenElement !== canvas) canvas.requestFullscreen().catch(function () {});
    };
    for (const type of ['pointerup', 'touchend', 'keydown']) window.addEventListener(type, retry, true);
  });
};
