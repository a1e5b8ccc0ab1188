#!/usr/bin/env node
// Builds the game and prints every speed and memory figure beside its limit. The exit status tells
// whether all are met. See docs/performance.md.
import { spawn, spawnSync } from 'node:child_process';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

const TOUR = ['--gtest_filter=Tour.*'];
const LONG_GAME = ['--gtest_filter=*AGameThatIsDrawn*', '--gtest_also_run_disabled_tests'];
const LAUNCHES = 9;
const MOST_EXTRA_MB = 120;
const TICKS_PER_SECOND = 100;

const root = path.resolve(fileURLToPath(import.meta.url), '../..');
const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { built: { type: 'string' } },
});
const build = path.resolve(values.built ?? path.join(root, 'build'));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pellora-measure-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true }));

const median = (numbers) => [...numbers].sort((a, b) => a - b)[numbers.length >> 1];
const nowMs = () => Number(process.hrtime.bigint()) / 1e6;

function row(name, value, limit, details = '') {
  const verdict = value <= limit ? 'ok' : 'OVER';
  if (verdict !== 'ok') process.exitCode = 1;
  const figures = `${value.toFixed(2).padStart(8)} ${String(limit).padStart(5)}`;
  console.log(`  ${name.padEnd(46)}${figures}  ${verdict.padEnd(4)}  ${details}`);
}

/** Starts a built program with no display, no GPU and no sound card, and with the probe in it. */
function start(program, args = [], env = {}) {
  const startedAt = nowMs();
  const child = spawn(path.join(build, program), args, {
    cwd: root,
    env: {
      ...process.env,
      SDL_VIDEODRIVER: 'offscreen',
      SDL_AUDIODRIVER: 'dummy',
      LIBGL_ALWAYS_SOFTWARE: '1',
      LD_PRELOAD: path.join(build, 'tools/libprobe.so'),
      ...env,
    },
  });
  let [output, log] = ['', ''];
  child.stdout.on('data', (text) => (output += text));
  child.stderr.on('data', (text) => (log += text));
  const probed = (figure) => Number(log.match(`probe ${figure} (.*)`)?.[1]);
  const ended = once(child, 'close').then(([status]) => {
    if (status !== 0) throw new Error(`${program} failed:\n${(log + output).slice(-3000)}`);
    const firstFrameMs = probed('first_frame_ms') - startedAt;
    return { output, firstFrameMs, peakMb: probed('peak_kb') / 1024 };
  });
  const untilShown = async () => {
    while (child.exitCode === null && !probed('first_frame_ms')) await sleep(20);
  };
  return { child, ended, untilShown };
}

const run = (...args) => start(...args).ended;

/** Runs the real game from a new save until `meanwhile(pid)`, begun at its first frame, is done. */
async function play(options = [], meanwhile) {
  const folder = fs.mkdtempSync(`${scratch}/`);
  const game = start('pellora', ['--size=720x1280', `--data-dir=${folder}`, ...options]);
  await game.untilShown();
  await meanwhile?.(game.child.pid);
  game.child.kill('SIGTERM');
  return game.ended;
}

async function firstFrame() {
  const [bare, game] = [[], []];
  for (let launch = 0; launch < LAUNCHES; launch++) {
    bare.push((await run('bare-window')).firstFrameMs);
    game.push((await play()).firstFrameMs);
  }
  const details = `${median(game).toFixed(0)} ms, bare ${median(bare).toFixed(0)} ms`;
  row(`times the bare window, median of ${LAUNCHES}`, median(game) / median(bare), 1.5, details);
}

async function screens() {
  const { output } = await run('test_tour', TOUR, { PELLORA_DRAW: 'timed' });
  for (const line of output.split('\n').filter((text) => text.startsWith('{'))) {
    const { screen, frames, drawn, wall, work } = JSON.parse(line);
    const times = Object.entries(wall).map(([name, ms]) => `${name} ${ms.toFixed(1).padStart(4)}`);
    const byWork = (work.p99 / work.bare).toFixed(2);
    const details = `ms: ${times.join(', ')}; by work ${byWork}; drew ${drawn}/${frames}`;
    row(`${screen}: p99, times the bare loop`, wall.p99 / wall.bare, 2, details);
  }
}

async function memory() {
  const bare = (await run('bare-window')).peakMb;
  for (const [name, program, args] of [
    ['the tour', 'test_tour', TOUR],
    ['the long game', 'test_long_game', LONG_GAME],
  ]) {
    const { peakMb } = await run(program, args, { PELLORA_DRAW: 'alone' });
    const details = `peak ${peakMb.toFixed(0)} MB, bare ${bare.toFixed(0)} MB`;
    row(`MB over the bare window: ${name}`, peakMb - bare, MOST_EXTRA_MB, details);
  }
}

/** A board that nobody touches stands still. */
async function idle() {
  const [settlingSeconds, seconds] = [8, 5];
  const busySeconds = (pid) => {
    const [user, system] = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(' ').slice(13);
    return (Number(user) + Number(system)) / TICKS_PER_SECOND;
  };
  await play(['--scene=NewScene'], async (pid) => {
    await sleep(settlingSeconds * 1000);
    const before = busySeconds(pid);
    await sleep(seconds * 1000);
    row('cores busy on a screen at rest', (busySeconds(pid) - before) / seconds, 0.1);
  });
}

async function benchmarks() {
  const { output } = await run('pellora-bench', ['--benchmark_format=json']);
  const results = JSON.parse(output).benchmarks;
  for (const [name, figure, limit] of [
    ['TilesUpdateAndBatch', 'real_time', 1],
    ['TilesUpdateAndBatch', 'draw_calls', 10],
    ['TilesWholeFrame', 'times_bare', 1.3],
    ['BoardBuildAndDeal', 'real_time', 1000],
    ['BoardBestMove', 'real_time', 50],
    ['SaveLevel300Player', 'median_ms', 2],
    ['LoadAllConfiguration', 'real_time', 30],
    ['LargestBoardUpdateAndBatch', 'real_time', 1],
    ['LargestBoardWholeFrame', 'times_bare', 1.5],
    ['StartUpWithTheServerOutOfReach', 'refused_home_times_built_in', 1.5],
    ['StartUpWithTheServerOutOfReach', 'silent_home_times_built_in', 1.5],
    ['StartUpWithTheServerOutOfReach', 'silent_play_times_built_in', 1.5],
  ]) {
    const result = results.find((each) => each.name.split('/')[0] === name);
    row(`${name}: ${figure === 'real_time' ? result.time_unit : figure}`, result[figure], limit);
  }
}

const measurements = { firstFrame, screens, memory, idle, benchmarks };
const chosen = positionals.length > 0 ? positionals : Object.keys(measurements);
if (!chosen.every((name) => name in measurements)) {
  console.error(`usage: measure.mjs [--built FOLDER] [${Object.keys(measurements).join('|')}]...`);
  process.exit(2);
}
const preparations = [
  ['tools/setup.sh'],
  ['cmake', '-S', '.', '-B', build, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release'],
  ['cmake', '--build', build, '--target', 'measured'],
];
for (const [program, ...args] of values.built ? [] : preparations) {
  if (spawnSync(program, args, { cwd: root, stdio: ['inherit', 2, 2] }).status !== 0) process.exit(1);
}
for (const name of chosen) {
  console.log(`${name.padEnd(48)}measured limit`);
  await measurements[name]();
}
