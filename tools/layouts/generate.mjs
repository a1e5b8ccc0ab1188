// Writes the shipped layouts from the silhouettes in shapes/. Involves no chance.
//   node tools/layouts/generate.mjs FOLDER
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { sizeOf } from './geometry.mjs';
import { withPiles } from './piles.mjs';
import { boundsOf, capstone, inset, readShapes } from './shapes.mjs';

// A stack is spelt bottom first: S is the silhouette; i, r and c lie on it half a tile further in
// all round, by rows and by columns; I, R and C do the same on the layer before them.
const INSETS = { i: { sides: true, ends: true }, r: { ends: true }, c: { sides: true } };

/** What lies hidden under the silhouette, to give a board its depth. */
const FOOTINGS = ['', 'Si', 'Sr', 'Sc', 'Src', 'SiSi', 'Scir', 'SrSc', 'SiSrc', 'ScSrSi', 'SrcSirc'];

/** What is seen on top. Pictures get the crowns that leave their outline easy to read. */
const PICTURE_CROWNS = ['SiII', 'S', 'Si', 'Sr', 'Sc'];
const ORNAMENT_CROWNS = ['SiIII', 'ScRC', 'Si', 'SrCR', 'SrRR', 'Sci', 'ScCC'];
const SMALL_CROWNS = ['SiII', 'Sc', 'Sr', 'SrC', 'ScR'];

/** Each shape is built once for each of these: about how many tiles, and whether with piles. */
const SMALL_BUILDS = [{ tiles: 18 }, { tiles: 30 }, { tiles: 39, piles: true }];
const FULL_BUILDS = [{ tiles: 57 }, { tiles: 78, piles: true }, { tiles: 96 }, { tiles: 123, piles: true }];

const FIRST_FULL_ID = 100;

/** The recording scenes cycle through these ids, and leave the board less room. */
const RECORDING = { firstId: 400, count: 50, width: 640, height: 570, tiles: [54, 102] };
const FULL_SCREEN_ID = 20039;

const countOf = (layers) => layers.flat().length;

function stack(shape, spelling) {
  const layers = [];
  for (const letter of spelling) {
    const rule = INSETS[letter.toLowerCase()];
    const beneath = letter in INSETS ? shape.tiles : layers.at(-1);
    layers.push(rule ? inset(beneath, rule) : shape.tiles);
  }
  return layers.filter((layer) => layer.length > 0);
}

/** `layers` topped up to whole triples, or nothing when no capstone would rest on them. */
function capped(layers) {
  const missing = (3 - (countOf(layers) % 3)) % 3;
  if (missing === 0) return layers;
  const cap = capstone(layers.at(-1), missing) ?? capstone(layers[0], missing);
  return cap && [...layers, cap];
}

/** `layers` with piles of the depth that makes whole triples; `turn` picks among the ways. */
function piled(layers, tiles, turn) {
  const least = tiles > 100 ? 6 : tiles > 50 ? 4 : 3;
  const ways = [least, least + 1, least + 2]
    .flatMap((depth) => withPiles(layers, depth))
    .filter((way) => countOf(way) % 3 === 0);
  return ways[turn % ways.length];
}

function toText(layers) {
  const { left, top } = boundsOf(layers.flat());
  const draw = (layer) => {
    const rows = [];
    for (const { x, y, mark = '#' } of layer) (rows[y - top] ??= [])[x - left] = mark;
    return Array.from(rows, (row = ['.']) => Array.from(row, (mark = '.') => mark).join(''));
  };
  return layers.map((layer) => `${draw(layer).join('\n')}\n`).join('---\n');
}

const written = new Set();

/** The new layout that comes nearest to `tiles`, with the crown whose turn it is if that will do. */
function build(shape, crowns, { tiles, piles }, turn) {
  const crownPenalty = tiles / 6;
  const choices = crowns.flatMap((_, skipped) => FOOTINGS.flatMap((footing) => {
    const bare = stack(shape, footing + crowns[(turn + skipped) % crowns.length]);
    const layers = (piles && piled(bare, tiles, turn)) || capped(bare);
    if (!layers || bare.length < 2 || written.has(toText(layers))) return [];
    return [{ layers, cost: Math.abs(countOf(layers) - tiles) + skipped * crownPenalty }];
  }));
  const { layers } = choices.sort((a, b) => a.cost - b.cost)[0];
  written.add(toText(layers));
  return layers;
}

function buildAll(families, builds) {
  return builds.flatMap((wanted, round) => families.flatMap(({ file, crowns }) =>
    readShapes(file).map((shape, index) => build(shape, crowns, wanted, index + round))));
}

function suitsRecording(layers) {
  const { width, height } = sizeOf(layers);
  const [least, most] = RECORDING.tiles;
  const count = countOf(layers);
  return width <= RECORDING.width && height <= RECORDING.height && count >= least && count <= most;
}

function numberedLayouts() {
  const small = buildAll([{ file: 'small', crowns: SMALL_CROWNS }], SMALL_BUILDS);
  const full = buildAll(
    [{ file: 'pictures', crowns: PICTURE_CROWNS }, { file: 'ornaments', crowns: ORNAMENT_CROWNS }],
    FULL_BUILDS);
  const suited = full.filter(suitsRecording);
  const recorded = Array.from({ length: RECORDING.count }, (_, index) =>
    suited[Math.floor((index * suited.length) / RECORDING.count)]);
  const rest = full.filter((layers) => !recorded.includes(layers));
  rest.splice(RECORDING.firstId - FIRST_FULL_ID, 0, ...recorded);

  const heart = readShapes('pictures').find((shape) => shape.name === 'heart');
  return [
    ...small.map((layers, index) => [1 + index, layers]),
    ...rest.map((layers, index) => [FIRST_FULL_ID + index, layers]),
    [FULL_SCREEN_ID, build(heart, ['SiII'], { tiles: 150, piles: true }, 0)],
  ];
}

const [folder] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node tools/layouts/generate.mjs FOLDER');
  process.exit(2);
}
mkdirSync(folder, { recursive: true });
const layouts = numberedLayouts();
for (const [id, layers] of layouts) writeFileSync(join(folder, `Level_${id}.txt`), toText(layers));
console.log(`${layouts.length} layouts written to ${folder}`);
