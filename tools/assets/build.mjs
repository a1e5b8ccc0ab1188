// Turns the sources under assets/ into the files that the game loads. See docs/assets.md.
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { hashOf } from './lib/cache.mjs';
import { assetsDir, listFiles, projectDir, toolsDir } from './lib/files.mjs';
import { Output } from './lib/output.mjs';

/** Changes whenever anything that the build reads does. */
function sourcesHash() {
  const under = (dir) => listFiles(dir).map((file) => path.join(dir, file));
  const files = [...under(assetsDir), ...under(toolsDir), `${projectDir}/package-lock.json`];
  return hashOf(...files.flatMap((f) => [path.relative(projectDir, f), fs.readFileSync(f)]));
}

try {
  const { values } = parseArgs({ options: { out: { type: 'string' } } });
  const output = new Output(path.resolve(values.out ?? path.join(projectDir, 'build/assets')));
  const sources = sourcesHash();
  if (!output.isBuiltFrom(sources)) {
    const { buildAll } = await import('./lib/pipeline.mjs');
    await buildAll(output);
    output.commit(sources);
  }
} catch (error) {
  console.error(`Asset build failed: ${error.message}`);
  if (error.cause instanceof TypeError || error.cause instanceof ReferenceError) {
    console.error(error.cause.stack);
  }
  process.exit(1);
}
