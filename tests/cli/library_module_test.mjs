// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's full core module has no compound table of its own: once the page hands it the
// table's text, `compounds` and `--compound` print the native brevant-cli's bytes.
// Usage: node library_module_test.mjs BIN_DIR NATIVE_BREVANT_CLI TABLE_FILE
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [bin, native, table] = process.argv.slice(2);
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = bin;
const { default: createBrevantCore } = await import(path.join(bin, 'brevant-page-core.mjs'));
const core = await createBrevantCore({ wasmBinary: readFileSync(path.join(bin, 'brevant-page-core.wasm')) });

function run(args) {
  const list = new core.StringList();
  args.forEach((arg) => list.push_back(arg));
  const outcome = core.runCommand(list);
  list.delete();
  return outcome;
}

const commands = [
  ['compounds', 'benz'],
  ['mixture', '--compound', 'Benzene', '--compound', 'Cyclohexane', '--model', 'unifac'],
  ['diagram', '--compound', 'cyclohexane', '--compound', '71-43-2', '--model', 'dortmund', '--pressure', '760', '--points', '20', '--format', 'csv'],
];

// Before the table arrives no compound is known.
assert.equal(run(commands[0]).out, '');

// A text that is not the table is refused with a reason and leaves the module without one.
assert.notEqual(core.loadCompoundLibrary('not a table\n'), '');
assert.equal(run(commands[0]).out, '');

assert.equal(core.loadCompoundLibrary(readFileSync(table, 'utf8')), '');
for (const args of commands) {
  const outcome = run(args);
  assert.equal(outcome.code, 0, `${args.join(' ')}: ${outcome.err}`);
  assert.equal(outcome.out, execFileSync(native, args, { encoding: 'utf8' }), args.join(' '));
}

// A refusal is the native program's sentence too.
const unknown = ['mixture', '--compound', 'Benzine', '--compound', 'Cyclohexane', '--model', 'unifac'];
const refused = run(unknown);
assert.equal(refused.code, 2);
let native_err = '';
try {
  execFileSync(native, unknown, { encoding: 'utf8', stdio: 'pipe' });
} catch (failed) {
  native_err = failed.stderr;
}
assert.equal(refused.err, native_err);
assert.equal(JSON.parse(refused.refusal).option, 'compound');

// The lab and practice views' own bindings refuse with the same value as the command.
const bad_views = [
  [core.labView, ['--system', 'Ethanol-Water', '--data', '/no/such/data.tsv'], 'data'],
  [core.practiceView, ['--kind', 'flash', '--system', 'Ethanol-Water', '--seed', 'x'], 'seed'],
  [core.practiceCheck, ['--kind', 'flash', '--system', 'Nonsense', '--seed', '1'], 'system'],
];
for (const [view, args, option] of bad_views) {
  const list = new core.StringList();
  args.forEach((arg) => list.push_back(arg));
  const value = JSON.parse(view(list));
  list.delete();
  assert.equal(value.option, option, args.join(' '));
  assert.equal(value.code, 2, args.join(' '));
  assert.ok(value.sentence.length > 10, value.sentence);
}

// What the picker shows for a pair: the models the library has for it and the source, or the
// core's refusal.
const pair = JSON.parse(core.libraryPair('benzene', 'Cyclohexane', 'dortmund'));
assert.deepEqual(pair.models.map((m) => m.key), ['unifac', 'dortmund']);
assert.equal(pair.model, 'dortmund');
assert.equal(pair.source, 'modified UNIFAC (Dortmund 2016), ChemSep 8.32');
const twice = JSON.parse(core.libraryPair('Benzene', '71-43-2', ''));
assert.deepEqual(twice.models, []);
assert.equal(twice.problem, 'the two compounds must differ; both are Benzene');
console.log('brevant-page-core module: the compound table handed in, answers as brevant-cli');
