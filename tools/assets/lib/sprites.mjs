// Gathers every sprite: drawn by hand, taken from the icon pack, or derived by a generator.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { assetsDir, listFiles, toolsDir } from './files.mjs';
import { blaming } from './jobs.mjs';
import { defaultScale, pixelSize } from './render.mjs';
import { outlinedIcon, rootOf, svgDocument } from './svg.mjs';

const packIconSize = 96;

function drawnSprites() {
  const dir = path.join(assetsDir, 'sprites');
  return listFiles(dir)
    .filter((file) => file.endsWith('.svg'))
    .map((file) => ({
      path: file.slice(0, -'.svg'.length),
      svg: fs.readFileSync(path.join(dir, file), 'utf8'),
      origin: `assets/sprites/${file}`,
    }));
}

function packSprites() {
  const file = path.join(assetsDir, 'icons.json');
  const entries = fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : {};
  return Object.entries(entries).map(([name, entry]) => {
    const { icon = entry, size = packIconSize, outline } = entry;
    const image = `<image href="noto:${icon}" width="${size}" height="${size}"/>`;
    const svg = outline ? outlinedIcon(icon, size, outline) : svgDocument(size, size, image);
    return { path: name, svg, origin: `assets/icons.json, ${name}` };
  });
}

function generatedSprites(context) {
  const dir = path.join(toolsDir, 'generators');
  return listFiles(dir)
    .filter((file) => /^[^/]+\.mjs$/.test(file))
    .map((file) =>
      blaming(`generators/${file}`, async () => {
        const { default: generate } = await import(pathToFileURL(path.join(dir, file)));
        const sprites = (await generate(context)) ?? [];
        return sprites.map((each) => ({ ...each, origin: `generators/${file}, ${each.path}` }));
      }),
    );
}

function checkBorder(border, [width, height]) {
  const [left, top, right, bottom] = border;
  const isWellFormed = border.length === 4 && border.every((side) => side >= 0);
  if (!isWellFormed || left + right > width || top + bottom > height) {
    throw new Error('a border is four numbers, left top right bottom, that fit the picture');
  }
}

/** Completes a sprite from the attributes of its root element. */
function measured(sprite) {
  const root = rootOf(sprite.svg);
  const {
    size = [root.width, root.height],
    scale = Number(root['data-scale'] ?? defaultScale),
    border = root['data-border']?.trim().split(/\s+/).map(Number),
    page = root['data-page'],
  } = sprite;
  if (!(scale > 0)) throw new Error('the scale must be a positive number');
  if (border) checkBorder(border, size);
  const [pixelWidth, pixelHeight] = pixelSize(sprite.svg, scale);
  return { ...sprite, size, scale, border, page, pixelWidth, pixelHeight };
}

export async function collectSprites(context) {
  const lists = await Promise.all([
    drawnSprites(),
    blaming('assets/icons.json', packSprites),
    ...generatedSprites(context),
  ]);
  const byPath = new Map();
  for (const sprite of lists.flat()) {
    const rival = byPath.get(sprite.path);
    if (rival) throw new Error(`${sprite.origin}: ${rival.origin} has the same path`);
    byPath.set(sprite.path, await blaming(sprite.origin, () => measured(sprite)));
  }
  return [...byPath.values()];
}
