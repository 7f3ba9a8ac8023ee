// Plays the game through its browser page in headless Chromium: Start by a click on the picture, the
// daily popup closed by a click, a repair opened from the terminal, the foam wash swept by mouse drags
// until its bar passes half, and a screenshot. Run by CTest; see scripts/bootstrap for what it needs.
"use strict";

const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const [app, outDir] = process.argv.slice(2);
const ci = process.env.CI === "true";

function skip(why) {
  if (ci) {
    console.error("browser test: " + why + " (CI needs it)");
    process.exit(1);
  }
  console.log("browser test skipped: " + why);
  process.exit(0);
}

function findChromium() {
  if (process.env.BREVALTO_CHROMIUM) return process.env.BREVALTO_CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name]).toString().trim();
    } catch (e) {}
  }
  return null;
}

let playwright;
try {
  playwright = require("playwright-core");
} catch (e) {
  skip("playwright-core is not installed (scripts/bootstrap installs it)");
}
const chromium = findChromium();
if (!chromium) skip("no chromium on PATH");

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The game in the background, its terminal on pipes.
const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "brevalto-web-"));
const game = spawn(app, ["--web", "--fast", "--seed", "1", "--data-dir", dataDir], { stdio: ["pipe", "pipe", "inherit"] });
let out = "";
game.stdout.on("data", (d) => { out += d.toString(); });
const say = (line) => game.stdin.write(line + "\n");

async function until(what, fn, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await sleep(100);
  }
}

// The last printed screen's button NAME, as a game point.
async function buttonAt(name) {
  const mark = out.length;
  say("look");
  return until("button " + name, () => {
    const screen = out.slice(mark);
    const m = [...screen.matchAll(new RegExp("\\d+ " + name + "(?: \"[^\"]*\")? @ (\\d+) (\\d+)", "g"))].pop();
    return m ? { x: Number(m[1]), y: Number(m[2]) } : null;
  });
}

(async () => {
  const address = await until("the address", () => (out.match(/screen is at (http:\/\/[^ ]+)/) || [])[1]);
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"];
  const browser = await playwright.chromium.launch({ executablePath: chromium, args });
  const page = await browser.newPage({ viewport: { width: 900, height: 900 } });
  let failed = null;
  try {
    say("dev step 100000");
    await page.goto(address);
    const canvas = page.locator("#screen");
    await until("a picture", async () => Number(await canvas.getAttribute("data-picture")) > 0);
    const box = await canvas.boundingBox();
    const toPage = (g) => ({ x: box.x + (g.x / 768) * box.width, y: box.y + (1 - g.y / 1366) * box.height });
    const lines = () => page.locator("#lines").innerText();

    const start = toPage(await buttonAt("StartBtn"));
    await page.mouse.click(start.x, start.y);
    await until("the lot", async () => (await lines()).includes("CarsSell") && !(await lines()).includes("GameLoadingPopup"));
    await sleep(1500);
    const close = toPage(await buttonAt("CloseBtn"));
    await page.mouse.click(close.x, close.y);
    await sleep(1000);

    say("dev repair 1009000 Bubble");
    await until("the foam wash", async () => /tool Bubble: working/.test(await lines()), 30000);
    let bar = 0;
    // Strokes across the car, row after row over the middle of the screen, as a player sprays.
    for (let pass = 0; pass < 160 && bar <= 50; ++pass) {
      const y = box.y + box.height * (0.28 + 0.01 * (pass % 48));
      const left = pass % 2 === 0;
      await page.mouse.move(box.x + box.width * (left ? 0.05 : 0.95), y);
      await page.mouse.down();
      for (let i = 1; i <= 15; ++i) {
        const f = left ? 0.05 + 0.06 * i : 0.95 - 0.06 * i;
        await page.mouse.move(box.x + box.width * f, y, { steps: 2 });
        await sleep(16);
      }
      await page.mouse.up();
      await sleep(150);
      const m = (await lines()).match(/tool Bubble: \w+, bar (\d+)%/);
      bar = m ? Number(m[1]) : bar;
    }
    await sleep(500);
    await page.screenshot({ path: path.join(outDir, "browser-foam.png") });
    if (bar <= 50) throw new Error("the foam bar reached only " + bar + "%");
    console.log("browser test: foam bar at " + bar + "%, screenshot " + path.join(outDir, "browser-foam.png"));
  } catch (e) {
    failed = e;
  }
  await browser.close();
  say("quit");
  await sleep(300);
  game.kill();
  fs.rmSync(dataDir, { recursive: true, force: true });
  if (failed) {
    console.error("browser test failed: " + failed.message);
    console.error(out.slice(-3000));
    process.exit(1);
  }
})();
