import fs from 'node:fs';
import path from 'node:path';
import { writeIfChanged } from './files.mjs';

/**
 * The folder of built assets. Nothing in it changes before `commit`, so a failed build leaves the
 * last good one in place, and only files that an earlier build wrote are ever removed.
 */
export class Output {
  #dir;
  #recordFile;
  #previous = { sources: '', files: [] };
  #files = new Map();

  constructor(dir) {
    this.#dir = dir;
    this.#recordFile = path.join(dir, '.build-record');
    if (fs.existsSync(this.#recordFile)) {
      const [sources, ...files] = fs.readFileSync(this.#recordFile, 'utf8').split('\n');
      this.#previous = { sources, files };
    }
  }

  isBuiltFrom(sources) {
    const isPresent = (file) => fs.existsSync(path.join(this.#dir, file));
    return this.#previous.sources === sources && this.#previous.files.every(isPresent);
  }

  /** Adds a file: a buffer or text as it stands, any other value as JSON. */
  add(file, content) {
    if (this.#files.has(file)) throw new Error(`${file} is produced twice`);
    const isRaw = typeof content === 'string' || Buffer.isBuffer(content);
    this.#files.set(file, isRaw ? content : `${JSON.stringify(content)}\n`);
  }

  copy(file, source) {
    this.add(file, fs.readFileSync(source));
  }

  commit(sources) {
    for (const [file, content] of this.#files) writeIfChanged(path.join(this.#dir, file), content);
    for (const file of this.#previous.files) {
      if (!this.#files.has(file)) fs.rmSync(path.join(this.#dir, file), { force: true });
    }
    writeIfChanged(this.#recordFile, [sources, ...[...this.#files.keys()].sort()].join('\n'));
  }
}
