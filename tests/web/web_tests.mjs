#!/usr/bin/env node
// The game in a phone's browser, tested from outside in headless chromium:
//   scenario:NAME  a runner script of tests/scenarios played by the page's own runner
//   touch-play     real touch events (through the devtools protocol) buy pond 1's stand,
//                  collect its coins and switch to the restaurant
//   reload         a reload keeps what was played
//   kill-N         the browser killed at a random moment of play leaves a save that opens,
//                  with nothing lost but the last second
//   picture:NAME   the page's picture matches the desktop's offscreen screenshot
//
//   tests/web/web_tests.mjs --site build-web/site --game build/lakeside [--kills 5]
//                           [--jobs 4] [--only REGEX] [--out DIR] [--scenarios a,b | --all-scenarios]
// Prints a line a test and "N passed, N failed" last; exits 1 when one failed.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { Browser, DESKTOP_PORTRAIT, PHONE, delay } from "./cdp.mjs";
import { serve } from "./site_server.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, "../..");

function parseArgs(argv) {
  const args = {
    site: "build-web/site",
    game: "build/lakeside",
    kills: 5,
    jobs: Math.max(1, Math.min(4, os.cpus().length - 1)),
    only: null,
    out: null,
    scenarios: ["ponds_first_minutes", "tutorial_first_play"],
  };
  for (let i = 0; i < argv.length; ++i) {
    const flag = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${flag} needs a value`);
      return argv[++i];
    };
    if (flag === "--site") args.site = value();
    else if (flag === "--game") args.game = value();
    else if (flag === "--kills") args.kills = Number(value());
    else if (flag === "--jobs") args.jobs = Number(value());
    else if (flag === "--only") args.only = new RegExp(value());
    else if (flag === "--out") args.out = value();
    else if (flag === "--scenarios") args.scenarios = value().split(",");
    else if (flag === "--all-scenarios")
      args.scenarios = fs
        .readdirSync(path.join(repo, "tests/scenarios"))
        .filter((f) => f.endsWith(".txt"))
        .map((f) => f.replace(/\.txt$/, ""))
        .sort();
    else throw new Error(`unknown option ${flag}`);
  }
  if (!Number.isInteger(args.kills) || args.kills < 0) throw new Error("--kills takes a whole number");
  if (!Number.isInteger(args.jobs) || args.jobs < 1) throw new Error("--jobs takes a positive number");
  return args;
}

// --- what a test does in the page ---------------------------------------------------------

async function waitExit(page) {
  for (let i = 0; i < 2400; ++i) {
    const line = page.console.find((l) => /^lakeside exit \d+$/.test(l.text));
    if (line) return Number(line.text.split(" ")[2]);
    await delay(100);
  }
  throw new Error("the script never ended");
}

async function runScript(page, server, scriptUrl, params = {}) {
  const query = new URLSearchParams({ script: scriptUrl, seed: "1", ...params });
  await page.goto(`${server.url}index.html?${query}`);
  const code = await waitExit(page);
  return { code, lines: page.console };
}

function consoleText(lines, last = 40) {
  return lines.slice(-last).map((l) => `    [${l.type}] ${l.text}`).join("\n");
}

// The live game on the player's save, first frame drawn.
async function openGame(page, server) {
  await page.goto(`${server.url}index.html`);
  await page.waitFor(
    "performance.getEntriesByName('lakeside-first-frame').length > 0 && !!window.lakeside",
    { timeoutMs: 60000, what: "the game's first frame" },
  );
}

const locate = (page, target) => page.evaluate(`window.lakeside.locate(${JSON.stringify(target)})`);
const read = (page, target) => page.evaluate(`window.lakeside.read(${JSON.stringify(target)})`);

async function tapTarget(page, target, { timeoutMs = 15000 } = {}) {
  const point = await page.waitFor(`window.lakeside.locate(${JSON.stringify(target)})`, {
    timeoutMs,
    what: `${target} on screen and not covered`,
  });
  await page.tap(point.x, point.y);
  return point;
}

async function expectRead(page, target, expected, { timeoutMs = 5000 } = {}) {
  const end = Date.now() + timeoutMs;
  let actual;
  do {
    actual = await read(page, target);
    if (actual === expected) return;
    await delay(50);
  } while (Date.now() < end);
  throw new Error(`${target}: expected "${expected}", read "${actual}"`);
}

function writeScript(dir, name, lines) {
  fs.writeFileSync(path.join(dir, name), lines.join("\n") + "\n");
  return `extra/${name}`;
}

// --- the tests ----------------------------------------------------------------------------

function scenarioTest(name) {
  return {
    name: `scenario:${name}`,
    async run({ browser, server }) {
      const page = await browser.newPage(PHONE);
      const { code, lines } = await runScript(page, server, `scenarios/${name}.txt`);
      if (code !== 0)
        throw new Error(`exit ${code}, expected 0\n${consoleText(lines.filter((l) => l.type !== "log" || !l.text.startsWith("[info]")))}`);
    },
  };
}

const touchPlay = {
  name: "touch-play",
  async run({ browser, server }) {
    const page = await browser.newPage(PHONE);
    await openGame(page, server);
    await expectRead(page, "*:BankUI.coinsText", "13");
    await tapTarget(page, "FishingAreaI_1");
    await tapTarget(page, "#Inventory_1:InventoryStart.startPurchase");
    await expectRead(page, "*:BankUI.coinsText", "10");
    await expectRead(page, "#Inventory_1:InventoryController.levelText", "Level 1");
    // The first cycle takes three seconds and waits for the collect button.
    await tapTarget(page, "#Inventory_1:TimerAction.coinButton", { timeoutMs: 10000 });
    await expectRead(page, "*:BankUI.coinsText", "11");
    // A second finger on the upgrade button, laid with a first one on the grass, buys nothing.
    const upgrade = await locate(page, "#Inventory_1:InventoryController.updatePurchase");
    const grass = { x: page.device.width / 2, y: page.device.height * 0.83 };
    await page.send("Input.dispatchTouchEvent", {
      type: "touchStart",
      touchPoints: [{ ...grass, id: 0 }, { x: upgrade.x, y: upgrade.y, id: 1 }],
    });
    await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await delay(200);
    await expectRead(page, "*:BankUI.coinsText", "11");
    await tapTarget(page, "RestaurantButton");
    await page.waitFor(`!!window.lakeside.locate("Slot_7")`, {
      timeoutMs: 10000,
      what: "the restaurant scene's merge board",
    });
  },
};

const reload = {
  name: "reload",
  async run({ browser, server }) {
    const page = await browser.newPage(PHONE);
    await openGame(page, server);
    await tapTarget(page, "FishingAreaI_1");
    await tapTarget(page, "#Inventory_1:InventoryStart.startPurchase");
    await tapTarget(page, "#Inventory_1:TimerAction.coinButton", { timeoutMs: 10000 });
    await expectRead(page, "*:BankUI.coinsText", "11");
    // The save is written within about a second of play.
    await delay(1500);
    await page.reload();
    await page.waitFor(
      "performance.getEntriesByName('lakeside-first-frame').length > 0 && !!window.lakeside",
      { timeoutMs: 60000, what: "the first frame after the reload" },
    );
    await expectRead(page, "*:BankUI.coinsText", "11");
    await expectRead(page, "#Inventory_1:InventoryController.levelText", "Level 1");
  },
};

// A level of pond 1's stand bought at every tap, the browser killed at a random moment.
function killTest(index, extraDir) {
  return {
    name: `kill-${index + 1}`,
    ownBrowser: true,
    async run({ server }) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), "lakeside-kill-"));
      try {
        let browser = await Browser.launch({ profile });
        let page = await browser.newPage(PHONE);
        const setup = writeScript(extraDir, "kill_setup.txt", [
          "set TutorialStep int 100",
          "set COIN text 1000000000000000",
          "start",
          "wait 0.2",
          "tap FishingAreaI_1",
          "tap #Inventory_1:InventoryStart.startPurchase",
          "wait 0.2",
          "quit",
        ]);
        const { code, lines } = await runScript(page, server, setup, { save: "save" });
        if (code !== 0) throw new Error(`the setup script exited ${code}\n${consoleText(lines)}`);
        await page.evaluate("window.lakeside.saveNow()");
        await openGame(page, server);
        const levelOf = async () => {
          const text = await read(page, "#Inventory_1:InventoryController.levelText");
          const match = /(\d+)/.exec(text ?? "");
          return match ? Number(match[1]) : null;
        };
        const samples = [];
        const killAt = Date.now() + 1500 + Math.random() * 4500;
        const button = await page.waitFor(
          `window.lakeside.locate("#Inventory_1:InventoryController.updatePurchase")`,
          { what: "the upgrade button" },
        );
        while (Date.now() < killAt) {
          await page.tap(button.x, button.y, 30);
          const level = await levelOf();
          if (level !== null) samples.push({ at: Date.now(), level });
          await delay(40);
        }
        const killedAt = Date.now();
        await browser.kill();
        if (samples.length < 5) throw new Error(`only ${samples.length} upgrades were seen before the kill`);

        browser = await Browser.launch({ profile });
        try {
          page = await browser.newPage(PHONE);
          await openGame(page, server);
          const after = await levelOf();
          const kept = samples.filter((s) => s.at <= killedAt - 1000).map((s) => s.level);
          const floor = kept.length ? Math.max(...kept) : samples[0].level;
          const top = samples[samples.length - 1].level;
          if (after === null) throw new Error("the stand's level is not shown after the kill");
          if (after < floor)
            throw new Error(`level ${after} after the kill, but ${floor} was reached a second before it`);
          if (after > top) throw new Error(`level ${after} after the kill, more than the ${top} played`);
          return `level ${after} kept of ${top} (at least ${floor})`;
        } finally {
          await browser.close();
        }
      } finally {
        fs.rmSync(profile, { recursive: true, force: true });
      }
    },
  };
}

function decodeDataUrl(url) {
  const match = /^data:image\/png;base64,(.*)$/.exec(url ?? "");
  if (!match) throw new Error("the page gave no PNG");
  return Buffer.from(match[1], "base64");
}

// The page at the desktop's own 540 x 960 at 1x against the desktop's offscreen screenshot.
function pictureTest(name, startLine, args) {
  return {
    name: `picture:${name}`,
    async run({ browser, server, extraDir, outDir }) {
      const script = [startLine, "frames 90", `screenshot ${name}.png`];
      const desktopScript = path.join(extraDir, `${name}_desktop.txt`);
      const desktopShot = path.join(outDir, `${name}_desktop.png`);
      fs.writeFileSync(
        desktopScript,
        [startLine, "frames 90", `screenshot ${desktopShot}`].join("\n") + "\n",
      );
      execFileSync(
        path.resolve(args.game),
        ["--headless", "--seed", "1", "--save", ":memory:", "--log-level", "error", "--script", desktopScript],
        { env: { ...process.env, SDL_VIDEODRIVER: "offscreen" }, stdio: ["ignore", "ignore", "inherit"] },
      );
      const page = await browser.newPage(DESKTOP_PORTRAIT);
      const url = writeScript(extraDir, `${name}_page.txt`, script);
      const { code, lines } = await runScript(page, server, url, { width: "540", height: "960" });
      if (code !== 0) throw new Error(`exit ${code}\n${consoleText(lines)}`);
      const pageShot = path.join(outDir, `${name}_page.png`);
      fs.writeFileSync(
        pageShot,
        decodeDataUrl(await page.evaluate(`window.lakeside.screenshots[${JSON.stringify(`${name}.png`)}]`)),
      );
      // Text is antialiased by the browser's rasteriser, not the desktop's: a difference of more
      // than a quarter of the range on at most 2 % of the pixels is allowed, nothing more.
      const diff = path.join(outDir, `${name}_diff.png`);
      let report;
      try {
        report = execFileSync(
          "python3",
          [path.join(repo, "scripts/image_diff.py"), desktopShot, pageShot, "--tolerance", "64",
            "--max-share", "2", "--diff", diff],
          { encoding: "utf8" },
        ).trim();
      } catch (e) {
        throw new Error(`${(e.stdout ?? "").trim() || e.message} (see ${diff})`);
      }
      return report.replace(/^[^:]*: /, "");
    },
  };
}

// --- running them -------------------------------------------------------------------------

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const site = path.resolve(args.site);
  if (!fs.existsSync(path.join(site, "index.html"))) throw new Error(`no site at ${site} (make web)`);
  const extraDir = fs.mkdtempSync(path.join(os.tmpdir(), "lakeside-web-"));
  const outDir = args.out ? path.resolve(args.out) : extraDir;
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve({
    "/": site,
    "/scenarios/": path.join(repo, "tests/scenarios"),
    "/extra/": extraDir,
  });

  const tests = [
    ...args.scenarios.map(scenarioTest),
    touchPlay,
    reload,
    pictureTest("new_game", "start", args),
    pictureTest("restaurant", "start Restaurant", args),
    ...Array.from({ length: args.kills }, (_, i) => killTest(i, extraDir)),
  ].filter((t) => !args.only || args.only.test(t.name));

  let passed = 0;
  let failed = 0;
  const queue = [...tests];
  const worker = async () => {
    for (let test; (test = queue.shift()); ) {
      const started = Date.now();
      // Every test has a browser and a profile of its own: no state leaks between them.
      const browser = test.ownBrowser ? null : await Browser.launch();
      try {
        const note = await test.run({ browser, server, extraDir, outDir, args });
        ++passed;
        console.log(`PASS ${test.name} (${((Date.now() - started) / 1000).toFixed(1)} s)${note ? `: ${note}` : ""}`);
      } catch (e) {
        ++failed;
        console.log(`FAIL ${test.name} (${((Date.now() - started) / 1000).toFixed(1)} s): ${e.message}`);
      } finally {
        await browser?.close();
      }
    }
  };
  await Promise.all(Array.from({ length: args.jobs }, worker));
  await server.close();
  if (!args.out) fs.rmSync(extraDir, { recursive: true, force: true });
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(`web_tests: ${e.message}`);
  process.exit(2);
});
