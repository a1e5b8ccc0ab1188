// The search for an opponent and the result of a match.
import { gradient, sprite } from './kit/style.mjs';

const svg = (name, width, height, body, options) => ({
  ...sprite(`match/${name}`, width, height, body),
  ...options,
});
const times = (count, draw) => Array.from({ length: count }, (_, i) => draw(i)).join('');

const arena = `
  <radialGradient id="sky" gradientUnits="userSpaceOnUse" cx="480" cy="770" r="900">
    <stop stop-color="#4FA8F5"/><stop offset=".45" stop-color="#3559C9"/><stop offset="1" stop-color="#23206E"/></radialGradient>
  <rect width="960" height="1600" fill="url(#sky)"/>
  ${times(16, (i) => `<path d="M0 0L1100-100V100Z" fill="#fff" opacity=".055" transform="translate(480 770) rotate(${i * 22.5})"/>`)}
  ${times(46, (i) => `<path d="M0-12Q2-2 12 0Q2 2 0 12Q-2 2-12 0Q-2-2 0-12Z" fill="#fff" opacity="${0.2 + (i % 4) * 0.12}"
    transform="translate(${(i * 373) % 960} ${(i * i * 131 + i * 57) % 1300}) scale(${0.4 + (i % 5) * 0.18})"/>`)}
  ${times(26, (i) => {
    const height = 250 + ((i * 53) % 90) + Math.abs(i - 12.5) * 13;
    const head = i % 3 ? '' : `<rect x="-10" y="${-height - 20}" width="20" height="72" rx="10"/>`;
    return `<g fill="${i % 2 ? '#1B2A78' : '#16205F'}" transform="translate(${i * 38} 1600) rotate(${((i * 7) % 15) - 7})">
      <path d="M-18 20Q-14 ${-height / 2} 0 ${-height}Q12 ${-height / 2} 18 20Z"/>${head}</g>`;
  })}
  <path d="M0 1500Q240 1450 480 1490T960 1480V1600H0Z" fill="#121A52"/>`;

function card(name, light, main, dark) {
  const body = `${gradient('face', light, main)}${gradient('gold', '#FFE680', '#F5A623')}
    <rect x="4" y="14" width="192" height="186" rx="44" fill="#0B1B33" opacity=".28"/>
    <rect x="3" y="3" width="194" height="190" rx="44" fill="#B8620A"/>
    <rect x="6" y="5" width="188" height="180" rx="41" fill="url(#gold)"/>
    <rect x="15" y="14" width="170" height="162" rx="33" fill="url(#face)" stroke="${dark}" stroke-width="3"/>
    <path d="M24 50Q24 23 52 23H148Q176 23 176 50" fill="none" stroke="#fff" stroke-opacity=".5" stroke-width="5" stroke-linecap="round"/>`;
  return svg(`card_${name}`, 200, 200, body, { border: [56, 56, 56, 62] });
}

const medal = `${gradient('gold', '#FFF0A0', '#F5A623')}
  <circle cx="72" cy="77" r="70" fill="#0B1B33" opacity=".25"/>
  <circle cx="72" cy="72" r="68" fill="url(#gold)" stroke="#B8620A" stroke-width="3"/>
  <circle cx="72" cy="72" r="57" fill="#fff" stroke="#B8620A" stroke-width="2"/>`;

const lettering = (attributes) =>
  `<text x="140" y="172" text-anchor="middle" font-family="Lilita One" font-size="150" stroke-linejoin="round" ${attributes}>VS</text>`;
const versus = `${gradient('gold', '#FFF6B0', '#FF9F1C')}
  <path d="M196 4L70 122H122L76 238L216 100H160Z" fill="#fff" stroke="#8FE3FF" stroke-width="6" stroke-linejoin="round"/>
  <g transform="rotate(-7 140 120)">
    ${lettering('fill="#5A1E08" stroke="#5A1E08" stroke-width="22" transform="translate(0 7)"')}
    ${lettering('fill="#8A3408" stroke="#8A3408" stroke-width="20"')}${lettering('fill="url(#gold)"')}</g>`;

const globe = `<circle cx="150" cy="150" r="148" fill="#fff" opacity=".22"/><circle cx="150" cy="150" r="136" fill="#fff"/>
  <image href="noto:globe-showing-europe-africa" x="10" y="10" width="280" height="280"/>`;

const magnifier = `${gradient('gold', '#FFE680', '#F5A623')}
  <path d="M132 132L196 196" stroke="#5E3418" stroke-width="36" stroke-linecap="round"/>
  <path d="M132 132L196 196" stroke="#C9793A" stroke-width="27" stroke-linecap="round"/>
  <path d="M156 146L198 188" stroke="#EBAA6B" stroke-width="6" stroke-linecap="round"/>
  <circle cx="78" cy="78" r="64" fill="#E4F8FF" fill-opacity=".45" stroke="#B8620A" stroke-width="24"/>
  <circle cx="78" cy="78" r="64" fill="none" stroke="url(#gold)" stroke-width="16"/>
  <path d="M38 72Q42 42 72 38" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round"/>`;

export default () => [
  svg('arena', 960, 1600, arena, { scale: 1 }),
  card('neutral', '#5CC8FF', '#2B7FE0', '#1B5FA8'),
  card('warn', '#FF8C86', '#E23E55', '#A82638'),
  svg('medal', 144, 148, medal),
  svg('versus', 280, 244, versus),
  svg('globe', 300, 300, globe),
  svg('magnifier', 224, 224, magnifier),
];
