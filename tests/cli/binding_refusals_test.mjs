// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's view bindings answer options they refuse with the refusal as its value, the one
// runCommand gives for the same command line: the page marks the field by its option.
// Usage: node binding_refusals_test.mjs BIN_DIR
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const bin = process.argv[2];
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = bin;
const { default: createBrevantCore } = await import(path.join(bin, 'brevant-page-core.mjs'));
const core = await createBrevantCore({ wasmBinary: readFileSync(path.join(bin, 'brevant-page-core.wasm')) });

function with_list(args, call) {
  const list = new core.StringList();
  args.forEach((arg) => list.push_back(arg));
  try {
    return call(list);
  } finally {
    list.delete();
  }
}

const column = ['mccabe-thiele', '--system', 'Ethanol-Water', '--pressure', '760', '--feed', '2', '--q', '1',
  '--distillate', '0.6', '--bottoms', '0.05', '--reflux-factor', '1.5'];
// [binding, its arguments, the brevant-cli command line refused alike, the option at fault]
const cases = [
  ['dewLine', (l) => core.dewLine(l), ['diagram', '--system', 'Ethanol-Water', '--pressure', '-5'], 'pressure'],
  ['dewLine', (l) => core.dewLine(l), ['pxy', '--system', 'No-Such-System', '--temperature', '80'], 'system'],
  ['raoultCurves', (l) => core.raoultCurves(l), ['mccabe-thiele', '--system', 'No-Such-System', '--pressure', '760'], 'system'],
  ['raoultCurves', (l) => core.raoultCurves(l), ['pxy', '--system', 'Ethanol-Water', '--temperature', '80', '--unit', 'furlong'], 'unit'],
  ['columnProposal', (l) => core.columnProposal(l), column, 'feed'],
  ['exploreBlock', (l) => core.exploreBlock(l), column, 'feed'],
  ['exploreBlock', (l) => core.exploreBlock(l), ['azeotrope', '--system', 'Ethanol-Water', '--pressure-range', '760:100'], 'pressure-range'],
  ['diagramBlock', (l) => core.diagramBlock(l, 0.1), ['diagram', '--system', 'Ethanol-Water', '--pressure', 'abc'], 'pressure'],
  ['pointStill', (l) => core.pointStill(l), ['point', '--system', 'Ethanol-Water', '--pressure', '760', '--composition', '1.5'], 'composition'],
];

for (const [name, call, command, option] of cases) {
  // diagramBlock and pointStill take the options without the command's name.
  const args = name === 'diagramBlock' || name === 'pointStill' ? command.slice(1) : command;
  const answer = with_list(args, call);
  const expected = JSON.parse(with_list(command, (l) => core.runCommand(l)).refusal);
  assert.equal(expected.option, option, `${command.join(' ')}: ${expected.sentence}`);
  assert.deepEqual(JSON.parse(answer), expected, `${name} ${args.join(' ')}`);
}

// An accepted command line is still answered with the view's value, not a refusal.
const dew = JSON.parse(with_list(['diagram', '--system', 'Ethanol-Water', '--pressure', '760', '--points', '5'], (l) => core.dewLine(l)));
assert.deepEqual(Object.keys(dew), ['y', 'x', 'T']);
console.log(`brevant-page-core: ${cases.length} refused command lines answered as refusals`);
