// Puts a built building together as the game does, from its model and its cut sprites: unpainted
// with its buttons, half painted, and in each colour.
//   node tools/assets/preview_building.mjs lounge sheet.png [--from build/assets]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { PNG } from 'pngjs';
import { tag } from './buildings/markup.mjs';
import { PICTURE } from './buildings/source.mjs';
import { decodePage } from './lib/page_file.mjs';
import { svgDocument } from './lib/svg.mjs';

const BUTTON_RADIUS = 40;
const colourings = [() => 0, (i) => (i % 2 ? 0 : 1 + (i % 3)), () => 1, () => 2, () => 3];

const { values, positionals } = parseArgs({ options: { from: { type: 'string' } }, allowPositionals: true });
const [name, sheet] = positionals;
const read = (file) => fs.readFileSync(path.join(values.from ?? 'build/assets', file));
const atlas = JSON.parse(read('sprites.json'));
const model = JSON.parse(read('models/NewBuildingConfigModel.json'));
const building = model.find((config) => config.name === `building_${name}`);
if (!building || !sheet) {
  console.error('Give the name of a building, such as lounge, and the PNG file to write.');
  process.exit(1);
}

const usedPages = new Set();

function sprite(item, colour) {
  const { page, rect, size } = atlas.sprites[`buildings/${building.name}/${item.sprite}_${colour}`];
  const [width, height] = size;
  const place = { x: item.position.x - width / 2, y: -item.position.y - height / 2, width, height };
  usedPages.add(page);
  return tag('svg', { ...place, viewBox: rect.join(' ') }, tag('use', { href: `#page${page}` }));
}

function button({ btnUpgradePos: { x, y } }) {
  return tag('circle', { cx: x, cy: -y, r: BUTTON_RADIUS, fill: '#2b93e8', opacity: 0.3 });
}

const panels = colourings.map((colourOf, panel) => {
  const items = building.item_details.map((item, i) => sprite(item, colourOf(i)));
  const buttons = panel === 0 ? building.item_details.map(button) : [];
  const transform = `translate(${(panel + 0.5) * PICTURE.width} ${PICTURE.height / 2})`;
  return tag('g', { transform }, [...items, ...buttons].join(''));
});
const images = [...usedPages].map((page) => {
  const { file, width, height } = atlas.pages[page];
  const href = `data:image/png;base64,${PNG.sync.write(decodePage(read(file))).toString('base64')}`;
  return tag('image', { id: `page${page}`, width, height, href });
});
const body = tag('defs', {}, images.join('')) + panels.join('');
const input = svgDocument(panels.length * PICTURE.width, PICTURE.height, body);
execFileSync('rsvg-convert', ['--unlimited', `--output=${sheet}`], { input });
