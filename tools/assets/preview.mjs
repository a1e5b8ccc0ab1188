// Draws a labelled contact sheet of the built sprites whose paths start with one of the prefixes.
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { PNG } from 'pngjs';
import { projectDir } from './lib/files.mjs';
import { decodePage } from './lib/page_file.mjs';
import { renderToFile } from './lib/render.mjs';
import { svgDocument } from './lib/svg.mjs';

const usage = 'usage: preview.mjs PREFIX[,...] OUT.png [--zoom N] [--back COLOUR] [--from DIR]';
const [sheetWidth, gap, labelHeight, letterWidth, tallest] = [1600, 12, 16, 6.2, 640];

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { zoom: { type: 'string' }, back: { type: 'string' }, from: { type: 'string' } },
});
const { zoom = 1, back = '#6FA8C9', from = path.join(projectDir, 'build/assets') } = values;
if (positionals.length !== 2) {
  console.error(usage);
  process.exit(2);
}
const prefixes = positionals[0].split(',');
const index = JSON.parse(fs.readFileSync(path.join(from, 'sprites.json'), 'utf8'));
const pages = [];

function imageOf(sprite, [x, y, width, height], target) {
  const file = path.join(from, index.pages[sprite.page].file);
  pages[sprite.page] ??= decodePage(fs.readFileSync(file));
  const cut = new PNG({ width, height });
  PNG.bitblt(pages[sprite.page], cut, sprite.rect[0] + x, sprite.rect[1] + y, width, height, 0, 0);
  const href = `data:image/png;base64,${PNG.sync.write(cut).toString('base64')}`;
  const [left, top, w, h] = target;
  const place = `x="${left}" y="${top}" width="${w}" height="${h}"`;
  return `<image ${place} preserveAspectRatio="none" href="${href}"/>`;
}

/** The three bands of one axis, each as its start and length in the sprite and on the sheet. */
function bands(pixels, units, before, after, length, fit) {
  const source = [0, before, units - after, units].map((at) => Math.round((at * pixels) / units));
  const target = [0, before * fit, length - after * fit, length].map(Math.round);
  return [0, 1, 2]
    .map((i) => [source[i], source[i + 1] - source[i], target[i], target[i + 1] - target[i]])
    .filter(([, sourceLength]) => sourceLength > 0);
}

function cellOf(label, sprite, stretch = [1, 1]) {
  const fit = Math.min(Number(zoom), tallest / sprite.size[1]);
  const [width, height] = sprite.size.map((side, axis) => Math.round(side * stretch[axis] * fit));
  const [left, top, right, bottom] = sprite.border ?? [0, 0, 0, 0];
  const rows = bands(sprite.rect[3], sprite.size[1], top, bottom, height, fit);
  const columns = bands(sprite.rect[2], sprite.size[0], left, right, width, fit);
  const slices = rows.flatMap(([y, h, ty, th]) =>
    columns.map(([x, w, tx, tw]) => imageOf(sprite, [x, y, w, h], [tx, ty, tw, th])),
  );
  const text = `<text y="${height + 12}" font-family="Fredoka" font-size="12">${label}</text>`;
  const labelWidth = Math.ceil(label.length * letterWidth);
  return { width: Math.max(width, labelWidth), height, body: slices.join('') + text };
}

const cells = Object.keys(index.sprites)
  .sort((a, b) => a.localeCompare(b, 'en', { numeric: true }))
  .flatMap((name) => {
    const prefix = prefixes.find((candidate) => name.startsWith(candidate));
    if (prefix === undefined) return [];
    const sprite = index.sprites[name];
    const label = name.slice(prefix.lastIndexOf('/') + 1);
    return [cellOf(label, sprite), ...(sprite.border ? [cellOf('', sprite, [2, 1.3])] : [])];
  });

let [x, y, rowHeight, sheet] = [gap, gap, 0, ''];
for (const { width, height, body } of cells) {
  if (x + width > sheetWidth) [x, y, rowHeight] = [gap, y + rowHeight, 0];
  sheet += `<g transform="translate(${x} ${y})">${body}</g>`;
  x += width + gap;
  rowHeight = Math.max(rowHeight, height + labelHeight + gap);
}
const backdrop = `<rect width="100%" height="100%" fill="${back}"/>`;
const picture = await renderToFile(svgDocument(sheetWidth, y + rowHeight, backdrop + sheet), 1);
fs.copyFileSync(picture, positionals[1]);
