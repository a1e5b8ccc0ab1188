#!/usr/bin/env node
// Plays the game in a process of its own, kills that with SIGKILL at a random moment, and checks that
// the next launch has all the progress: every level won, and exactly the prizes of those levels.
//
//   node tools/kill_during_play.mjs [--rounds 200] [--driver build/pellora-drive]

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { randomInt } from 'node:crypto';
import { once } from 'node:events';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';
import { setTimeout as sleep } from 'node:timers/promises';
import { parseArgs } from 'node:util';

const { values: options } = parseArgs({
  options: { rounds: { type: 'string' }, driver: { type: 'string' } },
});
const ROUNDS = Number(options.rounds ?? 200);
const DRIVER = options.driver ?? 'build/pellora-drive';

const WIN_DIAMONDS = 1;
const CHEST_DIAMONDS = 1000;
const DIAMOND = 5;
const MOST_MOVES = 90;
const FIRST_LAUNCH = Date.parse('2027-03-10T12:00:00Z');
const MS_BETWEEN_LAUNCHES = 10 * 60 * 1000;
const BUTTONS = ['btnConfirm', 'btnClaim', 'btnNext', 'BtnPlay'];

// Short levels that cannot be lost, a streak chest after each, and nothing to interrupt them.
const LEVELS = Array(11).fill({ uniqTileBoardModels: [{ id: 4, uniqTileCount: 2 }] });
const REMOTE = {
  full_random_levels: LEVELS,
  second_full_random_levels: LEVELS,
  diamond_win_earning: WIN_DIAMONDS,
  win_streak_model: {
    enabled: true,
    durationInHours: 72,
    streakRewards: { 1: [{ giftType: DIAMOND, amount: CHEST_DIAMONDS }] },
  },
  play_on_model: { StartLevelHideContinue: 1e9, LevelHideContinueInterval: 1, MoreTimeInSeconds: 60 },
  golden_tile_quest: {
    firstLevelToShow: 1e9,
    levelFrequency: 1,
    goldenTileQuestSteps: Array(2).fill({ targetGoldenTileCount: 1, gifts: [{}] }),
  },
  interstitial_model: { FirstInterLevel: 1e9, FirstBannerLevel: 1e9 },
  decor_tutorial_config_model: { enabled: false },
  piggy_bank_data_model: { enabled: false },
  rate_us_model: { enabled: false },
  timed_reward_model: {},
};

class Game {
  static launches = 0;
  log = '';

  constructor(folder) {
    // Driven play outruns the real clock, and a clock that is set back costs the player's lives.
    const now = new Date(FIRST_LAUNCH + Game.launches++ * MS_BETWEEN_LAUNCHES);
    const time = now.toISOString().replace('.000', '');
    this.process = spawn(DRIVER, ['--data-dir', folder, '--now', time]);
    this.ended = once(this.process, 'close');
    this.process.stdin.on('error', () => {}); // It may be dead by the time a command reaches it.
    this.process.stderr.on('data', (text) => (this.log += text));
    this.answers = readline.createInterface(this.process.stdout)[Symbol.asyncIterator]();
  }

  /** The answer; an empty one once the process has gone. */
  async send(command) {
    this.process.stdin.write(`${command}\n`);
    const { value } = await this.answers.next();
    return value?.endsWith('}') ? JSON.parse(value) : {};
  }

  async playerAtHome() {
    await this.send('until ConsentSheet 5');
    await this.send('wait 1');
    await this.send('tap ConsentSheet/btnConfirm');
    assert((await this.send('until Home')).ok, `the game did not start:\n${this.log}`);
    return (await this.send('player')).player;
  }

  async move() {
    if ((await this.send('best')).ok) return this.send('wait 0.1');
    for (const button of BUTTONS) {
      if ((await this.send(`tap ${button}`)).ok) break;
    }
    return this.send('wait 0.5');
  }

  async killAfter(milliseconds) {
    await sleep(milliseconds);
    this.process.kill('SIGKILL');
    const [, signal] = await this.ended;
    assert.equal(signal, 'SIGKILL', `the game ended by itself:\n${this.log}`);
  }
}

/** Plays until the kill, which comes while the game is at work. Returns the last state it showed. */
async function playAndKill(game, player) {
  let killed;
  for (let movesLeft = randomInt(MOST_MOVES); ; --movesLeft) {
    if (movesLeft === 0) killed = game.killAfter(randomInt(25));
    await game.move();
    const answer = await game.send('player');
    if (!answer.ok) break;
    player = answer.player;
  }
  await (killed ?? game.killAfter(0));
  return player;
}

function check(folder, game, first, seen, found) {
  const damaged = fs.readdirSync(folder).filter((name) => name.includes('.damaged'));
  assert.deepEqual(damaged, [], 'a file did not load');
  assert.doesNotMatch(game.log, /^\[(warning|error)\]/m);
  assert(found.Level >= seen.Level, `the level fell from ${seen.Level} to ${found.Level}`);
  assert(found.Coin >= seen.Coin, `the coins fell from ${seen.Coin} to ${found.Coin}`);
  assert.equal(
    found.Diamond - first.Diamond,
    found.Level * (WIN_DIAMONDS + CHEST_DIAMONDS),
    `the diamonds are not those of ${found.Level} wins`,
  );
}

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'pellora-kills-'));
fs.writeFileSync(path.join(folder, 'remote_config.json'), JSON.stringify(REMOTE));

let game = new Game(folder);
try {
  const first = await game.playerAtHome();
  let player = first;
  let launchMilliseconds = 1;
  let killsAtLaunch = 0;
  for (let round = 1; round <= ROUNDS; ++round) {
    const seen = await playAndKill(game, player);
    if (round % 4 === 0) {
      game = new Game(folder);
      await Promise.all([game.send('wait 10'), game.killAfter(randomInt(launchMilliseconds))]);
      ++killsAtLaunch;
    }

    const start = Date.now();
    game = new Game(folder);
    player = await game.playerAtHome();
    launchMilliseconds = Date.now() - start;
    check(folder, game, first, seen, player);
  }
  assert(ROUNDS < 20 || player.Level >= ROUNDS / 4, `play got stuck at level ${player.Level}`);
  console.log(
    `${ROUNDS} kills during play and ${killsAtLaunch} during a launch lost none of ${player.Level} wins`,
  );
} catch (error) {
  console.error(`The data folder is kept: ${folder}`);
  throw error;
} finally {
  await game.killAfter(0).catch(() => {});
}
fs.rmSync(folder, { recursive: true });
