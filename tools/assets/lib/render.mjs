// SVG to pixels, through the cache.
import fs from 'node:fs';
import path from 'node:path';
import { PNG } from 'pngjs';
import { cachedFile, cachedValue, hashOf } from './cache.mjs';
import { packsDir } from './files.mjs';
import { fontConfig } from './fonts.mjs';
import { run } from './jobs.mjs';
import { inlineIcons, inlineSprites, rootOf } from './svg.mjs';

/** Pixels to a canvas unit. */
export const defaultScale = 1.5;

const packs = ['@iconify-json/noto', '@expo-google-fonts/lilita-one', '@expo-google-fonts/fredoka'];

/** Everything beside the SVG itself that decides how it comes out. */
const recipe = hashOf(
  ...packs.map((pack) => fs.readFileSync(path.join(packsDir, pack, 'package.json'))),
  ...['render.mjs', 'svg.mjs'].map((file) => fs.readFileSync(new URL(file, import.meta.url))),
);

export function pixelSize(svg, scale) {
  const { width, height } = rootOf(svg);
  return [width, height].map((units) => Math.max(1, Math.round(units * scale)));
}

/** Resolves to a PNG file of the picture. */
export async function renderToFile(svg, scale = defaultScale) {
  const source = inlineSprites(svg);
  const [width, height] = pixelSize(source, scale);
  return cachedFile([recipe, source, scale], 'png', async (file) => {
    const env = { FONTCONFIG_FILE: await fontConfig() };
    const args = ['--unlimited', `--width=${width}`, `--height=${height}`, `--output=${file}`];
    await run('rsvg-convert', args, { input: inlineIcons(source), env });
  });
}

/** Resolves to `{width, height, data}`: straight-alpha RGBA rows from the top. */
export async function render(svg, scale = defaultScale) {
  const { width, height, data } = PNG.sync.read(fs.readFileSync(await renderToFile(svg, scale)));
  return { width, height, data };
}

/** Resolves to the box `{x, y, width, height}` of all that shows, in canvas units, or to null. */
export function bounds(svg, scale = 1) {
  return cachedValue(['bounds', recipe, inlineSprites(svg), scale], async () => {
    const { width, height, data } = await render(svg, scale);
    let [left, top, right, bottom] = [width, height, 0, 0];
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        if (data[(y * width + x) * 4 + 3] === 0) continue;
        left = Math.min(left, x);
        top = Math.min(top, y);
        right = Math.max(right, x + 1);
        bottom = y + 1;
      }
    }
    if (right === 0) return null;
    const box = [left, top, right - left, bottom - top].map((pixels) => pixels / scale);
    return { x: box[0], y: box[1], width: box[2], height: box[3] };
  });
}
