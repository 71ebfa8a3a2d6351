// The site in Debian's Chromium, headless, served from 127.0.0.1 only: the page loads without a console
// error, the canvas shows the intro, a key press brings the menu, a short press moves its highlight, and
// Enter starts a level; the frames' pace in play and the processor time over 20 s; a hall-of-fame entry
// survives a reload; Alt+Enter and the page's button ask for full screen without an error. Input and
// sound: the sound waits for the first key and then plays, a key press shorter than a frame moves the
// menu, a pad steers it, the keys do not scroll the page, and on the touch screen a tap and a swipe play.
// Screenshots of the menu and the level are written to OUT_DIR.
//   node tools/web/browser_check.mjs SITE_DIR OUT_DIR   (playwright-core found through NODE_PATH)
import { createServer } from "node:http";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { inflateSync } from "node:zlib";
import { createRequire } from "node:module";

const { chromium } = createRequire(import.meta.url)("playwright-core");
const [site, out] = process.argv.slice(2);
if (!site || !out) {
    console.error("usage: browser_check.mjs SITE_DIR OUT_DIR");
    process.exit(2);
}

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                 ".data": "application/octet-stream", ".png": "image/png" };
const server = createServer((req, res) => {
    let path = normalize(decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname));
    if (path === "/") path = "/index.html";
    try {
        const body = readFileSync(join(site, path));
        res.writeHead(200, { "Content-Type": types[extname(path)] ?? "application/octet-stream" });
        res.end(body);
    } catch {
        res.writeHead(404).end();
    }
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

// The RGB(A) pixels of a PNG as Chromium writes them: 8 bits a channel, not interlaced.
function pixels(png) {
    let pos = 8, width = 0, height = 0, channels = 0;
    const data = [];
    while (pos < png.length) {
        const length = png.readUInt32BE(pos), type = png.toString("ascii", pos + 4, pos + 8);
        const chunk = png.subarray(pos + 8, pos + 8 + length);
        if (type === "IHDR") {
            width = chunk.readUInt32BE(0);
            height = chunk.readUInt32BE(4);
            channels = { 2: 3, 6: 4 }[chunk[9]];
            if (chunk[8] !== 8 || !channels || chunk[12] !== 0) throw new Error("unexpected PNG format");
        } else if (type === "IDAT") {
            data.push(chunk);
        }
        pos += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data)), stride = width * channels;
    const image = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const a = x >= channels ? image[y * stride + x - channels] : 0;
            const b = y > 0 ? image[(y - 1) * stride + x] : 0;
            const c = x >= channels && y > 0 ? image[(y - 1) * stride + x - channels] : 0;
            const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
            const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            image[y * stride + x] = (line[x] + predictor) & 0xff;
        }
    }
    return { width, height, channels, image };
}

// The share of pixels that differ between two screenshots of the same size, 0 .. 1.
function difference(first, second) {
    const a = pixels(first), b = pixels(second);
    if (a.width !== b.width || a.height !== b.height) return 1;
    let differing = 0;
    for (let i = 0; i < a.image.length; i += a.channels)
        for (let k = 0; k < 3; ++k)
            if (a.image[i + k] !== b.image[i + k]) { ++differing; break; }
    return differing / (a.width * a.height);
}

// The share of pixels that are not black.
function lit(png) {
    const { width, height, channels, image } = pixels(png);
    let count = 0;
    for (let i = 0; i < image.length; i += channels) if (image[i] + image[i + 1] + image[i + 2] > 30) ++count;
    return count / (width * height);
}

// The game's frames as the page sees them: the time (ms since the page was asked for) each ran at, and
// for each frame the browser showed, its time and how many game frames ran since the one before. The
// hook is set on the page's Module as the page defines it, before the program starts.
function recordFrames() {
    window.quillaneFrameTimes = [];
    window.quillaneShown = [];
    let counted = 0;
    const shown = () => {
        window.quillaneShown.push([performance.now(), window.quillaneFrameTimes.length - counted]);
        counted = window.quillaneFrameTimes.length;
        requestAnimationFrame(shown);
    };
    requestAnimationFrame(shown);
    let module;
    Object.defineProperty(window, "Module", {
        configurable: true,
        get: () => module,
        set: (value) => {
            module = value;
            module.onFrameRan = () => window.quillaneFrameTimes.push(performance.now());
        },
    });
}

// The processor time (ms) the browser has used so far: the process started on `profile` and all its
// descendants, at the kernel's 100 ticks a second.
function browserCpuMs(profile) {
    const processes = [];
    for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
        try {
            const fields = readFileSync(`/proc/${pid}/stat`, "latin1").replace(/^.*\) /, "").split(" ");
            const root = readFileSync(`/proc/${pid}/cmdline`, "latin1").includes(`--user-data-dir=${profile}`);
            processes.push({ pid, parent: fields[1], root, ticks: Number(fields[11]) + Number(fields[12]) });
        } catch {
            // gone meanwhile
        }
    }
    const ours = new Set(processes.filter((p) => p.root).map((p) => p.pid));
    for (let grew = true; grew;) {
        grew = false;
        for (const p of processes)
            if (!ours.has(p.pid) && ours.has(p.parent)) ours.add(p.pid), (grew = true);
    }
    return processes.filter((p) => ours.has(p.pid)).reduce((sum, p) => sum + p.ticks * 10, 0);
}

// The pace of the frames that ran between two times: how many, how many of a steady 60 a second were
// missed, the fewest in any whole second, the gaps longer than one and a half periods, and how many of
// the browser's own frames showed no new game frame or more than one.
function pace(times, shown, from, to) {
    const among = shown.filter(([t]) => t >= from && t < to);
    const none = among.filter(([, n]) => n === 0).length, several = among.filter(([, n]) => n > 1).length;
    const ran = times.filter((t) => t >= from && t < to);
    const seconds = (to - from) / 1000;
    const each = [];
    for (let s = 0; s < Math.floor(seconds); ++s)
        each.push(ran.filter((t) => t >= from + s * 1000 && t < from + (s + 1) * 1000).length);
    let gaps = 0, longest = 0;
    for (let i = 1; i < ran.length; ++i) {
        const gap = ran[i] - ran[i - 1];
        if (gap > 1.5 * 1000 / 60) ++gaps;
        longest = Math.max(longest, gap);
    }
    return { frames: ran.length, missed: Math.max(0, Math.round(seconds * 60) - ran.length),
             fewest: Math.min(...each), most: Math.max(...each), gaps, longest, shown: among.length, none,
             several };
}

// Input and sound, each check given the page and a way to screenshot the canvas.

// A pad the page can be given: the Gamepad API answers with it once it is plugged in. Chromium has no
// pad to offer a headless run, so the page's own navigator.getGamepads is replaced before the game loads.
function fakePad() {
    const pad = { id: "check pad", index: 0, connected: true, mapping: "standard", timestamp: 1,
                  axes: [0, 0, 0, 0],
                  buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
    let plugged = false;
    navigator.getGamepads = () => [plugged ? pad : null];
    window.checkPad = {
        plug() {
            plugged = true;
            const event = new Event("gamepadconnected");
            event.gamepad = pad;
            window.dispatchEvent(event);
        },
        button(index, down) {
            pad.buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 };
            ++pad.timestamp;
        },
    };
}

// Records on the page, for checkSound, SDL's AudioContext's state once the notice asks for a key.
function watchSound() {
    window.checkSound = { waiting: null };
    const look = setInterval(() => {
        const notice = document.getElementById("notice"), sound = globalThis.Module?.SDL2?.audioContext;
        if (!notice || !sound || notice.hidden || notice.textContent !== "Click or press a key to start") return;
        window.checkSound.waiting = sound.state;
        clearInterval(look);
    }, 20);
}

// A page of its own, on which nothing but the key counts as the player's gesture (playwright's
// screenshots and evaluations do): the notice asks for a key while the sound waits; after the key the
// AudioContext runs and what the game sends it is not silence (the menu's music), measured by an
// analyser on SDL's output node over a second.
async function checkSound(context, url, how) {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForTimeout(3000);
    if (how === "key") {
        await page.keyboard.press("Space", { delay: 80 });
    } else {
        const cdp = await context.newCDPSession(page);
        const at = { x: 400, y: 300, id: 1 };
        await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
        await page.waitForTimeout(80);
        await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        await cdp.detach();
    }
    await page.waitForTimeout(500);
    const { waiting, state, peak } = await page.evaluate(async () => {
        const sdl = globalThis.Module?.SDL2, node = sdl?.audio?.scriptProcessorNode;
        const waiting = window.checkSound.waiting;
        if (!sdl?.audioContext || !node) return { waiting, state: "none", peak: 0 };
        const analyser = sdl.audioContext.createAnalyser();
        node.connect(analyser);
        const data = new Float32Array(analyser.fftSize);
        let peak = 0;
        for (let i = 0; i < 20; ++i) {
            await new Promise((resolve) => setTimeout(resolve, 50));
            analyser.getFloatTimeDomainData(data);
            for (const v of data) peak = Math.max(peak, Math.abs(v));
        }
        node.disconnect(analyser);
        return { waiting, state: sdl.audioContext.state, peak };
    });
    check(waiting === "suspended", `the page asks for a key while the sound is ${waiting ?? "not seen"}`);
    check(state === "running" && peak > 0.01,
          `after the first ${how} the sound is ${state}, its loudest sample ${peak.toFixed(3)}`);
    await page.close();
}

// A key pressed and let go inside one task of the page, as on-screen keyboards do: no frame runs between.
async function tapKey(page, code, key) {
    await page.evaluate(([code, key]) => {
        for (const kind of ["keydown", "keyup"])
            window.dispatchEvent(new KeyboardEvent(kind, { code, key, bubbles: true }));
    }, [code, key]);
}

// The pad's cross (standard mapping: 12 up, 13 down) held for 150 ms.
async function padPress(page, button) {
    await page.evaluate((b) => window.checkPad.button(b, true), button);
    await page.waitForTimeout(150);
    await page.evaluate((b) => window.checkPad.button(b, false), button);
}

// A page taller than the window: neither Space nor an arrow key scrolls it, and Space still types.
async function checkNoScroll(page) {
    await page.evaluate(() => {
        const spacer = document.createElement("div");
        spacer.id = "check-spacer";
        spacer.style.height = "3000px";
        document.body.appendChild(spacer);
        window.checkSpaces = 0;
        window.addEventListener("keypress", (e) => { if (e.key === " ") ++window.checkSpaces; });
    });
    for (const key of ["Space", "ArrowDown", "Space"]) await page.keyboard.press(key, { delay: 30 });
    await page.waitForTimeout(200);
    const { scrolled, spaces } = await page.evaluate(() => {
        document.getElementById("check-spacer").remove();
        return { scrolled: window.scrollY, spaces: window.checkSpaces };
    });
    check(scrolled === 0 && spaces === 2,
          `the keys scroll the page by ${scrolled} px and type ${spaces} of 2 spaces`);
}

// A finger on the canvas through Chromium's touch input, at a share (0 .. 1) of the canvas's box.
// A tap on a page element (a key button), as a finger gives it.
async function tapElement(cdp, page, selector) {
    const box = await (await page.$(selector))?.boundingBox();
    if (!box) return false;
    const at = { x: box.x + box.width / 2, y: box.y + box.height / 2, id: 2 };
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await page.waitForTimeout(500);
    return true;
}

async function touch(cdp, box, type, x, y) {
    await cdp.send("Input.dispatchTouchEvent", {
        type,
        touchPoints: type === "touchEnd" ? [] : [{ x: box.x + x * box.width, y: box.y + y * box.height, id: 1 }],
    });
}

// The share of pixels that differ between two screenshots inside a rectangle of the game's 800 x 600
// screen [left, top, right, bottom], fitted into the canvas as the game fits it.
function regionDifference(first, second, [left, top, right, bottom]) {
    const a = pixels(first), b = pixels(second);
    const scale = Math.min(a.width / 800, a.height / 600);
    const x0 = (a.width - 800 * scale) / 2, y0 = (a.height - 600 * scale) / 2;
    const from = Math.round(y0 + top * scale), to = Math.round(y0 + bottom * scale);
    const fromX = Math.round(x0 + left * scale), toX = Math.round(x0 + right * scale);
    let differing = 0;
    for (let y = from; y < to; ++y)
        for (let x = fromX; x < toX; ++x) {
            const i = (y * a.width + x) * a.channels;
            if ([0, 1, 2].some((k) => a.image[i + k] !== b.image[i + k])) ++differing;
        }
    return differing / ((to - from) * (toX - fromX));
}
// The menu's first two items, where a move of the highlight shows (the stars and sparkles around them
// move by themselves); the field's top border, where the train waits at the start of a level.
const kMenuItems = [320, 205, 480, 285], kTopBorder = [0, 44, 800, 60];

// In a level waiting on its how-to-play panel: a tap goes on, as Space would, and a swipe held to the
// left runs the train along the top border, which stands still while nobody touches the screen.
async function checkTouch(page, shot, changed) {
    const cdp = await page.context().newCDPSession(page);
    const box = await page.locator("#canvas").boundingBox();
    const panel = await shot();
    await touch(cdp, box, "touchStart", 0.5, 0.5);
    await touch(cdp, box, "touchEnd", 0.5, 0.5);
    check((await changed(panel, 0.05, 3000)) !== null,
          "a tap on the touch screen takes the how-to-play panel away");
    const hint = await page.evaluate(() =>
        ["keys", "hint"].every((id) => document.getElementById(id)?.hidden === false));
    check(hint, "the first touch shows the key buttons and the hint");
    // The hint lies over the canvas, where its fading would show in the screenshots that follow.
    await page.evaluate(() => document.getElementById("hint")?.setAttribute("hidden", ""));
    await page.waitForTimeout(2000);
    const still = await shot();
    await page.waitForTimeout(1000);
    const idle = regionDifference(still, await shot(), kTopBorder);
    const before = await shot();
    await touch(cdp, box, "touchStart", 0.6, 0.5);
    for (const x of [0.57, 0.53, 0.5]) await touch(cdp, box, "touchMove", x, 0.5);
    await page.waitForTimeout(1000);
    const steered = regionDifference(before, await shot(), kTopBorder);
    await touch(cdp, box, "touchEnd", 0.5, 0.5);
    check(steered > idle + 0.02,
          `a swipe steers the train: the top border changes by ${(100 * steered).toFixed(1)} %` +
          ` (untouched ${(100 * idle).toFixed(1)} %)`);
    // The pause button: a tap on it pauses the level, whose monsters then stand still; another resumes.
    const button = await (await page.$("#pause"))?.boundingBox();
    if (!button) {
        check(false, "the pause button is there to tap");
        await cdp.detach();
        return;
    }
    const tapButton = () => tapElement(cdp, page, "#pause");
    const field = [56, 44, 744, 556];
    const moving = async () => {
        const first = await shot();
        await page.waitForTimeout(500);
        return regionDifference(first, await shot(), field);
    };
    await tapButton();
    const paused = await moving();
    await tapButton();
    const resumed = await moving();
    // The buttons cover neither panel: the column lies between the top panel's and the bottom panel's
    // rows of the game's screen (44 and 556), as the game fits its screen into the canvas.
    const column = await (await page.$("#keys"))?.boundingBox();
    const scale = Math.min(box.width / 800, box.height / 600);
    const gameY = (y) => (y - box.y - (box.height - 600 * scale) / 2) / scale;
    check(column && gameY(column.y) >= 44 && gameY(column.y + column.height) <= 556,
          `the key buttons stand clear of the panels (game rows ${column && Math.round(gameY(column.y))} to` +
          ` ${column && Math.round(gameY(column.y + column.height))}, panels above 44 and below 556)`);
    check(paused === 0 && resumed > 0,
          `the pause button stops the level (the field changes by ${(100 * paused).toFixed(2)} % in half a` +
          ` second) and starts it again (${(100 * resumed).toFixed(2)} %)`);
    await cdp.detach();
}

const failures = [];
const canvasShot = (page) => page.locator("#canvas").screenshot();
const hold = async (page, key, ms) => {
    await page.keyboard.down(key);
    await page.waitForTimeout(ms);
    await page.keyboard.up(key);
};
function check(ok, what) {
    console.log(`browser: ${ok ? "ok" : "FAILED"}: ${what}`);
    if (!ok) failures.push(what);
}

// Twenty seconds of play after the tutorial's key: the game's frames against a steady 60 a second and
// the browser's processor time; then a screenshot of the level in play. The desktop build's missed frames over the same time (measured by
// the caller, QUILLANE_DESKTOP_MISSED) allow 5 % of the frames more.
async function playPace(page) {
    await page.keyboard.press("ArrowLeft", { delay: 80 });
    await page.waitForTimeout(1000);
    const from = await page.evaluate(() => performance.now()), cpu = browserCpuMs(profile);
    await page.waitForTimeout(20000);
    const to = await page.evaluate(() => performance.now()), used = browserCpuMs(profile) - cpu;
    writeFileSync(join(out, "web-play.png"), await canvasShot(page));
    const p = pace(await page.evaluate(() => window.quillaneFrameTimes),
                   await page.evaluate(() => window.quillaneShown), from, to);
    console.log(`browser: pace: ${p.frames} frames in ${((to - from) / 1000).toFixed(1)} s, ${p.missed} missed, ` +
                `${p.fewest}..${p.most} in a second, ${p.gaps} gaps over 1.5 periods, the longest ` +
                `${p.longest.toFixed(1)} ms; of ${p.shown} frames the browser showed ${p.none} had no new ` +
                `game frame and ${p.several} more than one; processor ${(100 * used / (to - from)).toFixed(0)} % ` +
                `of one core`);
    const desktop = Number(process.env.QUILLANE_DESKTOP_MISSED ?? 0);
    check(p.missed <= desktop + 0.05 * 60 * 20,
          `${p.missed} frames of 1200 missed in play, against ${desktop} on the desktop (5 % more allowed)`);
}

// The page told it is hidden (as the browser tells a tab in the background): the game in play is
// deactivated at once, as a window that loses the focus, and comes back paused, standing still.
async function hiddenPauses(page) {
    const tell = (hidden) => page.evaluate((hidden) => {
        Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
        Object.defineProperty(document, "visibilityState", { configurable: true,
                                                             get: () => (hidden ? "hidden" : "visible") });
        document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    const frames = () => page.evaluate(() => window.quillaneFrameTimes.length);
    await tell(true);
    const hidden = await frames();
    await page.waitForTimeout(500);
    check((await frames()) === hidden, "a hidden page runs no frames");
    await tell(false);
    await page.waitForTimeout(500);
    const first = await canvasShot(page);
    await page.waitForTimeout(700);
    check((await frames()) > hidden && difference(first, await canvasShot(page)) === 0,
          "shown again, the game runs its frames and stands paused");
    await page.keyboard.press("p", { delay: 80 });
    await page.waitForTimeout(300);
}

// Loses the three lives of a game begun with Enter on the main menu, by running into the train's own
// track, and enters `name` in the hall of fame.
async function loseGameAs(page, name) {
    await page.keyboard.press("Enter", { delay: 80 });
    await page.waitForTimeout(4000);
    await page.keyboard.press("ArrowLeft", { delay: 80 });  // closes the tutorial
    await page.waitForTimeout(1000);
    for (let life = 0; life < 3; ++life) {
        // Out onto open ground, round, and back across the track laid first.
        await hold(page, "ArrowDown", 700);
        await hold(page, "ArrowRight", 400);
        await hold(page, "ArrowUp", 300);
        await hold(page, "ArrowLeft", 600);
        await page.waitForTimeout(3500);
    }
    await page.waitForTimeout(2000);
    await page.keyboard.press("Enter", { delay: 80 });  // closes the game-over panel
    await page.waitForTimeout(1500);
    await page.keyboard.type(name, { delay: 60 });
    await page.keyboard.press("Enter", { delay: 80 });
    await page.waitForTimeout(1500);
}

// game.ini as the browser's IndexedDB holds it ("" when it holds none).
function storedIni(page) {
    return page.evaluate(() => new Promise((resolve) => {
        const open = indexedDB.open("/save");
        open.onerror = () => resolve("");
        open.onsuccess = () => {
            try {
                const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/game.ini");
                get.onsuccess = () => resolve(get.result ? new TextDecoder().decode(get.result.contents) : "");
                get.onerror = () => resolve("");
            } catch {
                resolve("");
            }
        };
    }));
}

// Goes from the intro to the menu.
async function toMenu(page) {
    await page.waitForTimeout(2500);
    await page.keyboard.press("Space", { delay: 80 });
    await page.waitForTimeout(800);
}

// A name entered in the hall of fame is in the browser's storage and on the hall of fame after a
// reload; a second tab of the game, open all the while, enters its own and keeps the first.
async function hallOfFameKept(page) {
    // A player with a touch screen alone leaves the level by its buttons: Back asks whether to quit,
    // Yes answers. The touch checks left the buttons shown; hidden again, the screenshots that follow
    // are the game's alone, as the reloaded page shows none until touched.
    const cdp = await page.context().newCDPSession(page);
    const playing = await canvasShot(page);
    const tapped = (await tapElement(cdp, page, "#back")) && (await tapElement(cdp, page, "#yes"));
    await cdp.detach();
    await page.waitForTimeout(1500);
    check(tapped && difference(playing, await canvasShot(page)) > 0.2,
          "the Back and Yes buttons leave the level for the menu");
    await page.evaluate(() => { document.getElementById("keys").hidden = true; });
    const other = await context.newPage();
    await other.goto(url);
    await toMenu(other);
    await page.bringToFront();
    await loseGameAs(page, "Tabby");
    const entered = await canvasShot(page);
    writeFileSync(join(out, "web-hall-of-fame.png"), entered);
    const stored = await storedIni(page);

    check(/^Name1=TABBY\r?$/m.test(stored), "the browser's storage holds the name entered");
    await page.reload();
    await toMenu(page);
    // Down past the pack choice and Password to High Scores.
    for (const key of ["ArrowDown", "ArrowDown", "ArrowDown", "Enter"]) {
        await page.keyboard.press(key, { delay: 80 });
        await page.waitForTimeout(200);
    }
    await page.waitForTimeout(1500);
    const reloaded = await canvasShot(page);
    const differing = difference(entered, reloaded);
    check(differing < 0.002,
          `the hall of fame after a reload is the one entered (${(100 * differing).toFixed(2)} % of pixels differ)`);
    await page.keyboard.press("Escape", { delay: 80 });
    await other.bringToFront();
    await loseGameAs(other, "Ruby");
    const both = await storedIni(other);
    check(/^Name1=RUBY\r?$/m.test(both) && /^Name2=TABBY\r?$/m.test(both),
          "a second tab's entry is saved beside the first one's");
    await other.close();
    await page.bringToFront();
    await page.waitForTimeout(500);
}

// F12 offers the screenshot as a download: a PNG of the game's 800 x 600 picture.
async function screenshotDownloaded(page) {
    const download = page.waitForEvent("download", { timeout: 5000 }).catch(() => null);
    await page.keyboard.press("F12", { delay: 80 });
    const file = await download;
    const path = file && (await file.path());
    const png = path ? pixels(readFileSync(path)) : null;
    check(png?.width === 800 && png?.height === 600,
          `F12 downloads the screenshot as a PNG${file ? ` (${file.suggestedFilename()})` : ""}`);
}

// The page's button and Alt+Enter each ask for full screen; Alt+Enter leaves it again.
async function fullScreenAsked(page) {
    const full = () => page.evaluate(() => document.fullscreenElement?.id ?? "");
    await page.click("#fullscreen");
    await page.waitForTimeout(500);
    check((await full()) === "stage", "the button puts the stage in full screen");
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForTimeout(500);
    await page.keyboard.press("Alt+Enter");
    await page.waitForTimeout(500);
    check((await full()) === "stage", "Alt+Enter puts the stage in full screen");
    await page.keyboard.press("Alt+Enter");
    await page.waitForTimeout(500);
    check((await full()) === "", "Alt+Enter again leaves full screen");
}

const profile = mkdtempSync(join(tmpdir(), "quillane-chromium-"));
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync"];
// Sound waits for a gesture, as in a browser on a desktop; a touch screen to swipe on.
args.push("--autoplay-policy=document-user-activation-required");
if (process.getuid?.() === 0) args.push("--no-sandbox");
// Full screen asked for by the page is reported, granted or refused, on the page.
const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.QUILLANE_CHROMIUM ?? "/usr/bin/chromium", headless: true, args,
    viewport: { width: 800, height: 680 }, acceptDownloads: true, hasTouch: true,
});
await context.addInitScript(fakePad);
await context.addInitScript(watchSound);
const errors = [];
try {
    const page = context.pages()[0] ?? (await context.newPage());
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    page.on("pageerror", (e) => errors.push(String(e)));
    await page.addInitScript(recordFrames);
    const started = Date.now();
    await page.goto(url);
    const canvas = page.locator("#canvas");
    const shot = () => canvas.screenshot();
    // Waits until the canvas differs from `before` by more than `share` of its pixels.
    async function changed(before, share, ms) {
        for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(50)) {
            const now = await shot();
            if (difference(before, now) > share) return now;
        }
        return null;
    }
    // Whether the menu's highlight leaves where it stands in `before` within `ms`, or with `back`,
    // comes back to it.
    async function menuMoves(before, ms, back = false) {
        for (const end = Date.now() + ms; Date.now() < end; await page.waitForTimeout(50))
            if ((regionDifference(before, await shot(), kMenuItems) > 0.05) !== back) return true;
        return false;
    }
    // The page may draw before its load event: the intro is the first canvas that is mostly lit.
    let intro = null;
    for (const end = Date.now() + 15000; !intro && Date.now() < end; await page.waitForTimeout(20)) {
        const now = await shot();
        if (lit(now) > 0.2) intro = now;
    }
    check(intro !== null, `the intro drawn, seen ${Date.now() - started} ms after the page was asked for`);
    await page.waitForTimeout(500);
    await page.keyboard.press("Space", { delay: 80 });
    const menu = intro && (await changed(intro, 0.2, 5000));
    check(menu !== null, "a key press takes the intro to the menu");
    if (menu) writeFileSync(join(out, "web-menu.png"), menu);
    await page.waitForTimeout(500);
    const before = await shot();
    await page.keyboard.press("ArrowDown", { delay: 80 });
    check(await menuMoves(before, 3000), "an 80 ms press of Down moves the menu's highlight");
    await page.keyboard.press("ArrowUp", { delay: 80 });
    await page.waitForTimeout(300);
    const top = await shot();
    await tapKey(page, "ArrowDown", "ArrowDown");
    check(await menuMoves(top, 3000), "a press of Down shorter than a frame moves the highlight");
    await tapKey(page, "ArrowUp", "ArrowUp");
    check(await menuMoves(top, 3000, true), "and one of Up moves it back");
    await page.evaluate(() => window.checkPad.plug());
    await page.waitForTimeout(300);
    await padPress(page, 13);
    check(await menuMoves(top, 3000), "the pad's cross moves the highlight down");
    await padPress(page, 12);
    await page.waitForTimeout(300);
    await page.keyboard.press("Enter", { delay: 80 });
    await page.waitForTimeout(4000);
    const level = await shot();
    check(difference(before, level) > 0.2, "Enter on the first item starts a level");
    writeFileSync(join(out, "web-level.png"), level);
    const firstFrame = await page.evaluate(() => window.quillaneFrameTimes[0]);
    check(firstFrame <= 1500, `the first frame ran ${Math.round(firstFrame)} ms after the page was asked for (at most 1500)`);
    await checkTouch(page, shot, changed);
    await playPace(page);
    await hiddenPauses(page);
    await hallOfFameKept(page);
    await screenshotDownloaded(page);
    await fullScreenAsked(page);
    await checkNoScroll(page);
    await checkSound(context, url, "key");
    await checkSound(context, url, "touch");
    const distinct = [...new Set(errors)];
    check(errors.length === 0, `no console error${errors.length ? `: ${errors.length}, ${distinct.slice(0, 5).join(" | ")}` : ""}`);
} finally {
    await context.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
}
process.exit(failures.length ? 1 : 0);
