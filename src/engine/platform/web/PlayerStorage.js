// The player's data in the browser: the folder /player lives in the page's memory and is mirrored to the
// browser's IndexedDB. Before the game starts, the stored copy is loaded into it; after every save the game
// asks for the folder to be stored back (tortePersistPlayerData). A save that comes while a copy is under
// way is stored once that copy has finished, so the last save always reaches the browser's storage.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function() {
    const folder = "/player";
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency("player-data");
    FS.syncfs(true, function(error) {
        if (error) {
            err("Player data: the browser's stored copy could not be read (" + error + "); starting afresh");
        }
        removeRunDependency("player-data");
    });
});

Module["torteStorage"] = {copying: false, again: false, stored: 0, failed: 0};
Module["tortePersistPlayerData"] = function() {
    const storage = Module["torteStorage"];
    if (storage.copying) {
        storage.again = true;
        return;
    }
    storage.copying = true;
    FS.syncfs(false, function(error) {
        storage.copying = false;
        if (error) {
            storage.failed++;
            err("Player data: the browser did not store the save (" + error + ")");
        } else {
            storage.stored++;
        }
        if (storage.again) {
            storage.again = false;
            Module["tortePersistPlayerData"]();
        }
    });
};
