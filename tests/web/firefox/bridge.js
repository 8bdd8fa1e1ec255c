// Firefox for the web suite: Debian's firefox-esr over WebDriver BiDi with puppeteer-core.
// Reads one JSON request a line on stdin, {op, args}, and answers each with one JSON line,
// {value} or {error}, in order.
"use strict";
const puppeteer = require("puppeteer-core");
const readline = require("readline");

const [width, height] = [Number(process.argv[2] || 1024), Number(process.argv[3] || 768)];
let browser, page;
const errors = [];

const ops = {
  async open(url) {
    errors.length = 0;
    await page.goto(url, {waitUntil: "load"});
  },
  // A function body with `return`, given its arguments, as WebDriver's execute script.
  async run(body, args) {
    return page.evaluate(`(function () {${body}\n}).apply(null, ${JSON.stringify(args)})`);
  },
  async click(selector, index) {
    const found = await page.$$(selector);
    if (!found[index]) throw new Error(`no element ${index} for ${selector}`);
    await found[index].click();
  },
  // A person's double click: `between` seconds from the first release to the second press,
  // at `across` of the element's width from its left edge.
  async clickTwice(selector, index, between, across) {
    const found = await page.$$(selector);
    if (!found[index]) throw new Error(`no element ${index} for ${selector}`);
    const box = await found[index].boundingBox();
    const x = box.x + 1 + across * (box.width - 2), y = box.y + box.height / 2;
    await page.mouse.click(x, y);
    await new Promise(resolve => setTimeout(resolve, between * 1000));
    await page.mouse.click(x, y);
  },
  // Keys as the DOM names them; a chord such as "Shift+Tab" or "Control+c" holds the keys
  // before its last one while that one is pressed.
  async press(keys) {
    for (const key of keys) {
      const parts = key.length > 1 ? key.split("+") : [key];
      const held = parts.slice(0, -1);
      for (const modifier of held) await page.keyboard.down(modifier);
      await page.keyboard.press(parts[parts.length - 1]);
      for (const modifier of held.reverse()) await page.keyboard.up(modifier);
    }
  },
  // A mouse drag from (x, y) by (dx, dy), in a few steps.
  async drag(x, y, dx, dy, steps) {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + dx, y + dy, {steps});
    await page.mouse.up();
  },
  // The page's viewport in CSS pixels at a device pixel ratio: a smaller one at a larger
  // ratio is what a zoom gives.
  async viewport(width, height, ratio) {
    await page.setViewport({width, height, deviceScaleFactor: ratio});
  },
  async errors() {
    return errors.slice();
  },
};

async function main() {
  browser = await puppeteer.launch({
    browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
    args: [`--width=${width}`, `--height=${height}`],
  });
  page = (await browser.pages())[0] || await browser.newPage();
  await page.setViewport({width, height});
  page.on("console", message => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", error => errors.push(String(error)));
  page.on("requestfailed", request => errors.push(`failed: ${request.url()}`));
  const answer = line => process.stdout.write(JSON.stringify(line) + "\n");
  answer({value: "ready"});
  const lines = readline.createInterface({input: process.stdin});
  for await (const line of lines) {
    const {op, args} = JSON.parse(line);
    try {
      const value = await ops[op](...args);
      answer({value: value === undefined ? null : value});
    } catch (error) {
      answer({error: String(error && error.stack || error)});
    }
  }
  await browser.close();
}

main().catch(error => {
  process.stderr.write(String(error && error.stack || error) + "\n");
  process.exit(1);
});
