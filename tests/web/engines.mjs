// SPDX-FileCopyrightText: 2026 The kanjiaid developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The steps of the site whose outcome rests on the browser's engine (start,
// keys typed into the boxes, the message boxes, the clipboard, touch, the
// screen-reader layer, the policy, offline), walked in the engines other
// than Chromium's, which tests/web/walk.mjs walks in full:
//   node engines.mjs firefox SITE OUTDIR
//       Debian's Firefox ESR, headless, driven by Puppeteer over WebDriver
//       BiDi (headless Firefox has no WebGL: Qt draws on a 2D canvas, as in
//       a browser without a GPU)
//   node engines.mjs webkit SITE OUTDIR
//       WebKitGTK's MiniBrowser, the engine of every browser on an iPhone or
//       iPad, driven by Selenium through Debian's WebKitWebDriver, on the X
//       display DISPLAY names (its window is at least 447 pixels wide)
// Every control is found as a screen reader finds it, in the layer Qt builds
// for one, by tag and name, and pressed where it is drawn, as a hand does;
// so one walk serves every driver, each of which only loads, evaluates in
// the page, clicks, taps and types.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './server.mjs';
import { expect, inlineScriptRuns, probe, probeMarkup, stepper, until, watchPolicy } from './checks.mjs';

const [engine, site, out] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });

// What each driver offers the walk. evaluate(fn, ...args) runs fn in the
// page; places are the page's CSS pixels.
async function firefox() {
    const { default: puppeteer } = await import('puppeteer-core');
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        // The clipboard is read without the menu Firefox shows a student first.
        extraPrefsFirefox: { 'intl.accept_languages': 'en-GB', 'dom.events.testing.asyncClipboard': true },
    });
    const page = await browser.newPage();
    const console_ = [];
    page.on('console', message => console_.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', error => console_.push(`page error: ${error.message}`));
    await page.setViewport({ width: 1024, height: 768 });
    await page.evaluateOnNewDocument(watchPolicy);
    return {
        name: `Firefox ESR ${(await browser.version()).replace(/^firefox\//i, '')}`,
        pastes: true,
        console: () => console_,
        goto: async url => { await page.goto(url); },
        reload: async () => { await page.reload(); },
        title: () => page.title(),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        click: (x, y) => page.mouse.click(x, y),
        tap: (x, y) => page.touchscreen.tap(x, y),
        type: text => page.keyboard.type(text),
        press: key => page.keyboard.press(key),
        control: async letter => {
            await page.keyboard.down('Control');
            await page.keyboard.press(letter);
            await page.keyboard.up('Control');
        },
        phone: () => page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true }),
        screenshot: file => page.screenshot({ path: file }),
        close: () => browser.close(),
    };
}

// WebKitGTK's own small browser, which Debian installs in the library's folder.
const miniBrowser = fs.readdirSync('/usr/lib', { withFileTypes: true })
    .map(entry => path.join('/usr/lib', entry.name, 'webkit2gtk-4.1', 'MiniBrowser'))
    .find(file => fs.existsSync(file));

async function webkit() {
    const { Builder, Key } = await import('selenium-webdriver');
    const { default: input } = await import('selenium-webdriver/lib/input.js');
    const port = 4444 + (process.pid % 1000);
    const driverProcess = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
    const ended = new Promise(resolve => driverProcess.once('exit', resolve));
    // However the walk ends, the driver and the browser it started end too.
    process.once('exit', () => driverProcess.kill());
    const session = () => new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
    }).build();
    // The driver takes a moment to listen: asked again until it answers.
    let driver;
    await until(async () => {
        driver = await session().catch(() => undefined);
        return driver !== undefined;
    }, 'WebKitWebDriver does not answer', 20000);
    await driver.manage().window().setRect({ width: 1024, height: 768 });
    const actions = () => driver.actions({ async: true });
    const viewport = (x, y) => ({ x: Math.round(x), y: Math.round(y) });
    return {
        name: `WebKitGTK ${(await driver.getCapabilities()).get('browserVersion')}`,
        // Before a page reads the clipboard, WebKit shows its own Paste menu,
        // which a student answers and WebDriver can neither see nor answer.
        pastes: false,
        // WebDriver gives no console; what the page logs stays with it.
        console: () => [],
        // Classic WebDriver runs nothing before the page's own scripts: the
        // policy is watched from the load on.
        goto: async url => {
            await driver.get(url);
            await driver.executeScript(`(${watchPolicy})()`);
        },
        reload: async () => {
            await driver.navigate().refresh();
            await driver.executeScript(`(${watchPolicy})()`);
        },
        title: () => driver.getTitle(),
        evaluate: (fn, ...args) => driver.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1))).then(done);`, ...args),
        click: (x, y) => actions().move(viewport(x, y)).click().perform(),
        tap: (x, y) => {
            const finger = new input.Pointer('finger', input.Pointer.Type.TOUCH);
            return actions().insert(finger, finger.move({ ...viewport(x, y), origin: input.Origin.VIEWPORT }),
                finger.press(), finger.release()).perform();
        },
        type: text => actions().sendKeys(text).perform(),
        press: key => actions().sendKeys(key === 'Enter' ? Key.ENTER : key).perform(),
        control: letter => actions().keyDown(Key.CONTROL).sendKeys(letter).keyUp(Key.CONTROL).perform(),
        phone: () => driver.manage().window().setRect({ width: 390, height: 844 }),
        screenshot: async file => fs.writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64')),
        close: async () => {
            await driver.quit().catch(() => {});
            driverProcess.kill();
            await ended;
        },
    };
}

const drivers = { firefox, webkit };
expect(engine in drivers, `no engine "${engine}" (firefox or webkit)`);
const browser = await drivers[engine]();
const server = await serve(site);
const { step, finish } = stepper(async () => {
    try {
        await browser.screenshot(path.join(out, `failure-${engine}.png`));
        console.log('What a screen reader finds of the program:');
        for (const control of await browser.evaluate(layer))
            console.log(`  ${control.tag} ${control.name}${control.shown ? '' : ' (not shown)'}`);
    } catch (reportError) {
        console.log(`(the page could not be read: ${reportError.message})`);
    }
    console.log('The browser\'s console:');
    for (const line of browser.console().slice(-40))
        console.log(`  ${line}`);
    await browser.close();
    await server.close();
});

// In the page: the controls of the layer Qt builds for a screen reader, in
// the program's screen and its shadow roots, in document order, each with
// its tag, its name (its label, else its text), its value, whether it is
// shown and where. With PRESS, the newest control of that tag and name (a
// shown one where there is one) is clicked as a screen reader presses it:
// the element's own click.
function layer(press) {
    const found = [];
    const visit = root => {
        for (const element of root.querySelectorAll('*')) {
            if (element.shadowRoot)
                visit(element.shadowRoot);
            if (!['BUTTON', 'INPUT', 'TEXTAREA'].includes(element.tagName))
                continue;
            const rect = element.getBoundingClientRect();
            found.push({ element, tag: element.tagName.toLowerCase(),
                         name: element.getAttribute('aria-label') || element.textContent,
                         value: element.value ?? '', shown: element.getClientRects().length > 0,
                         x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 });
        }
    };
    visit(document.querySelector('#screen'));
    if (press) {
        const named = found.filter(c => c.tag === press.tag && c.name.trim() === press.name);
        const target = named.filter(c => c.shown).pop() ?? named.pop();
        target?.element.click();
        return Boolean(target);
    }
    return found.map(({ element, ...control }) => control);
}

// The shown control of this tag whose name is NAME (or, for a box's prompt,
// begins with it), once there is one: the newest, as a box that opens
// comes after the window.
async function control(tag, name, { prefix = false } = {}) {
    let found;
    await until(async () => {
        found = (await browser.evaluate(layer)).filter(c => c.shown && c.tag === tag
            && (prefix ? c.name.startsWith(name) : c.name === name)).pop();
        return found !== undefined;
    }, `no ${tag} "${name}" is offered to a screen reader`);
    return found;
}

// A value label reads as its name, then what it shows ("Kanji: 明").
async function valueOf(name) {
    const controls = await browser.evaluate(layer);
    const text = controls.map(c => c.name).find(t => t === name || t.startsWith(`${name}: `));
    return text?.slice(name.length).replace(/^: /, '').trim();
}

async function click(tag, name, options) {
    const { x, y } = await control(tag, name, options);
    expect(x >= 0 && y >= 0, `${tag} "${name}" is drawn outside the page, at ${x}, ${y}`);
    await browser.click(x, y);
}

async function typeInto(name, text) {
    await click('input', name);
    await browser.control('a');
    await browser.type(text);
}

// A message box: its text is read, then its button pressed as a screen
// reader presses it, and the text goes.
async function answer(text, button = 'OK') {
    await control('textarea', text);
    await control('button', button);
    expect(await browser.evaluate(layer, { tag: 'button', name: button }), `no button "${button}" to press`);
    await until(async () => !(await browser.evaluate(layer)).some(c => c.shown && c.name === text),
        `the box saying "${text}" stays`);
}

// The page loaded (again), the program started and its screen-reader layer
// asked for, as a screen reader user asks first.
async function started() {
    // A page still loading may answer no script (WebKit): it is asked again.
    await until(() => browser.evaluate(() => {
        const status = document.querySelector('#status');
        return status !== null && status.getClientRects().length === 0;
    }).catch(() => false), 'the program does not start', 60000);
    await until(() => browser.evaluate(layer, { tag: 'button', name: 'Enable Screen Reader' }),
        'no "Enable Screen Reader" is offered', 30000);
    await control('button', 'Exit');
}

async function search(word, kanji, { touch = false } = {}) {
    if (touch) {
        const box = await control('input', 'Word to search');
        await browser.tap(box.x, box.y);
        await browser.control('a');
        await browser.type(word);
        const button = await control('button', 'Search for the word');
        await browser.tap(button.x, button.y);
    } else {
        await typeInto('Word to search', word);
        await click('button', 'Search for the word');
    }
    await until(async () => (await valueOf('Kanji')) === kanji, `Kanji reads "${await valueOf('Kanji')}"`);
}

const errors = () => browser.console().filter(line => line.startsWith('error') || line.startsWith('page error'));

await step(`${browser.name}: the page loads the program under its title, offering a screen reader`, async () => {
    await browser.goto(server.url);
    await started();
    const title = await browser.title();
    expect(title === 'Kanji Learning Program', `the title is "${title}"`);
});

await step('"bright", typed and searched for, is 明, record 182, level 3', async () => {
    await search('bright', '明');
    const record = await valueOf('Record number');
    expect(record === '182', `Record number reads "${record}"`);
    const level = await valueOf('Kanji level');
    expect(level === '3', `Kanji level reads "${level}"`);
    await browser.screenshot(path.join(out, `${engine}-dictionary.png`));
});

await step('markup typed into the search box stays text, and a search that finds nothing says so', async () => {
    await typeInto('Word to search', probe);
    const typed = (await control('input', 'Word to search')).value;
    expect(typed === probe, `the box reads "${typed}"`);
    await click('button', 'Search for the word');
    await answer('Sorry, the word is not yet in the dictionary!');
    const { runs, made } = await browser.evaluate(probeMarkup);
    expect(runs === 0 && made.length === 0, `the probe ran ${runs} times and made ${made.join(', ')}`);
    expect(!server.requests.some(request => request.path === '/x'), 'the probe\'s image was fetched');
});

await step('a prompt takes a typed answer: browsing past the first record', async () => {
    await search('bad', '悪');
    await click('button', 'Browse Down');
    await click('input', 'Sorry, This is the first record.', { prefix: true });
    await browser.type('319');
    await browser.press('Enter');
    await click('button', 'Browse Down');
    await until(async () => (await valueOf('Record number')) === '319',
        `Record number reads "${await valueOf('Record number')}"`);
});

await step('the expression window: Japanese typed, RUN, a pressed cell', async () => {
    await click('button', 'Check Expression');
    await typeInto('Kanji expression', '明日は雨');
    await click('button', 'RUN and click on any kanji below:');
    await click('button', 'Character 1: 明');
    await until(async () => (await valueOf('Kunyomi, onyomi and meaning'))?.includes('bright'),
        `the cell's answer reads "${await valueOf('Kunyomi, onyomi and meaning')}"`);
    await browser.screenshot(path.join(out, `${engine}-expression.png`));
});

await step('a text copied elsewhere is pasted into the expression box', async () => {
    if (!browser.pastes)
        return { notWalked: `${browser.name} asks first through a Paste menu its driver cannot answer` };
    // Copied with the keys, from a box of the page beside the program's.
    await browser.evaluate(() => {
        const elsewhere = document.createElement('textarea');
        elsewhere.id = 'elsewhere';
        elsewhere.value = '雨の日';
        document.body.append(elsewhere);
        elsewhere.select();
    });
    await browser.control('c');
    await browser.evaluate(() => document.querySelector('#elsewhere').remove());
    await click('button', 'or Paste from other source');
    await until(async () => (await control('input', 'Kanji expression')).value === '雨の日',
        `the box reads "${(await control('input', 'Kanji expression')).value}"`);
});

await step('the page broke no rule of its Content-Security-Policy, which is in force', async () => {
    expect(errors().length === 0, `the console says: ${errors().join('; ')}`);
    const broken = await browser.evaluate(() => window.policyViolations.splice(0));
    expect(broken.length === 0, `the page broke its policy: ${broken.join('; ')}`);
    expect(!(await browser.evaluate(inlineScriptRuns)), 'an inline script ran');
    const stopped = await browser.evaluate(() => window.policyViolations.splice(0));
    expect(stopped.some(line => line.startsWith('script-src')), `the inline script was not reported: ${stopped}`);
});

await step('Back to Main, then Exit: the page says the program has ended', async () => {
    await click('button', 'Back to Main');
    await click('button', 'Exit');
    await until(() => browser.evaluate(() => document.body.innerText.includes('The program has ended.')),
        'the page does not say the program has ended');
});

await step('offline: the site starts again from the browser\'s cache', async () => {
    await browser.evaluate(async () => { await navigator.serviceWorker.ready; });
    server.offline = true;
    try {
        await browser.reload();
        await started();
    } finally {
        server.offline = false;
    }
});

await step('a phone\'s width: the dictionary works by touch', async () => {
    await browser.phone();
    await browser.reload();
    await started();
    await search('bright', '明', { touch: true });
    await browser.screenshot(path.join(out, `${engine}-phone.png`));
});

finish(`walk in ${browser.name}`);
await browser.close();
await server.close();
