// The picture of each gift type, and the three medals of the leaderboards.
import { gradient, sprite } from './kit/style.mjs';

const icon = (name, x = 0, y = 0, size = 128) =>
  `<image href="sprite:icons/${name}" x="${x}" y="${y}" width="${size}" height="${size}"/>`;

/** In the order of `GiftType`. */
const gifts = [
  icon('undo'),
  icon('shuffle'),
  icon('heart_infinity'),
  icon('super_undo'),
  icon('coin', 0, 14, 76) + icon('coin', 54, 4, 72) + icon('coin', 22, 40, 88),
  icon('diamond'),
  icon('golden_tile'),
];

const medals = [
  { name: 'Golden', light: '#FFEB7A', main: '#FFB21E', dark: '#B8620A', band: ['#EE4B5A', '#A82638'] },
  { name: 'Silver', light: '#FAFDFF', main: '#B3C2D4', dark: '#62748C', band: ['#2B93E8', '#1B5FA8'] },
  { name: 'Bronze', light: '#F9C395', main: '#D37D3C', dark: '#86431A', band: ['#4DB82B', '#2E7D1B'] },
];

function medal({ name, light, main, dark, band }, index) {
  return sprite(`leaderboard/${name}Medal`, 96, 96, `
    ${gradient('rim', light, main)}${gradient('face', main, light)}
    <path d="M28 56L14 84l15-2 8 11 11-24 11 24 8-11 15 2-14-28z" fill="${band[0]}" stroke="${band[1]}" stroke-width="3" stroke-linejoin="round"/>
    <circle cx="48" cy="40" r="36" fill="url(#rim)" stroke="${dark}" stroke-width="3"/>
    <circle cx="48" cy="40" r="27" fill="url(#face)" stroke="${dark}" stroke-opacity=".4" stroke-width="2"/>
    <path d="M18 31a31 31 0 0 1 19-20" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round" opacity=".85"/>
    <text x="48" y="55" text-anchor="middle" font-family="Lilita One" font-size="43" fill="#fff" stroke="${dark}"
      stroke-width="7" stroke-linejoin="round" paint-order="stroke">${index + 1}</text>`);
}

export default function rewards() {
  return [...gifts.map((body, type) => sprite(`rewards/gift_type_${type}`, 128, 128, body)), ...medals.map(medal)];
}
