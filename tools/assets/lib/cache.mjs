// Files kept under the hash of whatever made them. Several builds may share one cache at once.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { projectDir, scratchNameFor } from './files.mjs';

export const cacheDir = path.resolve(
  process.env.PELLORA_ASSET_CACHE || path.join(projectDir, 'build/asset-cache'),
);

/** A key for the given buffers, strings and plain values. */
export function hashOf(...parts) {
  const hash = createHash('sha256');
  for (const part of parts) {
    const bytes = Buffer.isBuffer(part) ? part : Buffer.from(JSON.stringify(part ?? null));
    hash.update(`${bytes.length}:`).update(bytes);
  }
  return hash.digest('hex').slice(0, 32);
}

const pending = new Map();

async function produce(file, make) {
  if (fs.existsSync(file)) return file;
  const scratch = scratchNameFor(file);
  try {
    await make(scratch);
    fs.renameSync(scratch, file);
  } finally {
    fs.rmSync(scratch, { force: true });
  }
  return file;
}

/**
 * Resolves to the cached file for the list `inputs`. If there is none yet, `make(file)` is
 * awaited to write it.
 */
export function cachedFile(inputs, extension, make) {
  const key = hashOf(...inputs);
  const file = path.join(cacheDir, key.slice(0, 2), `${key}.${extension}`);
  if (!pending.has(file)) pending.set(file, produce(file, make));
  return pending.get(file);
}

/** The same for a value that JSON can hold. */
export async function cachedValue(inputs, compute) {
  const file = await cachedFile(inputs, 'json', async (scratch) =>
    fs.writeFileSync(scratch, JSON.stringify(await compute())),
  );
  return JSON.parse(fs.readFileSync(file, 'utf8'));
}
