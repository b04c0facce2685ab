#!/usr/bin/env node
// The browser build's figures, in headless chromium with software rendering:
//   - the late pond scene's frame in the page (game step plus drawing, from performance.now) at
//     390 x 844 CSS pixels at 3x, median and 95th percentile;
//   - the first frame after a cold load from localhost (a new profile, nothing cached);
//   - the download: every file of the site compressed as a server sends it (gzip), since the
//     service worker fetches them all on the first visit;
//   - the tab's memory: the resident size of the page's renderer process, and the game's heap.
//
//   bench/web_figures.mjs --site build-web/site --late-save build/bench/late_game_save [--runs 5]
// Prints one line a figure and its medians over the runs.

import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

import { Browser, PHONE, delay } from "../tests/web/cdp.mjs";
import { serve } from "../tests/web/site_server.mjs";

function parseArgs(argv) {
  const args = { site: "build-web/site", lateSave: "build/bench/late_game_save", runs: 5, seconds: 10 };
  for (let i = 0; i < argv.length; ++i) {
    const value = () => argv[++i];
    if (argv[i] === "--site") args.site = value();
    else if (argv[i] === "--late-save") args.lateSave = value();
    else if (argv[i] === "--runs") args.runs = Number(value());
    else if (argv[i] === "--seconds") args.seconds = Number(value());
    else throw new Error(`unknown option ${argv[i]}`);
  }
  return args;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

function siteFiles(dir, base = dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    return entry.isDirectory() ? siteFiles(full, base) : [path.relative(base, full)];
  });
}

function downloadSize(site) {
  let raw = 0;
  let compressed = 0;
  for (const file of siteFiles(site)) {
    const body = fs.readFileSync(path.join(site, file));
    raw += body.length;
    // Pictures already compressed go as they are; everything else gzipped at the usual level.
    compressed += file.endsWith(".png") ? body.length : zlib.gzipSync(body, { level: 6 }).length;
  }
  return { raw, compressed };
}

function parentOf(pid) {
  const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
  return Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
}

// The memory of the page's renderer process (the tab), in bytes: resident, and its own (private)
// pages, which leave out the shared libraries every tab maps alike. Renderers hang under the
// browser's zygote, so the browser is looked for among their ancestors.
function rendererMemory(browserPid) {
  let best = { rss: 0, own: 0 };
  for (const pid of fs.readdirSync("/proc").filter((p) => /^\d+$/.test(p))) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("--type=renderer")) continue;
      let up = parentOf(pid);
      while (up > 1 && up !== browserPid) up = parentOf(up);
      if (up !== browserPid) continue;
      const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
      const kb = (name) => Number(new RegExp(`^${name}:\\s+(\\d+)`, "m").exec(rollup)?.[1] ?? 0);
      const memory = { rss: kb("Rss") * 1024, own: (kb("Private_Clean") + kb("Private_Dirty")) * 1024 };
      if (memory.rss > best.rss) best = memory;
    } catch {
      // gone meanwhile
    }
  }
  return best;
}

async function firstFrameMs(server) {
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage(PHONE);
    await page.goto(`${server.url}index.html`);
    return await page.waitFor(
      "performance.getEntriesByName('lakeside-first-frame')[0]?.startTime",
      { timeoutMs: 60000, what: "the first frame" },
    );
  } finally {
    await browser.close();
  }
}

// Puts a natively written save into the page's IndexedDB as the player's save.
async function installSave(page, server, bytes) {
  await page.goto(`${server.url}manifest.webmanifest`);
  await page.evaluate(`new Promise((resolve, reject) => {
    const bytes = Uint8Array.from(atob(${JSON.stringify(bytes.toString("base64"))}), (c) => c.charCodeAt(0));
    const open = indexedDB.open("lakeside");
    open.onupgradeneeded = () => open.result.createObjectStore("saves");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction("saves", "readwrite");
      tx.objectStore("saves").put(bytes, "save");
      tx.oncomplete = () => { open.result.close(); resolve(true); };
      tx.onerror = () => reject(tx.error);
    };
  })`);
}

async function lateFrame(server, saveBytes, seconds) {
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage(PHONE);
    await installSave(page, server, saveBytes);
    await page.goto(`${server.url}index.html?bench=1`);
    await page.waitFor("performance.getEntriesByName('lakeside-first-frame').length > 0", {
      timeoutMs: 60000,
      what: "the first frame of the late game",
    });
    await delay(seconds * 1000);
    const stats = await page.evaluate("window.lakeside.frameStats()");
    const heap = await page.evaluate("(window.Module?.HEAP8?.length ?? 0)");
    const coins = await page.evaluate(`window.lakeside.read("*:BankUI.coinsText")`);
    return { ...stats, ...rendererMemory(browser.pid), heap, coins };
  } finally {
    await browser.close();
  }
}

async function main() {
  const args = parseArgs(process.argv.slice(2));
  const site = path.resolve(args.site);
  const server = await serve({ "/": site });
  const saveDir = fs.mkdtempSync(path.join(os.tmpdir(), "lakeside-late-"));
  try {
    const savePath = path.join(saveDir, "late.db");
    execFileSync(path.resolve(args.lateSave), [savePath], { stdio: "inherit" });
    const saveBytes = fs.readFileSync(savePath);

    const { raw, compressed } = downloadSize(site);
    console.log(`download: ${(compressed / 1e6).toFixed(2)} MB compressed (${(raw / 1e6).toFixed(2)} MB as stored)`);

    const first = [];
    for (let i = 0; i < args.runs; ++i) first.push(await firstFrameMs(server));
    console.log(`first frame after a cold load: ${median(first).toFixed(0)} ms median of ${args.runs} (${first.map((v) => v.toFixed(0)).join(", ")})`);

    const late = [];
    for (let i = 0; i < args.runs; ++i) late.push(await lateFrame(server, saveBytes, args.seconds));
    if (!late[0].coins) throw new Error("the late save did not open in the page");
    console.log(
      `late pond frame at 390 x 844 @3x: ${median(late.map((r) => r.medianMs)).toFixed(2)} ms median, ` +
        `${median(late.map((r) => r.p95Ms)).toFixed(2)} ms at the 95th percentile ` +
        `(${late[0].frames} frames a run, coins ${late[0].coins})`,
    );
    console.log(
      `tab memory (the page's renderer process): ${(median(late.map((r) => r.own)) / 2 ** 20).toFixed(0)} MiB ` +
        `of its own, ${(median(late.map((r) => r.rss)) / 2 ** 20).toFixed(0)} MiB resident with the shared libraries; ` +
        `the game's heap ${(median(late.map((r) => r.heap)) / 2 ** 20).toFixed(0)} MiB`,
    );
  } finally {
    await server.close();
    fs.rmSync(saveDir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`web_figures: ${e.message}`);
  process.exit(1);
});
