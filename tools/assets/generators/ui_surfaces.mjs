// The parts of the UI kit that hold something: panels, plates, cards and trays.
import { box, edge, gradient, night, paper, shadow, slab, sprite, tones, well } from './kit/style.mjs';

const bubbleEdge = '#C9B48C';

function panel() {
  const { light, main, dark } = tones.neutral;
  return sprite('ui/panel', 200, 220, `
    ${gradient('rim', light, main)}
    ${shadow(200, 220, 50, 2)}
    ${box(1, 1, 198, 211, 52, dark)}
    ${box(4, 4, 192, 195, 49, 'url(#rim)')}
    ${box(5.5, 5.5, 189, 192, 47.5, 'none', 'stroke="#fff" stroke-opacity=".35" stroke-width="3"')}
    ${box(19, 19, 162, 165, 36, dark, 'opacity=".55"')}
    ${well(22, 22, 156, 159, 33, paper, '#EAD3A8')}`, [62, 64, 62, 78]);
}

function holder() {
  return sprite('ui/holder', 200, 148, `
    ${gradient('wood', '#E0A35C', '#B9742F')}
    ${gradient('floor', '#4A2A12', '#63391A')}
    ${shadow(200, 148, 30)}
    ${box(1, 1, 198, 141, 30, '#6E3E16')}
    ${box(3, 3, 194, 130, 28, 'url(#wood)')}
    ${box(4.2, 4.2, 191.6, 127.6, 27, 'none', 'stroke="#FFDDA6" stroke-opacity=".55" stroke-width="2.4"')}
    ${box(12, 13, 176, 112, 19, '#F0BE7E')}
    ${well(12, 11, 176, 112, 19, 'url(#floor)', '#2E1808')}`, [38, 38, 38, 48]);
}

function ribbon() {
  const { light, main, dark } = tones.warn;
  const tail = `
    <path d="M84 34H9q-7 0-3 6l20 35-20 35q-4 6 3 6h67q8 0 8-8z" fill="#D43A4C" stroke="${dark}" stroke-width="3" stroke-linejoin="round"/>
    <path d="M16 44h40M16 106h44" stroke="#FFC94A" stroke-width="3" stroke-linecap="round"/>
    <path d="M50 92h35v22z" fill="#741827"/>`;
  return sprite('ui/ribbon', 320, 120, `
    ${gradient('face', light, main, main)}
    ${tail}<g transform="matrix(-1 0 0 1 320 0)">${tail}</g>
    ${box(46, 2, 228, 98, 14, dark)}
    ${box(49, 5, 222, 88, 11, 'url(#face)')}
    ${box(49, 19, 222, 24, 0, '#fff', 'opacity=".12"')}
    <path d="M49 14h222M49 84h222" stroke="${tones.reward.light}" stroke-width="4"/>`, [92, 46, 92, 42]);
}

/** Cream paper on a tile-coloured edge. */
function paperSlip(width, height, radius, lip) {
  return `
    ${gradient('face', '#FFFDF7', paper)}
    ${box(0, 0, width, height, radius, edge)}
    ${box(2.5, 2.5, width - 5, height - 5 - lip, radius - 2.5, 'url(#face)')}`;
}

export default function surfaces() {
  const translucent = (opacity) => `fill-opacity="${opacity}" stroke="#fff" stroke-opacity=".28" stroke-width="2"`;
  return [
    panel(),
    holder(),
    ribbon(),
    sprite('ui/title_plate', 240, 108, slab(240, 108, tones.reward, { radius: 32, lip: 7 }), [42, 43, 42, 49]),
    sprite('ui/card', 120, 120, paperSlip(120, 120, 24, 5), [28, 28, 28, 32]),
    sprite('ui/tag', 80, 40, paperSlip(80, 40, 19, 1.5), [20, 19, 20, 19]),
    sprite('ui/inset', 120, 120, box(0, 2, 120, 118, 24, '#fff', 'opacity=".8"') + well(0, 0, 120, 118, 24, '#F5E3BF', '#DDBF8A'), [28, 32, 28, 28]),
    sprite('ui/pill', 96, 56, box(1, 1, 94, 54, 27, night, translucent(0.66)), [29, 27, 29, 27]),
    sprite('ui/toast', 160, 88, shadow(160, 88, 30) + box(3, 2, 154, 79, 30, night, translucent(0.94)), [38, 36, 38, 42]),
    sprite('ui/rounded', 64, 64, box(0, 0, 64, 64, 24, '#fff'), [26, 26, 26, 26]),
    sprite('ui/bubble', 120, 120, `
      ${shadow(120, 120, 26)}
      ${box(2, 1, 116, 113, 26, bubbleEdge)}
      ${box(4.5, 3.5, 111, 106.5, 23.5, '#fff')}`, [32, 32, 32, 38]),
    sprite('ui/bubble_tail', 48, 32, `
      <path d="M2 4h44L28 28q-4 5-8 0z" fill="${bubbleEdge}"/>
      <path d="M2 0h44L27 24q-3 4-6 0z" fill="#fff"/>`),
    sprite('ui/circle', 128, 128, '<circle cx="64" cy="64" r="63.5" fill="#fff"/>'),
    sprite('ui/badge', 48, 48, `
      ${gradient('face', tones.warn.light, tones.warn.main, '#DC3648')}
      <circle cx="24" cy="24.6" r="23.2" fill="#0B1B33" opacity=".25"/>
      <circle cx="24" cy="23.5" r="22.5" fill="#fff"/>
      <circle cx="24" cy="23.5" r="19" fill="url(#face)"/>`),
  ];
}
