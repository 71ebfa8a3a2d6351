// The site in Debian's Chromium, headless, served from 127.0.0.1 only: the page loads without a console
// error, the canvas shows the intro, a key press brings the menu, a short press moves its highlight, and
// Enter starts a level. Screenshots of the menu and the level are written to OUT_DIR.
//   node tools/web/browser_check.mjs SITE_DIR OUT_DIR   (playwright-core found through NODE_PATH)
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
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

const failures = [];
function check(ok, what) {
    console.log(`browser: ${ok ? "ok" : "FAILED"}: ${what}`);
    if (!ok) failures.push(what);
}

const profile = mkdtempSync(join(tmpdir(), "quillane-chromium-"));
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync"];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.QUILLANE_CHROMIUM ?? "/usr/bin/chromium", headless: true, args,
    viewport: { width: 800, height: 640 },
});
const errors = [];
try {
    const page = context.pages()[0] ?? (await context.newPage());
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    page.on("pageerror", (e) => errors.push(String(e)));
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
    const moved = await changed(before, 0.001, 3000);
    check(moved !== null, "an 80 ms press of Down moves the menu's highlight");
    await page.keyboard.press("ArrowUp", { delay: 80 });
    await page.waitForTimeout(300);
    await page.keyboard.press("Enter", { delay: 80 });
    await page.waitForTimeout(4000);
    const level = await shot();
    check(difference(before, level) > 0.2, "Enter on the first item starts a level");
    writeFileSync(join(out, "web-level.png"), level);
    const distinct = [...new Set(errors)];
    check(errors.length === 0, `no console error${errors.length ? `: ${errors.length}, ${distinct.slice(0, 5).join(" | ")}` : ""}`);
} finally {
    await context.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
}
process.exit(failures.length ? 1 : 0);
