// A small devtools-protocol client over chromium's debugging pipe: no npm package, so the
// browser tests run with any Node.js from 18 on and the browser found on the machine.
//
// Chromium reads commands on its fd 3 and writes answers and events on its fd 4, each message
// JSON ended by a NUL byte. One Browser is one chromium process with its own profile folder.

import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not on PATH; try the next name
    }
  }
  throw new Error("no chromium on PATH (set CHROMIUM to its path)");
}

// A phone held upright: 390 x 844 CSS pixels at 3x, touch, a phone's user agent.
export const PHONE = {
  width: 390,
  height: 844,
  deviceScaleFactor: 3,
  mobile: true,
  userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/120.0.0.0 Mobile Safari/537.36",
};

// The desktop window's own size, for pixel comparisons with its screenshots.
export const DESKTOP_PORTRAIT = { width: 540, height: 960, deviceScaleFactor: 1, mobile: false };

export class Browser {
  static async launch({ profile } = {}) {
    const userDataDir = profile ?? fs.mkdtempSync(path.join(os.tmpdir(), "lakeside-chromium-"));
    const args = [
      "--headless=new",
      "--remote-debugging-pipe",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--disable-extensions",
      "--mute-audio",
      "--autoplay-policy=no-user-gesture-required",
      `--user-data-dir=${userDataDir}`,
      "about:blank",
    ];
    // Chromium refuses to start as root with its sandbox on; only then is it turned off.
    if (process.getuid?.() === 0) args.unshift("--no-sandbox");
    const child = spawn(findChromium(), args, {
      stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"],
    });
    const browser = new Browser(child, userDataDir, profile === undefined);
    await browser.#ready();
    return browser;
  }

  #child;
  #nextId = 1;
  #pending = new Map();
  #listeners = new Set();
  #buffer = "";
  #exited = false;
  #stderrTail = [];

  constructor(child, userDataDir, ownsProfile) {
    this.#child = child;
    this.userDataDir = userDataDir;
    this.ownsProfile = ownsProfile;
    child.stdio[4].setEncoding("utf8");
    child.stdio[4].on("data", (chunk) => this.#receive(chunk));
    child.stdio[2].setEncoding("utf8");
    child.stdio[2].on("data", (text) => {
      this.#stderrTail.push(text);
      if (this.#stderrTail.length > 20) this.#stderrTail.shift();
    });
    child.stdio[3].on("error", () => {});
    child.on("exit", () => {
      this.#exited = true;
      for (const { reject } of this.#pending.values())
        reject(new Error(`chromium exited: ${this.#stderrTail.join("").slice(-800)}`));
      this.#pending.clear();
    });
  }

  get pid() {
    return this.#child.pid;
  }

  async #ready() {
    await this.send("Target.setDiscoverTargets", { discover: true });
  }

  #receive(chunk) {
    this.#buffer += chunk;
    let end;
    while ((end = this.#buffer.indexOf("\0")) >= 0) {
      const message = JSON.parse(this.#buffer.slice(0, end));
      this.#buffer = this.#buffer.slice(end + 1);
      if (message.id !== undefined) {
        const waiter = this.#pending.get(message.id);
        this.#pending.delete(message.id);
        if (!waiter) continue;
        if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
        else waiter.resolve(message.result);
      } else {
        for (const listener of this.#listeners) listener(message);
      }
    }
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.#exited) return Promise.reject(new Error("chromium has exited"));
    const id = this.#nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.#pending.set(id, { resolve, reject, method });
      this.#child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  onEvent(listener) {
    this.#listeners.add(listener);
    return () => this.#listeners.delete(listener);
  }

  async newPage(device = PHONE) {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    await page.setUp(device);
    return page;
  }

  // A kill as the system gives it: no chance to write anything.
  kill() {
    if (!this.#exited) this.#child.kill("SIGKILL");
    return this.exited();
  }

  exited() {
    if (this.#exited) return Promise.resolve();
    return new Promise((resolve) => this.#child.once("exit", resolve));
  }

  async close() {
    if (!this.#exited) {
      try {
        await Promise.race([this.send("Browser.close"), delay(3000)]);
      } catch {
        // already going
      }
      await Promise.race([this.exited(), delay(3000)]);
      if (!this.#exited) await this.kill();
    }
    if (this.ownsProfile) fs.rmSync(this.userDataDir, { recursive: true, force: true });
  }
}

export class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];  // {type, text}
    this.errors = [];
    this.consoleWaiters = [];
    browser.onEvent((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === "Runtime.consoleAPICalled") {
        const text = message.params.args
          .map((a) => (a.value !== undefined ? String(a.value) : a.description ?? ""))
          .join(" ");
        const line = { type: message.params.type, text };
        this.console.push(line);
        for (const waiter of [...this.consoleWaiters]) waiter(line);
      } else if (message.method === "Runtime.exceptionThrown") {
        const details = message.params.exceptionDetails;
        this.errors.push(details.exception?.description ?? details.text);
      }
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async setUp(device) {
    await this.send("Runtime.enable");
    await this.send("Page.enable");
    await this.send("Emulation.setDeviceMetricsOverride", {
      width: device.width,
      height: device.height,
      deviceScaleFactor: device.deviceScaleFactor,
      mobile: device.mobile,
    });
    if (device.mobile) {
      await this.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
      await this.send("Emulation.setEmitTouchEventsForMouse", { enabled: true });
    }
    if (device.userAgent) await this.send("Emulation.setUserAgentOverride", { userAgent: device.userAgent });
    this.device = device;
  }

  // Listens before the command is sent, so a fast load is not missed.
  async #loadAfter(command) {
    this.console = [];
    const loaded = new Promise((resolve) => {
      const stop = this.browser.onEvent((m) => {
        if (m.sessionId === this.sessionId && m.method === "Page.loadEventFired") {
          stop();
          resolve();
        }
      });
    });
    await command();
    await loaded;
  }

  async goto(url) {
    await this.#loadAfter(async () => {
      const result = await this.send("Page.navigate", { url });
      if (result.errorText) throw new Error(`navigate ${url}: ${result.errorText}`);
    });
  }

  async reload() {
    await this.#loadAfter(() => this.send("Page.reload", { ignoreCache: false }));
  }

  // The value of an expression in the page; a promise is awaited.
  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate", {
      expression,
      awaitPromise: true,
      returnByValue: true,
    });
    if (result.exceptionDetails) {
      const d = result.exceptionDetails;
      throw new Error(`${expression}: ${d.exception?.description ?? d.text}`);
    }
    return result.result.value;
  }

  // Polls `expression` until it is truthy; returns its value.
  async waitFor(expression, { timeoutMs = 30000, what = expression, intervalMs = 50 } = {}) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) {
        const tail = this.console.slice(-15).map((l) => `  [${l.type}] ${l.text}`).join("\n");
        throw new Error(`timed out waiting for ${what}\n${tail}${this.errorsText()}`);
      }
      await delay(intervalMs);
    }
  }

  errorsText() {
    return this.errors.length ? `\n  page errors: ${this.errors.join("; ")}` : "";
  }

  // A real tap of one finger at CSS pixel (x, y), through the browser's input pipeline.
  async tap(x, y, holdMs = 60) {
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await delay(holdMs);
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  async touchDown(x, y) {
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  }

  async touchUp() {
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  // A PNG of the viewport (device pixels), as a Buffer.
  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }
}

export function delay(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}
