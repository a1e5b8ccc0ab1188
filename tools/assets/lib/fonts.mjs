// The game's fonts, which are also the only ones that text in an SVG can use.
import fs from 'node:fs';
import path from 'node:path';
import { cacheDir, cachedFile } from './cache.mjs';
import { packsDir, writeIfChanged } from './files.mjs';

const fontPacks = path.join(packsDir, '@expo-google-fonts');

export const fontFiles = {
  title: path.join(fontPacks, 'lilita-one/400Regular/LilitaOne_400Regular.ttf'),
  body: path.join(fontPacks, 'fredoka/600SemiBold/Fredoka_600SemiBold.ttf'),
  fallback: '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf',
  fallback_cjk: '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc',
};

/** Resolves to a fontconfig file that hides the machine's own fonts and settings. */
export function fontConfig() {
  const dir = path.join(cacheDir, 'fonts');
  const config = `<fontconfig>
  <dir prefix="relative">../fonts</dir>
  <cachedir>${dir.replaceAll('&', '&amp;')}-index</cachedir>
</fontconfig>`;
  return cachedFile([config], 'conf', (file) => {
    for (const [name, source] of Object.entries(fontFiles)) {
      writeIfChanged(path.join(dir, `${name}.ttf`), fs.readFileSync(source));
    }
    fs.writeFileSync(file, config);
  });
}
