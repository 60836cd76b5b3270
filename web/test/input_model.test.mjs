// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The form is the core's input model: each view's fields in the core's order, starting from its
// defaults, offering its choices and sliding over its ranges, as the core module itself says.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { start } from "./harness.mjs";

let browser;
before(async () => {
    browser = await start();
});
after(async () => {
    await browser.stop();
});

// The input model as the page's own core module gives it, asked apart from the page.
async function core_model(page) {
    return JSON.parse(
        await page.evaluate(async () => {
            const url = performance
                .getEntriesByType("resource")
                .map((entry) => entry.name)
                .find((name) => /brevant-page-core-lite[^/]*\.mjs$/.test(name));
            const module = await (await import(url)).default();
            return module.viewInputs();
        }),
    );
}

// What the form shows: per field, its label, value, choices and slider.
async function form_of(page) {
    return page.$$eval("#form .field", (boxes) =>
        boxes.map((box) => {
            const entry = box.querySelector("input:not([type=range]), select");
            const slider = box.querySelector("input[type=range]");
            return {
                name: box.dataset.field,
                label: box.querySelector("label")?.textContent ?? "",
                value: entry.type === "checkbox" ? (entry.checked ? "1" : "") : entry.value,
                choices: entry.tagName === "SELECT" ? [...entry.options].map((option) => option.value) : undefined,
                slider: slider ? { min: Number(slider.min), max: Number(slider.max), step: Number(slider.step) } : undefined,
            };
        }),
    );
}

// A view's own label for a field where it means another thing.
const kViewLabels = { dew: { composition: "Vapour Comp." } };

test("each view's form starts from the core's defaults, choices and sliders", async () => {
    const first = await browser.page("");
    const model = await core_model(first);
    await first.context().close();
    assert.equal(model.fields.feed.initial, "0.3", "the desktop's Explore defaults");
    // Hexane-Ethanol's azeotrope lies below the first xD, so that the column view proposes other
    // settings for it (as the desktop does): that view is opened on a system without one.
    const given = { "mccabe-thiele": { system: "Ethanol-Water" } };
    for (const view of ["diagram", "point", "dew", "mccabe-thiele", "pxy", "azeotrope"]) {
        const page = await browser.page(
            `#view=${view}${Object.entries(given[view] ?? {})
                .map(([name, value]) => `&${name}=${value}`)
                .join("")}`,
        );
        const form = await form_of(page);
        const shown = form.filter((field) => field.name in model.fields && !model.fields[field.name].page_only);
        const expected = model.views[view].filter((name) => !model.fields[name].page_only);
        assert.deepEqual(
            shown.map((field) => field.name),
            // Of the two ways to give the reflux, the form shows the chosen one: the first.
            expected.filter((name) => name !== "reflux"),
            view,
        );
        for (const field of shown) {
            const spec = model.fields[field.name];
            const what = `${view}: ${field.name}`;
            assert.ok(
                field.label.startsWith(kViewLabels[view]?.[field.name] ?? spec.label),
                `${what} is labelled ${field.label}`,
            );
            assert.equal(field.value, given[view]?.[field.name] ?? spec.initial, what);
            if (spec.choices) {
                assert.deepEqual(field.choices, spec.choices, what);
            }
            const slider = field.name === "pressure" ? model.pressure_sliders[model.fields.unit.initial] : spec.slider;
            assert.deepEqual(field.slider, slider, what);
        }
        await page.context().close();
    }
});

test("a pressure slider follows the unit, as the core ranges it", async () => {
    const page = await browser.page("#view=diagram");
    const model = await core_model(page);
    for (const unit of model.fields.unit.choices) {
        await page.getByLabel("Pressure unit").selectOption(unit);
        const slider = page.getByLabel("Pressure slider");
        const range = await slider.evaluate((input) => ({
            min: Number(input.min),
            max: Number(input.max),
            step: Number(input.step),
        }));
        assert.deepEqual(range, model.pressure_sliders[unit], unit);
    }
    await page.context().close();
});
