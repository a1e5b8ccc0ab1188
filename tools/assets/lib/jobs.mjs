// Work that runs side by side, one job to a core.
import { execFile } from 'node:child_process';
import os from 'node:os';

let freeSlots = Math.max(1, os.cpus().length);
const waiting = [];

/** Runs `job` once a core is free. A job must not wait for another one. */
export async function withCore(job) {
  if (freeSlots > 0) freeSlots--;
  else await new Promise((resolve) => waiting.push(resolve));
  try {
    return await job();
  } finally {
    const next = waiting.shift();
    if (next) next();
    else freeSlots++;
  }
}

/** Runs a program and resolves to its output, or fails with what it complained of. */
export function run(program, args, { input = '', env = {}, cwd } = {}) {
  const options = { cwd, env: { ...process.env, ...env }, encoding: 'buffer', maxBuffer: 2 ** 29 };
  const start = (resolve, reject) => {
    const child = execFile(program, args, options, (error, stdout, stderr) => {
      if (error) reject(new Error(`${program}: ${stderr.toString().trim() || error.message}`));
      else resolve(stdout);
    });
    // A program that stops reading early is judged by its exit status.
    child.stdin.on('error', () => {});
    child.stdin.end(input);
  };
  return withCore(() => new Promise(start));
}

/** Runs `job`, putting the name of the source at fault before any error. */
export async function blaming(source, job) {
  try {
    return await job();
  } catch (error) {
    throw new Error(`${source}: ${error.message}`, { cause: error.cause ?? error });
  }
}
