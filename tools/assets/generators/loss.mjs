// The pictures of the dialogs that follow a loss or a shortage.
import { box, edge, gradient, sprite, stops, tones } from './kit/style.mjs';

/** One of the colour icons, `size` across and turned by `angle`, around (`x`, `y`). */
function icon(name, x, y, size, angle = 0) {
  return `<g transform="translate(${x} ${y}) rotate(${angle})">
    <image href="sprite:icons/${name}" x="${-size / 2}" y="${-size / 2}" width="${size}" height="${size}"/>
  </g>`;
}

function tile(face, x, y, angle = 0, scale = 1) {
  return `<g transform="translate(${x} ${y}) rotate(${angle}) scale(${scale})">
    ${box(-31, -33, 62, 72, 12, edge, 'stroke="#8A5A22" stroke-width="2.5"')}
    ${box(-29.5, -31.5, 59, 62, 11, '#FFFCF4')}
    <image href="noto:${face}" x="-24" y="-25" width="48" height="48"/>
  </g>`;
}

function ground(x, y, width) {
  return `<ellipse cx="${x}" cy="${y}" rx="${width / 2}" ry="11" fill="#8A5A22" opacity=".2"/>`;
}

/** A soft patch of colour behind a scene of 520x300. */
function wash(colour) {
  const fading = stops([[colour, 0.55], [colour, 0.3], [colour, 0]]);
  return `<radialGradient id="wash">${fading}</radialGradient>
    <ellipse cx="260" cy="150" rx="260" ry="150" fill="url(#wash)"/>`;
}

function strokes(path, colour) {
  return `<path d="${path}" fill="none" stroke="${colour}" stroke-width="7" stroke-linecap="round"/>`;
}

const crammed = ['red-apple', 'grapes', 'avocado', 'lady-beetle', 'sunflower', 'doughnut', 'butterfly'];

const outOfSpace = `
  ${wash(tones.warn.light)}
  ${ground(260, 286, 490)}
  ${gradient('wood', '#E0A45C', '#A9682C')}
  ${box(14, 178, 492, 106, 26, 'url(#wood)', 'stroke="#6B3A14" stroke-width="4"')}
  ${box(25, 188, 470, 84, 18, '#4A2A12')}
  ${crammed.map((face, i) => tile(face, 62 + i * 66, 226 - (i % 2) * 4, i % 2 ? 4 : -3)).join('')}
  ${strokes('M62 52l18 22M40 92l26 10M458 52l-18 22M480 92l-26 10', tones.warn.main)}
  ${tile('watermelon', 126, 122, -22, 1.2)}
  ${tile('tropical-fish', 394, 122, 20, 1.2)}
  <image href="noto:anxious-face-with-sweat" x="180" y="10" width="160" height="160"/>`;

const outOfTime = `
  ${wash(tones.reward.light)}
  ${ground(260, 284, 440)}
  ${strokes('M126 50q-22 26-24 60M96 42q-20 26-24 54M394 50q22 26 24 60M424 42q20 26 24 54', tones.warn.main)}
  ${tile('grapes', 92, 232, -14, 1.25)}
  ${tile('sunflower', 428, 232, 12, 1.25)}
  <image href="noto:alarm-clock" x="125" y="12" width="270" height="270"/>`;

const goldenTiles = `
  ${icon('golden_tile', 78, 128, 140, -22)}
  ${icon('golden_tile', 242, 112, 140, 22)}
  ${icon('golden_tile', 160, 120, 210)}`;

const shuffle = `
  ${tile('red-apple', 62, 76, -20, 1.1)}
  ${tile('butterfly', 88, 186, 12, 1.1)}
  ${tile('sunflower', 378, 70, 18, 1.1)}
  ${icon('shuffle', 220, 120, 220)}`;

const diamonds = `
  ${ground(200, 222, 360)}
  ${icon('diamond', 76, 166, 120, -22)}
  ${icon('diamond', 324, 166, 120, 22)}
  ${icon('diamond', 200, 120, 230)}`;

export default () => [
  sprite('loss/out_of_space', 520, 300, outOfSpace),
  sprite('loss/out_of_time', 520, 300, outOfTime),
  sprite('loss/heart', 250, 250, icon('heart', 125, 125, 250)),
  sprite('loss/heart_broken', 250, 250, icon('heart_broken', 125, 125, 240)),
  sprite('loss/golden_tiles', 320, 240, goldenTiles),
  sprite('loss/shuffle', 440, 240, shuffle),
  sprite('loss/diamonds', 400, 240, diamonds),
];
