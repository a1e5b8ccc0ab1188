// The win streak's path: its board, stops, lines and chest hints.
import { box, edge, gradient, ink, paper, shadow, slab, sprite, stops, tones } from './kit/style.mjs';

const sand = { light: '#F3DDB4', main: '#DDB878', dark: '#A87A3A' };

/** A glossy disc on its lip, 69 across, around the point (38, `y`). */
function disc({ light, main, dark }, y = 38) {
  return `
    ${gradient('disc', light, main)}
    <ellipse cx="38" cy="${y + 7}" rx="34" ry="33" fill="#0B1B33" opacity=".18"/>
    <circle cx="38" cy="${y + 3}" r="34.5" fill="${dark}"/>
    <circle cx="38" cy="${y}" r="34.5" fill="${dark}"/>
    <circle cx="38" cy="${y}" r="31.5" fill="url(#disc)"/>
    <circle cx="38" cy="${y}" r="29.5" fill="none" stroke="#fff" stroke-opacity=".45" stroke-width="2.5"/>
    <ellipse cx="38" cy="${y - 16}" rx="19" ry="9" fill="#fff" opacity=".35"/>`;
}

function line(top, bottom) {
  return `
    ${gradient('line', top, bottom)}
    ${box(0, 0, 16, 26, 0, sand.dark)}
    ${box(0, 3, 16, 20, 0, 'url(#line)')}`;
}

const hint = `
  ${gradient('hint', '#FFFFFF', '#FFEFC4')}
  <path d="M22 3H68Q87 3 87 22V66Q87 85 68 85H57L45 99L33 85H22Q3 85 3 66V22Q3 3 22 3Z"
    fill="url(#hint)" stroke="${edge}" stroke-width="3.5" stroke-linejoin="round"/>`;

const board = `
  ${gradient('rim', tones.neutral.light, tones.neutral.main)}
  ${shadow(140, 140, 40)}
  ${box(2, 2, 136, 132, 40, tones.neutral.dark)}
  ${box(4, 4, 132, 122, 38, 'url(#rim)')}
  ${box(12, 12, 116, 106, 30, paper, `stroke="${tones.neutral.dark}" stroke-width="2"`)}`;

const rays = Array.from(
  { length: 12 },
  (_, i) => `<path d="M0 0L620-80V80Z" transform="translate(104 112) rotate(${i * 30})"/>`,
).join('');

const banner = `
  ${gradient('dusk', tones.reward.main, tones.warn.main)}
  <radialGradient id="light">${stops([['#FFF3B0', 0.95], ['#FFD34D', 0]])}</radialGradient>
  <clipPath id="frame">${box(3, 3, 534, 190, 28, '#000')}</clipPath>
  ${box(0, 0, 540, 200, 31, tones.warn.dark)}
  <g clip-path="url(#frame)">
    ${box(0, 0, 540, 200, 0, 'url(#dusk)')}
    <g fill="#fff" opacity=".13">${rays}</g>
    <circle cx="104" cy="108" r="130" fill="url(#light)"/>
  </g>
  ${box(6, 6, 528, 184, 25, 'none', 'stroke="#fff" stroke-opacity=".35" stroke-width="3"')}
  <image href="noto:fire" x="24" y="16" width="160" height="160"/>
  <image href="noto:sparkles" x="480" y="128" width="44" height="44"/>`;

export default () => [
  sprite('streak/point', 76, 80, disc(sand)),
  sprite('streak/point_reached', 76, 80, disc(tones.reward)),
  sprite(
    'streak/start',
    76,
    104,
    `${disc(tones.warn, 62)}<image href="noto:fire" x="1" y="6" width="74" height="78"/>`,
  ),
  sprite('streak/line', 16, 26, line(ink, '#8A5C30')),
  sprite(
    'streak/line_fill',
    16,
    26,
    line(tones.reward.light, tones.reward.main) + box(0, 5, 16, 5, 0, '#fff', 'opacity=".45"'),
  ),
  sprite('streak/banner', 540, 200, banner),
  sprite('streak/hint', 90, 102, hint),
  sprite('streak/board', 140, 140, board, [50, 50, 50, 56]),
  sprite('streak/plate', 260, 68, slab(260, 68, tones.reward, { radius: 24, lip: 5, gloss: 18 })),
];
