// The steps of a build.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { buildAtlas } from './atlas.mjs';
import { cachedFile, cachedValue } from './cache.mjs';
import { assetsDir, listFiles, toolsDir } from './files.mjs';
import { fontFiles } from './fonts.mjs';
import { blaming, run } from './jobs.mjs';
import { bounds, render } from './render.mjs';
import { collectSprites } from './sprites.mjs';

/** What generators and the sound step are handed. */
function contextFor(output) {
  return {
    assetsDir,
    list: (folder) => listFiles(path.join(assetsDir, folder)),
    read: (file) => fs.readFileSync(path.join(assetsDir, file), 'utf8'),
    emit: (file, content) => output.add(file, content),
    emitFile: (file, source) => output.copy(file, source),
    render,
    bounds,
    run,
    cachedFile,
    cachedValue,
  };
}

async function copyData(context) {
  const isData = (file) => /\.(json|txt)$/.test(file) && file !== 'icons.json';
  for (const file of context.list('').filter(isData)) {
    const text = context.read(file);
    if (file.endsWith('.json')) await blaming(`assets/${file}`, () => JSON.parse(text));
    context.emit(file, text);
  }
}

async function buildSounds(context) {
  const step = path.join(toolsDir, 'sounds.mjs');
  if (!fs.existsSync(step)) return;
  const { default: build } = await import(pathToFileURL(step));
  await build(context);
}

export async function buildAll(output) {
  const context = contextFor(output);
  for (const [name, file] of Object.entries(fontFiles)) output.copy(`fonts/${name}.ttf`, file);
  await Promise.all([
    copyData(context),
    collectSprites(context).then((sprites) => buildAtlas(sprites, output)),
    blaming('sounds', () => buildSounds(context)),
  ]);
}
