// Where things are, and file access that other processes never see half done.
import { randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const toolsDir = fileURLToPath(new URL('..', import.meta.url));
export const projectDir = path.resolve(toolsDir, '../..');
export const assetsDir = path.join(projectDir, 'assets');
export const packsDir = path.join(projectDir, 'node_modules');

/** Every file under `dir`, relative to it and sorted; none if it does not exist. */
export function listFiles(dir) {
  if (!fs.existsSync(dir)) return [];
  return fs
    .readdirSync(dir, { withFileTypes: true })
    .flatMap((entry) =>
      entry.isDirectory()
        ? listFiles(path.join(dir, entry.name)).map((file) => `${entry.name}/${file}`)
        : [entry.name],
    )
    .sort();
}

/** An unused name beside `file`, with the same extension. Creates the folder. */
export function scratchNameFor(file) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  return path.join(path.dirname(file), `.${randomUUID()}${path.extname(file)}`);
}

/** Replaces `file` in one step, unless it already holds `content`. */
export function writeIfChanged(file, content) {
  const bytes = Buffer.from(content);
  if (fs.existsSync(file) && fs.readFileSync(file).equals(bytes)) return;
  const scratch = scratchNameFor(file);
  fs.writeFileSync(scratch, bytes);
  fs.renameSync(scratch, file);
}
