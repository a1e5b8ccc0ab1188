// Renders sprites and packs them into pages.
import { once } from 'node:events';
import fs from 'node:fs';
import path from 'node:path';
import { Worker } from 'node:worker_threads';
import { groupOf, maxPageSide } from '../atlas_rules.mjs';
import { cachedFile } from './cache.mjs';
import { blaming, withCore } from './jobs.mjs';
import { pack } from './packer.mjs';
import { renderToFile } from './render.mjs';

const margin = 2;
const painter = new URL('page_worker.mjs', import.meta.url);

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
    pack([...boxes.values()], maxPageSide).map(({ width, height, places }, index) => ({
      file: `pages/${group}-${index}.png`,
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
  const inputs = [fs.readFileSync(painter), width, height, margin, contents];
  const painted = await cachedFile(inputs, 'png', (file) => {
    const workerData = { width, height, margin, pictures, file };
    return withCore(() => once(new Worker(painter, { workerData }), 'exit'));
  });
  return fs.readFileSync(painted);
}

function hasAlpha(png) {
  const [colourTypeOffset, alphaBit] = [25, 4];
  return (png[colourTypeOffset] & alphaBit) !== 0;
}

/** Adds the pages and their index, sprites.json, to the output. */
export async function buildAtlas(sprites, output) {
  const pages = layOut(sprites);
  const images = await Promise.all(pages.map(paint));
  const index = { pages: [], sprites: {} };
  pages.forEach(({ file, width, height, places }, page) => {
    output.add(file, images[page]);
    index.pages.push({ file, width, height, opaque: !hasAlpha(images[page]) });
    for (const { alike, x, y } of places) {
      for (const { path: name, pixelWidth, pixelHeight, size, border } of alike) {
        index.sprites[name] = { page, rect: [x, y, pixelWidth, pixelHeight], size, border };
      }
    }
  });
  output.add('sprites.json', index);
}
