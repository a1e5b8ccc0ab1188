// Renders sprites and packs them into pages.
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import { Worker } from 'node:worker_threads';
import { groupOf, maxPageSideOf } from '../atlas_rules.mjs';
import { cachedFile, cachedValue } from './cache.mjs';
import { blaming, withCore } from './jobs.mjs';
import { pack } from './packer.mjs';
import { decodePage, headerOf } from './page_file.mjs';
import { renderToFile } from './render.mjs';
import { solidCore } from './solid_core.mjs';

const margin = 2;
const painter = new URL('page_worker.mjs', import.meta.url);
const painterCode = [painter, new URL('page_file.mjs', painter)].map((f) => fs.readFileSync(f));
const coreCode = fs.readFileSync(new URL('solid_core.mjs', painter));

/** Sprites of a group that look alike share one place. */
function layOut(sprites) {
  const groups = new Map();
  for (const sprite of sprites) {
    const group = groupOf(sprite).replace(/[^\w-]/g, '-');
    const [width, height] = [sprite.pixelWidth + 2 * margin, sprite.pixelHeight + 2 * margin];
    if (!groups.has(group)) groups.set(group, new Map());
    const boxes = groups.get(group);
    const look = `${sprite.scale} ${sprite.svg}`;
    if (!boxes.has(look)) boxes.set(look, { alike: [], width, height });
    boxes.get(look).alike.push(sprite);
  }
  return [...groups].flatMap(([group, boxes]) =>
    pack([...boxes.values()], maxPageSideOf(group)).map(({ width, height, places }, index) => ({
      file: `pages/${group}-${index}.page`,
      width,
      height,
      places: places.map(({ box, x, y }) => ({ alike: box.alike, x: x + margin, y: y + margin })),
    })),
  );
}

async function paint({ width, height, places }) {
  const pictures = await Promise.all(
    places.map(async ({ alike: [sprite], x, y }) => ({
      source: await blaming(sprite.origin, () => renderToFile(sprite.svg, sprite.scale)),
      x,
      y,
    })),
  );
  const contents = pictures.map(({ source, x, y }) => [path.basename(source), x, y]);
  const inputs = [...painterCode, width, height, margin, contents];
  const painted = await cachedFile(inputs, 'page', (file) => {
    const workerData = { width, height, margin, pictures, file };
    return withCore(() => once(new Worker(painter, { workerData }), 'exit'));
  });
  return fs.readFileSync(painted);
}

const rectOf = ({ alike: [sprite], x, y }) => [x, y, sprite.pixelWidth, sprite.pixelHeight];

function coresOf(image, rects) {
  return cachedValue([coreCode, image, rects], () => {
    const pixels = decodePage(image);
    return rects.map((rect) => solidCore(pixels, rect));
  });
}

/** Adds the pages and their index, sprites.json, to the output. */
export async function buildAtlas(sprites, output) {
  const pages = layOut(sprites);
  const images = await Promise.all(pages.map(paint));
  const cores = await Promise.all(pages.map((page, i) => coresOf(images[i], page.places.map(rectOf))));
  const index = { pages: [], sprites: {} };
  pages.forEach(({ file, width, height, places }, page) => {
    output.add(file, images[page]);
    index.pages.push({ file, width, height, opaque: headerOf(images[page]).opaque === 1 });
    places.forEach((place, i) => {
      const core = cores[page][i] ?? undefined;
      for (const { path: name, size, border } of place.alike) {
        index.sprites[name] = { page, rect: rectOf(place), size, border, core };
      }
    });
  });
  output.add('sprites.json', index);
}
