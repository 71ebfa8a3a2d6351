// The player's files in the page: game.ini (and a screenshot until it is downloaded) live in /save, a
// folder kept in the browser's IndexedDB. It is read in before the program starts and written out
// after every save and whenever the page is hidden or left, since a tab may close without a word.
// Other tabs of the game are told of each save and read the folder in again, so the next save of
// theirs merges into the file as it now is.
Module["arguments"] = (Module["arguments"] || []).concat(["--config-dir", "/save"]);
Module["preRun"] = [].concat(Module["preRun"] || []);
(function () {
    const folder = "/save";
    const channel = typeof BroadcastChannel == "function" ? new BroadcastChannel("quillane-save") : null;
    // One synchronisation at a time, in the order asked; a second write-out asked while one is waiting
    // is the same write-out.
    let running = false;
    const queue = [];
    function sync(populate, done) {
        if (!populate && queue.some((job) => !job.populate)) return;
        queue.push({ populate, done });
        if (!running) next();
    }
    function next() {
        const job = queue.shift();
        if (!job) return;
        running = true;
        FS.syncfs(job.populate, (error) => {
            running = false;
            if (error) console.warn("quillane: the browser's storage: " + error);
            if (job.done) job.done(error);
            next();
        });
    }
    Module["quillanePersist"] = () => sync(false, (error) => { if (!error && channel) channel.postMessage("saved"); });
    // The file offered as a download, then removed so that it is not kept in the storage.
    Module["quillaneOffer"] = (path) => {
        const data = FS.readFile(path);
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([data], { type: "image/png" }));
        link.download = path.substring(path.lastIndexOf("/") + 1);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        FS.unlink(path);
    };
    Module["preRun"].push(() => {
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        addRunDependency("quillane-storage");
        sync(true, () => removeRunDependency("quillane-storage"));
        if (channel) channel.onmessage = () => sync(true);
        const out = () => sync(false);
        document.addEventListener("visibilitychange", () => { if (document.hidden) out(); });
        window.addEventListener("pagehide", out);
    });
})();
