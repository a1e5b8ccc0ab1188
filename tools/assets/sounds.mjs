// Renders each score of assets/sounds/: abc2midi, then FluidSynth, then SoX. See docs/assets.md.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const soundFont = '/usr/share/sounds/sf2/TimGM6mb.sf2';
const sampleRate = 44100;
const vorbisQuality = 5;
/** Rendering is quiet so that no step can clip; the level is set last. */
const synthGain = 0.3;
const reverbTailSeconds = 4;
/** The share of an effect's length over which it dies away. */
const fadeShare = 0.5;

/** Part of every cache key, so that a change to the rendering redoes the sounds. */
const recipe = fs.readFileSync(new URL(import.meta.url), 'utf8');

/** The `% name: number` comments and the tempo of a score. */
function settingsOf(score) {
  const number = (start) => {
    const value = new RegExp(`^${start} *(-?\\d+(\\.\\d+)?) *$`, 'm').exec(score)?.[1];
    if (value === undefined) throw new Error(`no line "${start} <number>"`);
    return Number(value);
  };
  const length = /^% loop-beats:/m.test(score)
    ? { loops: true, seconds: (number('% loop-beats:') * 60) / number('Q:1/4=') }
    : { loops: false, seconds: number('% seconds:') };
  return { ...length, peakDb: number('% peak-db:'), reverb: number('% reverb:') };
}

/** Plays score.abc into played.wav, with room for the last notes to ring. */
async function play(tool, { reverb }) {
  // abc2midi reports a faulty score in its output and still succeeds.
  const report = String(await tool('abc2midi', 'score.abc', '-o', 'score.mid'));
  const complaint = /^(Error|Warning).*/m.exec(report);
  if (complaint) throw new Error(complaint[0]);

  const synth = ['-niq', '-R', 0, '-C', 0, '-g', synthGain, '-r', sampleRate, '-O', 'float'];
  await tool('fluidsynth', ...synth, '-F', 'dry.wav', soundFont, 'score.mid');
  const room = reverb > 0 ? ['pad', 0, reverbTailSeconds, 'reverb', reverb] : [];
  await tool('sox', 'dry.wav', 'played.wav', 'highpass', 30, ...room);
}

/** What rings on past the end of the loop is mixed over its start, so that it has no seam. */
async function masterLoop(tool, { seconds, peakDb }, target) {
  const end = `${Math.round(seconds * sampleRate)}s`;
  await tool('sox', 'played.wav', 'body.wav', 'trim', 0, end);
  await tool('sox', 'played.wav', 'tail.wav', 'trim', end);
  await tool('sox', '-R', '-m', 'body.wav', 'tail.wav', '-C', vorbisQuality, target, 'norm', peakDb);
}

async function masterEffect(tool, { seconds, peakDb }, target) {
  const dropLeadingSilence = ['norm', -1, 'silence', 1, '1s', '-54d'];
  const fade = ['fade', 'h', 0.001, seconds, seconds * fadeShare];
  const effects = [...dropLeadingSilence, ...fade, 'norm', peakDb];
  await tool('sox', '-D', 'played.wav', '-b', 16, target, ...effects);
}

async function renderScore({ read, run, cachedFile, emitFile }, file) {
  const score = read(`sounds/${file}`);
  const settings = settingsOf(score);
  const [extension, master] = settings.loops ? ['ogg', masterLoop] : ['wav', masterEffect];
  const sound = await cachedFile([recipe, score], extension, async (target) => {
    const cwd = fs.mkdtempSync(path.join(os.tmpdir(), 'pellora-sound-'));
    const tool = (program, ...args) => run(program, args.map(String), { cwd });
    try {
      fs.writeFileSync(path.join(cwd, 'score.abc'), score);
      await play(tool, settings);
      await master(tool, settings, `mastered.${extension}`);
      fs.copyFileSync(path.join(cwd, `mastered.${extension}`), target);
    } finally {
      fs.rmSync(cwd, { recursive: true });
    }
  });
  emitFile(`sounds/${file.replace(/abc$/, extension)}`, sound);
}

export default async function sounds(build) {
  const scores = build.list('sounds').filter((file) => file.endsWith('.abc'));
  await Promise.all(
    scores.map((file) =>
      renderScore(build, file).catch((error) => {
        throw new Error(`${file}: ${error.message}`, { cause: error });
      }),
    ),
  );
}
