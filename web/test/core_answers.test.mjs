// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The core's answers are checked where they enter the page: over a stand-in module whose answers
// lack a key or hold one of another type, src/core.ts refuses them naming the key.
import assert from "node:assert/strict";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import { build } from "esbuild";

// The answers the stand-in core gives, by binding.
const kAnswers = {
    libraryPair: {
        good: { models: [{ key: "unifac", name: "UNIFAC" }], model: "unifac", source: "s" },
        "no model": { models: [] },
        "models not a list": { models: "unifac", model: "unifac" },
        "model entry without a name": { models: [{ key: "unifac" }], model: "unifac" },
        "source a number": { models: [], model: "unifac", source: 3 },
    },
    labProvenance: {
        good: { data_name: "d", citation: ["c"], summary: "s", mixed: "", data_text: "t" },
        "citation one text": { data_name: "d", citation: "c", summary: "s", mixed: "", data_text: "t" },
        "no data_text": { data_name: "d", citation: [], summary: "s", mixed: "" },
    },
    blockModelValues: {
        good: [
            ["Model", "NRTL"],
            ["a12", 1.5],
        ],
        "a pair of three": [["Model", "NRTL", 1]],
        "a value of null": [["Model", null]],
    },
};

async function core_ts() {
    const stand_in = `export default async () => ({
        libraryPair: (first) => JSON.stringify(${JSON.stringify(kAnswers.libraryPair)}[first]),
        labProvenance: (request) => JSON.stringify(${JSON.stringify(kAnswers.labProvenance)}[JSON.parse(request).table]),
        blockModelValues: (list) => JSON.stringify(${JSON.stringify(kAnswers.blockModelValues)}[list.items[0]]),
        StringList: class { items = []; push_back(v) { this.items.push(v); } delete() {} },
    });`;
    const url = `data:text/javascript,${encodeURIComponent(stand_in)}`;
    const bundle = await build({
        entryPoints: [fileURLToPath(new URL("../src/core.ts", import.meta.url))],
        bundle: true,
        write: false,
        format: "esm",
        define: { BREVANT_CORE_LITE: JSON.stringify(url), BREVANT_CORE_FULL: JSON.stringify(url) },
    });
    globalThis.document = { baseURI: "file:///" };
    const core = await import(`data:text/javascript,${encodeURIComponent(bundle.outputFiles[0].text)}`);
    await core.load_core();
    return core;
}

test("the core's answers are taken when well formed and refused, naming the key, when not", async () => {
    const core = await core_ts();
    const calls = {
        libraryPair: (name) => core.library_pair(name, "", ""),
        labProvenance: (name) => core.lab_provenance([], name),
        blockModelValues: (name) => core.block_model_values([name]),
    };
    const faults = {
        "no model": /library pair has no text "model"/,
        "models not a list": /library pair has no list "models"/,
        "model entry without a name": /library pair has no text "name"/,
        "source a number": /library pair has no text "source"/,
        "citation one text": /lab provenance has no list of texts "citation"/,
        "no data_text": /lab provenance has no text "data_text"/,
        "a pair of three": /model values is not a list of \[label, value\]/,
        "a value of null": /model values is not a list of \[label, value\]/,
    };
    for (const [binding, answers] of Object.entries(kAnswers)) {
        for (const [name, answer] of Object.entries(answers)) {
            if (name === "good") {
                assert.deepEqual(calls[binding](name), answer, binding);
            } else {
                assert.throws(() => calls[binding](name), faults[name], `${binding}: ${name}`);
            }
        }
    }
});
