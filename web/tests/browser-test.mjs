// Plays the browser build in headless Chromium and checks what a player would see.
//
//   node browser-test.mjs SITE_DIR NATIVE_BINARY OUT_DIR [TEST...]
//
// SITE_DIR is build-web/site, NATIVE_BINARY the desktop executable whose headless runs the
// browser's must match, OUT_DIR where screenshots and the frame-rate table go. The game's trace
// (--trace -) arrives as console lines. Every test gets a fresh browser profile.
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";

// puppeteer-core is installed beside the toolchain, outside the clone (scripts/web-test.sh).
const require = createRequire(path.join(process.env.DP_WEB_NODE_MODULES || ".", "noop.js"));
const puppeteer = require("puppeteer-core");

const [site, native, outDir, ...only] = process.argv.slice(2);
if (!site || !native || !outDir) {
  console.error("usage: node browser-test.mjs SITE_DIR NATIVE_BINARY OUT_DIR [TEST...]");
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
// Generous: a loaded CI machine runs several software-rendered pages at once.
const LOAD_MS = 180_000;
const PARALLEL = Number(process.env.DP_WEB_PARALLEL || 3);

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, "127.0.0.1", () => { const p = s.address().port; s.close(() => resolve(p)); });
    s.on("error", reject);
  });
}

async function serve(dir) {
  const port = await freePort();
  const server = spawn("python3", ["-m", "http.server", "--bind", "127.0.0.1", String(port), "--directory", dir],
                       { stdio: "ignore" });
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(`http://127.0.0.1:${port}/index.html`)).ok) return { server, base: `http://127.0.0.1:${port}/` };
    } catch { /* not listening yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  server.kill();
  throw new Error("the local web server did not start");
}

// One run of the game in a page: its trace, its errors and how it ended.
class GamePage {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.trace = [];
    this.errors = [];
    page.on("console", (m) => {
      const text = m.text();
      if (text.startsWith("{")) {
        try { this.trace.push(JSON.parse(text)); return; } catch { /* not a trace line */ }
      }
      if (/Aborted|RuntimeError|wasm trap|exception thrown/i.test(text)) this.errors.push(text);
    });
    page.on("pageerror", (e) => this.errors.push(String(e)));
  }

  static async open(browser, base, args, { files = {}, start = true } = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const g = new GamePage(context, page);
    await g.load(base, args, files, start);
    return g;
  }

  async load(base, args, files, start) {
    const url = `${base}index.html?args=${encodeURIComponent(args.join(" "))}`;
    await this.page.goto(url, { waitUntil: "load", timeout: LOAD_MS });
    await this.page.waitForFunction(() => window.Module && Module.dpStatus === "ready", { timeout: LOAD_MS });
    await this.page.evaluate((files) => {
      for (const [p, text] of Object.entries(files)) Module.FS.writeFile(p, text);
    }, files);
    if (start) await this.tapStart();
  }

  async reload(base, args) {
    this.trace = [];
    await this.load(base, args, {}, true);
  }

  async tapStart() {
    await this.page.touchscreen.tap(195, 422);
    await this.page.waitForFunction(() => Module.dpStatus !== "ready", { timeout: 10_000 });
  }

  status() { return this.page.evaluate(() => Module.dpStatus); }

  async waitFor(predicate, what, timeout = LOAD_MS) {
    const until = Date.now() + timeout;
    while (Date.now() < until) {
      const hit = this.trace.find(predicate);
      if (hit) return hit;
      this.check();
      const s = await this.status();
      if (s !== "running") throw new Error(`ended (${s}) before ${what}`);
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error(`no ${what} within ${timeout / 1000} s`);
  }

  async waitExit(timeout = LOAD_MS) {
    await this.page.waitForFunction(() => !["running", "ready", "loading"].includes(Module.dpStatus), { timeout });
    this.check();
    const s = await this.status();
    if (!s.startsWith("exited:")) throw new Error(`the game ended as ${s}`);
    return Number(s.slice("exited:".length));
  }

  check() {
    if (this.errors.length) throw new Error("page error: " + this.errors.join(" | "));
  }

  close() { return this.context.close(); }
}

const ev = (name, arg) => (j) => j.ev === name && (arg === undefined || [j.name, j.clip, j.side, j.text].includes(arg));

// The desktop build's headless run: its trace. It must stop by --exit-on (0) or run out its time (3).
function runNative(args) {
  const run = spawnSync(native, args, { encoding: "utf8", maxBuffer: 64 << 20, timeout: 300_000 });
  if (run.status !== 0 && run.status !== 3) throw new Error(`${native} ${args.join(" ")} ended with ${run.status}: ${run.stderr}`);
  return run.stdout.split("\n").filter((l) => l.startsWith("{")).map((l) => JSON.parse(l));
}

function scratch(name) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `dp-web-${name}-`));
  return dir;
}

// --- the tests ------------------------------------------------------------------------------

const tests = {};

tests["home screen, first tap unlocks audio"] = async (browser, base) => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const g = new GamePage(context, page);
  try {
    await g.load(base, ["--no-ads", "--trace", "-"], {}, false);
    const before = await page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
    if (before === "running") throw new Error("audio ran before any tap");
    await g.tapStart();
    await g.waitFor(ev("dialog_open", "GameHome"), "the home screen");
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === "running",
                               { timeout: 10_000 }).catch(() => { throw new Error("audio did not start after the first tap"); });
    await new Promise((r) => setTimeout(r, 1000));
    await page.screenshot({ path: path.join(outDir, "home-English-page.png") });
    g.check();
  } finally {
    await g.close();
  }
};

tests["a chosen language survives a reload"] = async (browser, base) => {
  const pick = "0 wait dialog_open:GameHome\n+1.0 tap @BtnLanguage\n0 wait dialog_open:SelLanguageView\n" +
               "+0.8 tap @scrollRect/Content/French\n+0.2 tap @selGo\n0 wait dialog_open:GameHome\n";
  const g = await GamePage.open(browser, base, ["--no-ads", "--trace", "-", "--input", "/tmp/pick.txt"],
                                { files: { "/tmp/pick.txt": pick } });
  try {
    await g.waitFor((j) => j.ev === "prefs" && j.key === "Game_SetUpLanguage" && j.value === "French",
                    "the stored language choice");
    await g.page.waitForFunction(() => !Module.dpSaving(), { timeout: 10_000 });
    await g.reload(base, ["--no-ads", "--trace", "-"]);
    const first = await g.waitFor(ev("language"), "the start-up language");
    if (first.name !== "French") throw new Error(`after the reload the game speaks ${first.name}`);
  } finally {
    await g.close();
  }
};

tests["a scripted tic-tac-toe match traces as on the desktop"] = async (browser, base) => {
  // Two people take turns on the grid until one of them has a row.
  const script = "0 wait play_start\n+0.5 tap @Item_1\n+0.6 tap @Item_0\n+0.6 tap @Item_4\n+0.6 tap @Item_3\n" +
                 "+0.6 tap @Item_7\n+0.6 tap @Item_6\n+0.6 tap @Item_2\n+0.6 tap @Item_5\n+0.6 tap @Item_8\n";
  const args = ["--headless", "--game", "ConnectionGame", "--vs", "human", "--seed", "11", "--no-ads",
                "--trace", "-", "--exit-on", "game_event:game_won", "--max-seconds", "60"];
  const dir = scratch("ttt");
  fs.writeFileSync(path.join(dir, "ttt.txt"), script);
  const want = runNative([...args, "--input", path.join(dir, "ttt.txt"), "--prefs", path.join(dir, "prefs.json")]);
  fs.rmSync(dir, { recursive: true, force: true });
  if (!want.some(ev("game_event", "game_won"))) throw new Error("the desktop run of the script did not end the game");
  const g = await GamePage.open(browser, base, [...args, "--input", "/tmp/ttt.txt"], { files: { "/tmp/ttt.txt": script } });
  try {
    const status = await g.waitExit();
    if (status !== 0) throw new Error(`the page's run ended with status ${status}`);
    const got = g.trace;
    for (let i = 0; i < Math.max(want.length, got.length); ++i) {
      const a = JSON.stringify(want[i]), b = JSON.stringify(got[i]);
      if (a !== b) throw new Error(`trace line ${i + 1} differs:\n  desktop ${a}\n  browser ${b}`);
    }
  } finally {
    await g.close();
  }
};

// The page decodes two pictures (base64 PNG) into their pixels; `boxes` (or the whole picture)
// picks what to compare and `limit` how far apart, summed over red, green and blue, differs.
async function differingPixels(page, a, b, boxes, limit) {
  return page.evaluate(async (a, b, boxes, limit) => {
    const load = (data) => new Promise((res, rej) => {
      const img = new Image();
      img.onload = () => res(img);
      img.onerror = rej;
      img.src = "data:image/png;base64," + data;
    });
    const pixels = (img) => {
      const c = document.createElement("canvas");
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, c.width, c.height);
    };
    const [x, y] = await Promise.all([load(a), load(b)]);
    if (x.width !== y.width || x.height !== y.height) return boxes ? boxes.map(() => 1) : 1;
    const p = pixels(x), q = pixels(y);
    const share = (x0, y0, x1, y1) => {
      let differ = 0, all = 0;
      for (let j = y0; j <= y1; ++j)
        for (let i = x0; i <= x1; ++i, ++all) {
          const k = (j * p.width + i) * 4;
          if (Math.abs(p.data[k] - q.data[k]) + Math.abs(p.data[k + 1] - q.data[k + 1]) +
              Math.abs(p.data[k + 2] - q.data[k + 2]) > limit) ++differ;
        }
      return differ / all;
    };
    if (!boxes) return share(0, 0, p.width - 1, p.height - 1);
    return boxes.map(([cx, cy, r]) => share(cx - r, cy - r, cx + r, cy + r));
  }, a, b, boxes, limit);
}

// The share of the whole picture that differs visibly.
const differingShare = (page, a, b) => differingPixels(page, a, b, null, 48);

// For each box (x, y, half-size in picture pixels), the share of its pixels that differ.
const boxChanges = (page, a, b, boxes) => differingPixels(page, a, b, boxes, 60);

tests["two fingers at once move both rackets in ping-pong"] = async (browser, base) => {
  const g = await GamePage.open(browser, base, ["--game", "PingPongGame", "--vs", "human", "--no-ads", "--trace", "-"]);
  try {
    await g.waitFor(ev("play_start"), "play start");
    const cdp = await g.page.createCDPSession();
    // Red's finger on the bottom half, blue's on the top, both held while they cross over.
    const red = [[100, 700], [290, 760]], blue = [[290, 150], [100, 90]];
    const touch = (type, t) => cdp.send("Input.dispatchTouchEvent", {
      type, touchPoints: type === "touchEnd" ? [] : [
        { x: red[0][0] + (red[1][0] - red[0][0]) * t, y: red[0][1] + (red[1][1] - red[0][1]) * t, id: 1 },
        { x: blue[0][0] + (blue[1][0] - blue[0][0]) * t, y: blue[0][1] + (blue[1][1] - blue[0][1]) * t, id: 2 }],
    });
    const settle = () => new Promise((r) => setTimeout(r, 600));
    await touch("touchStart", 0);
    await settle();
    const before = await g.page.screenshot({ encoding: "base64" });
    for (let i = 1; i <= 10; ++i) {
      await touch("touchMove", i / 10);
      await new Promise((r) => setTimeout(r, 50));
    }
    await settle();
    const after = await g.page.screenshot({ encoding: "base64" });
    await g.page.screenshot({ path: path.join(outDir, "pingpong-two-fingers.png") });
    await touch("touchEnd", 1);
    g.check();
    const dpr = 2, r = 18;
    const spots = [red[0], red[1], blue[0], blue[1]].map(([x, y]) => [x * dpr, y * dpr, r]);
    const changed = await boxChanges(g.page, before, after, spots);
    const names = ["red's start", "red's end", "blue's start", "blue's end"];
    const still = changed.map((c, i) => [names[i], c]).filter(([, c]) => c < 0.2);
    if (still.length) throw new Error("no racket moved at " + still.map(([n, c]) => `${n} (${(c * 100).toFixed(0)} %)`).join(", "));
  } finally {
    await g.close();
  }
};

tests["the home screen shapes Japanese, Hindi and Thai as on the desktop"] = async (browser, base) => {
  // Without shaping or with a missing font whole lines would differ. The page draws Japanese
  // bold in the regular face (the download has no bold CJK), which moves a little more.
  const tolerance = { Japanese: 0.04, Hindi: 0.01, Thai: 0.01 };
  for (const lang of ["Japanese", "Hindi", "Thai"]) {
    const args = ["--headless", "--no-ads", "--lang", lang, "--trace", "-", "--max-seconds", "3.05"];
    const dir = scratch("shot");
    const nativeShot = path.join(dir, "home.png");
    const nativeTrace = runNative([...args, "--prefs", path.join(dir, "prefs.json"), "--screenshot", `${nativeShot}@3`]).length;
    const want = fs.readFileSync(nativeShot);
    fs.rmSync(dir, { recursive: true, force: true });
    if (!nativeTrace) throw new Error("the desktop run traced nothing");
    const g = await GamePage.open(browser, base, [...args, "--screenshot", "/tmp/home.png@3"]);
    try {
      await g.waitExit();
      const warned = g.trace.find((j) => j.ev === "log" && /font/i.test(j.msg || ""));
      if (warned) throw new Error(`${lang}: ${warned.msg}`);
      const got = Buffer.from(await g.page.evaluate(() => Array.from(Module.FS.readFile("/tmp/home.png"))));
      fs.writeFileSync(path.join(outDir, `home-${lang}.png`), got);
      const share = await differingShare(g.page, want.toString("base64"), got.toString("base64"));
      console.log(`  ${lang}: ${(share * 100).toFixed(2)} % of the pixels differ from the desktop's`);
      if (share > tolerance[lang]) throw new Error(`${lang}: ${(share * 100).toFixed(2)} % of the home screen differs from the desktop's`);
    } finally {
      await g.close();
    }
  }
};

const frameRates = [];
tests["every minigame plays 30 s under the monkey"] = async (browser, base) => {
  const games = process.env.DP_WEB_GAMES ? process.env.DP_WEB_GAMES.split(",") : listGames();
  const failures = [];
  let next = 0;
  async function worker() {
    while (next < games.length) {
      const game = games[next++];
      let g;
      try {
        g = await GamePage.open(browser, base, ["--game", game, "--monkey", "3", "--no-ads", "--trace", "-",
                                                "--max-seconds", "30", "--frame-stats"]);
        await g.waitFor(ev("play_start"), `${game}'s play start`);
        const status = await g.waitExit(LOAD_MS);
        if (status !== 0 && status !== 3) throw new Error(`status ${status}`);
        const sum = g.trace.find((j) => j.ev === "frame_stats_summary");
        frameRates.push({ game, fps: sum ? sum.fps : 0, median_ms: sum ? sum.median_ms : 0 });
        console.log(`  ${game}: played, status ${status}, ${sum ? sum.fps.toFixed(1) : "?"} fps`);
      } catch (e) {
        failures.push(`${game}: ${e.message}`);
        console.log(`  ${game}: FAILED ${e.message}`);
      } finally {
        if (g) await g.close();
      }
    }
  }
  await Promise.all(Array.from({ length: PARALLEL }, worker));
  frameRates.sort((a, b) => a.game.localeCompare(b.game));
  fs.writeFileSync(path.join(outDir, "frame-rates.txt"),
                   frameRates.map((r) => `${r.game} fps=${r.fps.toFixed(1)} median_ms=${r.median_ms.toFixed(2)}`).join("\n") + "\n");
  if (failures.length) throw new Error(failures.join("\n  "));
};

// The catalog's games that this build has: the desktop executable refuses the others at once.
function listGames() {
  const info = JSON.parse(fs.readFileSync(new URL("../../data/gameInfo_English.json", import.meta.url), "utf8"));
  return info.GameInfoList.map((g) => g.GamePrefabName).filter((name) => {
    const run = spawnSync(native, ["--headless", "--no-ads", "--game", name, "--max-seconds", "0.05"], { stdio: "ignore" });
    return run.status !== 1;
  });
}

// --- run ------------------------------------------------------------------------------------

const { server, base } = await serve(site);
const browser = await puppeteer.launch({
  executablePath: process.env.DP_CHROMIUM || "/usr/bin/chromium",
  headless: true,
  protocolTimeout: LOAD_MS * 2,
  args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
         "--autoplay-policy=user-gesture-required", "--disable-background-timer-throttling",
         "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows", "--mute-audio"],
});
let failed = 0;
try {
  for (const [name, test] of Object.entries(tests)) {
    if (only.length && !only.some((o) => name.includes(o))) continue;
    const started = Date.now();
    try {
      await test(browser, base);
      console.log(`[  PASSED  ] ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      ++failed;
      console.log(`[  FAILED  ] ${name}\n  ${e.message}`);
    }
  }
} finally {
  await browser.close();
  server.kill();
}
if (frameRates.length) console.log("frame rates in headless Chromium:\n" + fs.readFileSync(path.join(outDir, "frame-rates.txt"), "utf8"));
console.log(failed ? `${failed} browser test(s) FAILED` : "all browser tests passed");
process.exit(failed ? 1 : 0);
