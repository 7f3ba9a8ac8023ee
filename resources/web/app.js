// The phone's screen: draws the game's live picture and sends the mouse and touch back as touches.
"use strict";

const canvas = document.getElementById("screen");
const ctx = canvas.getContext("2d");
const lines = document.getElementById("lines");
const statusLine = document.getElementById("status");
const video = document.getElementById("video");
const ASPECT = canvas.width / canvas.height;

// Crisp at any window size: the canvas keeps the phone's aspect and fills the height.
function fit() {
  const h = Math.max(200, window.innerHeight - 16);
  const w = Math.min(h * ASPECT, window.innerWidth * 0.7);
  canvas.style.width = w + "px";
  canvas.style.height = (w / ASPECT) + "px";
  video.style.width = canvas.style.width;
  video.style.height = canvas.style.height;
}
window.addEventListener("resize", fit);
fit();

// Input is sent in small batches, once per animation frame.
let pending = [];
function queue(event) {
  pending.push(event);
  if (pending.length === 1) requestAnimationFrame(flush);
}
function flush() {
  if (!pending.length) return;
  const body = JSON.stringify(pending.splice(0, 64));
  fetch("/input", { method: "POST", body, headers: { "Content-Type": "application/json" } }).catch(() => {});
  if (pending.length) requestAnimationFrame(flush);
}
function at(clientX, clientY) {
  const r = canvas.getBoundingClientRect();
  return { x: clientX - r.left, y: clientY - r.top, w: r.width, h: r.height };
}
function inside(p) {
  return p.x >= 0 && p.y >= 0 && p.x <= p.w && p.y <= p.h;
}

// The mouse is finger 0.
let mouseDown = false;
canvas.addEventListener("mousedown", (e) => {
  if (e.button !== 0) return;
  mouseDown = true;
  queue({ t: "down", id: 0, ...at(e.clientX, e.clientY) });
  e.preventDefault();
});
window.addEventListener("mousemove", (e) => {
  if (!mouseDown) return;
  const p = at(e.clientX, e.clientY);
  if (inside(p)) queue({ t: "move", id: 0, ...p });
});
window.addEventListener("mouseup", (e) => {
  if (!mouseDown) return;
  mouseDown = false;
  const p = at(e.clientX, e.clientY);
  p.x = Math.min(Math.max(p.x, 0), p.w);
  p.y = Math.min(Math.max(p.y, 0), p.h);
  queue({ t: "up", id: 0, ...p });
});

// Touches keep their order as finger ids; two at once make the game's pinch by themselves.
const fingers = new Map();
function fingerOf(touch) {
  if (!fingers.has(touch.identifier)) {
    let id = 0;
    while ([...fingers.values()].includes(id)) id++;
    fingers.set(touch.identifier, id);
  }
  return fingers.get(touch.identifier);
}
function touches(type, e) {
  for (const touch of e.changedTouches) {
    const id = fingerOf(touch);
    if (id > 9) continue;
    const p = at(touch.clientX, touch.clientY);
    p.x = Math.min(Math.max(p.x, 0), p.w);
    p.y = Math.min(Math.max(p.y, 0), p.h);
    queue({ t: type, id, ...p });
    if (type === "up") fingers.delete(touch.identifier);
  }
  e.preventDefault();
}
canvas.addEventListener("touchstart", (e) => touches("down", e), { passive: false });
canvas.addEventListener("touchmove", (e) => touches("move", e), { passive: false });
canvas.addEventListener("touchend", (e) => touches("up", e), { passive: false });
canvas.addEventListener("touchcancel", (e) => touches("up", e), { passive: false });

// Ctrl and the wheel pinch; Escape is the back key.
canvas.addEventListener("wheel", (e) => {
  if (!e.ctrlKey) return;
  e.preventDefault();
  const by = Math.max(-2000, Math.min(2000, -e.deltaY));
  queue({ t: "pinch", by, ...at(e.clientX, e.clientY) });
}, { passive: false });
window.addEventListener("keydown", (e) => {
  if (e.key === "Escape") queue({ t: "back" });
});
document.getElementById("watch").addEventListener("click", () => queue({ t: "video", watch: true }));
document.getElementById("skip").addEventListener("click", () => queue({ t: "video", watch: false }));

// Pictures: each announced one is fetched and drawn; a slow fetch is not queued behind.
let drawing = false;
let wanted = 0;
let shown = 0;
async function draw() {
  if (drawing || wanted <= shown) return;
  drawing = true;
  const id = wanted;
  try {
    const res = await fetch("/frame.jpg?n=" + id, { cache: "no-store" });
    if (res.status === 200) {
      const bitmap = await createImageBitmap(await res.blob());
      if (canvas.width !== bitmap.width || canvas.height !== bitmap.height) {
        canvas.width = bitmap.width;
        canvas.height = bitmap.height;
      }
      ctx.drawImage(bitmap, 0, 0);
      shown = Number(res.headers.get("X-Picture") || id);
      canvas.dataset.picture = String(shown);
    }
  } catch (err) {
    statusLine.textContent = "picture lost: " + err;
  }
  drawing = false;
  draw();
}

const events = new EventSource("/events");
events.onopen = () => { statusLine.textContent = "playing"; };
events.onerror = () => { statusLine.textContent = "the game is not answering (ended, or another page plays)"; };
events.onmessage = (e) => {
  const message = JSON.parse(e.data);
  const s = message.state;
  lines.textContent = ["scenes: " + s.scenes.join(", "), "popups: " + (s.popups.join(", ") || "none"), ...s.lines]
    .join("\n");
  video.style.display = s.video ? "flex" : "none";
  wanted = Math.max(wanted, message.id);
  draw();
};
