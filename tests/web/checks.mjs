// SPDX-FileCopyrightText: 2026 The kanjiaid developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the walks of the site share, whichever engine and driver they use.
// The functions named "in the page" run in the page, handed to the driver's
// evaluate: they take nothing of the walk's own scope.
import fs from 'node:fs';

export function expect(condition, what) {
    if (!condition)
        throw new Error(what);
}

export async function until(condition, what, timeout = 10000) {
    for (const end = Date.now() + timeout; !(await condition());) {
        if (Date.now() > end)
            throw new Error(what);
        await new Promise(resolve => setTimeout(resolve, 100));
    }
}

// Named steps: the first that fails ends the walk with its name and with
// what report(error) tells of the page. A step whose body returns
// { notWalked: REASON } is reported as not walked, never as passed.
// finish() says how many passed and how many were not walked.
export function stepper(report) {
    let passed = 0;
    const notWalked = [];
    const started = Date.now();
    return {
        async step(name, body) {
            const begun = Date.now();
            try {
                const outcome = await body();
                if (outcome?.notWalked) {
                    notWalked.push(name);
                    console.log(`NOT WALKED ${name}: ${outcome.notWalked}`);
                    return;
                }
            } catch (error) {
                console.log(`FAIL at step '${name}': ${error.message}`);
                await report(error);
                process.exit(1);
            }
            passed += 1;
            console.log(`PASS ${name} (${Date.now() - begun} ms)`);
        },
        finish(what) {
            console.log(`${passed} passed, ${notWalked.length ? `${notWalked.length} not walked, ` : ''}0 failed`);
            console.log(`${what}: ${passed} steps in ${((Date.now() - started) / 1000).toFixed(1)} s`);
        },
    };
}

// The catalogue's translations by context and English text, as
// translations/catalogue.py writes them.
export function readCatalogue(file) {
    const texts = JSON.parse(fs.readFileSync(file, 'utf8'));
    return (context, source) => {
        const text = texts[`${context}|${source}`];
        if (typeof text !== 'string')
            throw new Error(`the catalogue has no "${source}" in ${context}`);
        return text;
    };
}

// Markup as a copied text can carry it: it must reach the page as text.
export const probe = '<img src=x onerror="window.probeRuns=(window.probeRuns||0)+1"><b id=kanjiaid-probe>x</b>';

// In the page: what the probe made of it if it became markup anywhere, Qt's
// shadow root included (the policy would stop the handler, so the elements
// are the proof).
export function probeMarkup() {
    const found = [];
    const visit = root => {
        for (const element of root.querySelectorAll('*')) {
            if (element.id === 'kanjiaid-probe' || element.getAttribute('src') === 'x')
                found.push(element.tagName.toLowerCase());
            if (element.shadowRoot)
                visit(element.shadowRoot);
        }
    };
    visit(document);
    return { runs: window.probeRuns ?? 0, made: found };
}

// In the page, before its own scripts: every breach of its policy is kept
// in window.policyViolations.
export function watchPolicy() {
    window.policyViolations = [];
    document.addEventListener('securitypolicyviolation', event =>
        window.policyViolations.push(`${event.effectiveDirective} ${event.blockedURI}`));
}

// In the page: whether an inline script added to it runs.
export function inlineScriptRuns() {
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true;';
    document.head.append(script);
    return window.inlineRan === true;
}
