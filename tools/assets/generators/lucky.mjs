// The lucky chain: a clover meadow under a rainbow, behind the curtain that its cards hang on.
import { gradient, sprite } from './kit/style.mjs';

const svg = (name, width, height, body, options) => ({
  ...sprite(`lucky/${name}`, width, height, body),
  ...options,
});
const times = (count, draw) => Array.from({ length: count }, (_, i) => draw(i)).join('');

const gold = gradient('gold', '#FFE680', '#F5A623');

const clover = (x, y, scale, angle, paint) =>
  `<g transform="translate(${x} ${y}) rotate(${angle}) scale(${scale})" ${paint}>
    ${times(4, (i) => `<path d="M0 0C-30-18-24-44-9-42Q-2-41 0-34Q2-41 9-42C24-44 30-18 0 0Z" transform="rotate(${i * 90})"/>`)}</g>`;

const rainbow = ['#FF8C9C', '#FFBE6B', '#FFF08A', '#98F08F', '#86D8FF', '#C4A6FF'];

const background = `
  <radialGradient id="sky" gradientUnits="userSpaceOnUse" cx="480" cy="900" r="800">
    <stop stop-color="#3FD0B4"/><stop offset=".55" stop-color="#179A9A"/><stop offset="1" stop-color="#0F5F7E"/></radialGradient>
  ${gradient('hill', '#5FCB4B', '#237F35')}
  <rect width="960" height="1600" fill="url(#sky)"/>
  ${times(72, (i) => clover((i % 8) * 140 - (Math.floor(i / 8) % 2) * 70, 300 + Math.floor(i / 8) * 125, 0.62, i * 23, 'fill="#fff" opacity=".06"'))}
  ${rainbow.map((colour, i) => `<circle cx="480" cy="1250" r="${600 - i * 22}" fill="none" stroke="${colour}" stroke-width="22" opacity=".8"/>`).join('')}
  <path d="M0 1190Q160 1110 380 1210T960 1160V1600H0Z" fill="#1F9160"/>
  <path d="M0 1290Q260 1200 520 1262T960 1240V1600H0Z" fill="url(#hill)"/>
  ${times(34, (i) => clover((i * 211) % 980, 1370 + i * 7, 0.6 + ((i * 7) % 6) * 0.12, i * 41,
    `fill="${['#7BDB55', '#4DB83B', '#9BE868'][i % 3]}" stroke="#1F7430" stroke-width="2.5" stroke-linejoin="round"`))}
  ${[[190, 1400], [770, 1392], [430, 1490], [640, 1530], [80, 1330], [890, 1320]]
    .map(([x, y]) => `<image href="sprite:icons/coin" x="${x - 24}" y="${y - 24}" width="48" height="48"/>`).join('')}`;

const curtain = `${gold}${gradient('velvet', '#43208F', '#8445D6')}
  <linearGradient id="fold"><stop stop-color="#fff" stop-opacity="0"/><stop offset=".45" stop-color="#fff" stop-opacity=".1"/>
    <stop offset="1" stop-color="#1B0850" stop-opacity=".2"/></linearGradient>
  <rect width="840" height="430" fill="#06283A" opacity=".25"/>
  <rect width="840" height="400" fill="url(#velvet)"/>
  ${times(14, (i) => `<rect x="${i * 60}" width="60" height="400" fill="url(#fold)"/>`)}
  ${times(30, (i) => `<rect x="${i * 30 - 4}" y="277" width="24" height="18" rx="9" fill="none" stroke="#FFD34D" stroke-width="4.5"/>
    <path d="M${i * 30 + 16} 286h14" stroke="#E8961B" stroke-width="6" stroke-linecap="round"/>`)}
  <rect x="-4" y="396" width="848" height="26" fill="url(#gold)" stroke="#B8620A" stroke-width="3"/>
  ${times(21, (i) => `<circle cx="${i * 40 + 20}" cy="409" r="6.5" fill="#FFFDF0" stroke="#D9830F" stroke-width="2"/>`)}`;

function card(name, rim, lip, top, bottom) {
  return svg(name, 171, 200, `${gradient('rim', ...rim)}${gradient('face', top, bottom)}
    <clipPath id="window"><rect x="13" y="12" width="145" height="170" rx="18"/></clipPath>
    <rect x="1" y="1" width="169" height="198" rx="28" fill="${lip}"/>
    <rect x="4" y="3" width="163" height="188" rx="26" fill="url(#rim)"/>
    <rect x="13" y="12" width="145" height="170" rx="18" fill="url(#face)" stroke="${lip}" stroke-width="2"/>
    <g clip-path="url(#window)">${times(10, (i) => `<path d="M0 0L150-22V22Z" fill="#fff" opacity=".4" transform="translate(85 82) rotate(${i * 36})"/>`)}</g>`);
}

const tick = `${gradient('go', '#8BE04E', '#4DB82B')}
  <circle cx="34" cy="36" r="31" fill="#2E7D1B"/><circle cx="34" cy="33" r="29" fill="url(#go)" stroke="#fff" stroke-width="4"/>
  <path d="M20 34L30 44L48 23" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>`;

const sign = `${gold}${gradient('red', '#FF8080', '#E23E55')}
  <path d="M90 0V56M390 0V56" stroke="#B8620A" stroke-width="10"/><path d="M90 0V56M390 0V56" stroke="#FFD34D" stroke-width="5"/>
  <rect x="3" y="50" width="474" height="128" rx="38" fill="#B8620A"/>
  <rect x="6" y="52" width="468" height="118" rx="36" fill="url(#gold)"/>
  <rect x="16" y="62" width="448" height="98" rx="27" fill="url(#red)" stroke="#A82638" stroke-width="3"/>`;

export default () => [
  svg('background', 960, 1600, background, { scale: 1 }),
  svg('curtain', 840, 430, curtain, { scale: 1.25 }),
  card('card', ['#8BE04E', '#4DB82B'], '#2E7D1B', '#FFFDF4', '#FFE9B8'),
  card('card_special', ['#FFE680', '#F5A623'], '#B8620A', '#FFF2B8', '#FFC24D'),
  svg('tick', 68, 68, tick),
  svg('sign', 480, 180, sign),
];
