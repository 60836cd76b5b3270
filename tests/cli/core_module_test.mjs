// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's first core module loads under node and answers runCommand in memory: a
// result, a refusal and an unknown command, each as a value with brevant-cli's exit code.
// Usage: node --no-experimental-fetch core_module_test.mjs BIN_DIR
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const bin = process.argv[2];
// The ES module glue reads these node globals when it runs under node.
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = bin;
const { default: createBrevantCore } = await import(path.join(bin, 'brevant-page-core-lite.mjs'));
const core = await createBrevantCore({ wasmBinary: readFileSync(path.join(bin, 'brevant-page-core-lite.wasm')) });

function run(...args) {
  const list = new core.StringList();
  args.forEach((arg) => list.push_back(arg));
  const outcome = core.runCommand(list);
  list.delete();
  return outcome;
}

const point = run('point', '--system', 'Ethanol-Water', '--pressure', '760', '--composition', '0.5', '--format', 'json');
assert.equal(point.code, 0, point.err);
assert.deepEqual(JSON.parse(point.out).values, [1, 'Ethanol-Water', 760, 0.5, 0.5, 0.653, 79.98]);

const refused = run('diagram', '--system', 'Ethanol-Water', '--pressure', '100', '--unit', 'bar');
assert.equal(refused.code, 3);
assert.equal(refused.out, '');
assert.match(refused.err, /^brevant-cli: .*Critical Temperature of Ethanol/);
// The refusal as its value too: the page marks the field of its option, never by the sentence.
assert.deepEqual(JSON.parse(refused.refusal), { code: 3, option: 'pressure', sentence: refused.err.replace(/^brevant-cli: /, '').trimEnd() });
assert.equal(point.refusal, '');

const column = run('mccabe-thiele', '--system', 'Hexane-Ethanol', '--pressure', '760', '--feed', '2', '--q', '1', '--distillate', '0.6', '--bottoms', '0.05', '--reflux-factor', '1.5', '--format', 'json');
assert.equal(column.code, 2);
assert.equal(JSON.parse(column.refusal).option, 'feed');
assert.equal(column.out, column.refusal + '\n');

const unknown = run('frobnicate');
assert.equal(unknown.code, 2);
assert.match(unknown.err, /unknown command "frobnicate"/);
assert.equal(JSON.parse(unknown.refusal).option, '');
console.log('brevant-page-core-lite module: 4 calls answered as brevant-cli answers them');
