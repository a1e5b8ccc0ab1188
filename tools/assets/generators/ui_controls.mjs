// The parts of the UI kit that are pressed, switched or filled.
import { blurred, box, edge, gradient, ink, paper, shadow, slab, sprite, tones, well } from './kit/style.mjs';

function button(name, tone) {
  const glint = '<ellipse cx="25" cy="19" rx="7" ry="4" transform="rotate(-35 25 19)" fill="#fff" opacity=".8"/>';
  return sprite(`ui/button_${name}`, 200, 104, slab(200, 104, tone, { radius: 28 }) + glint, [38, 43, 38, 47]);
}

function roundButton(name, { light, main, dark }) {
  return sprite(`ui/round_${name}`, 84, 88, `
    ${gradient('face', light, main)}
    ${gradient('rim', ['#fff', 0.7], ['#fff', 0.15])}
    ${gradient('gloss', ['#fff', 0.5], ['#fff', 0.08])}
    ${shadow(84, 88, 38, 1.4)}
    ${box(2, 1, 80, 83, 40, dark)}
    <ellipse cx="42" cy="40" rx="38" ry="37" fill="url(#face)"/>
    <ellipse cx="42" cy="40" rx="36.8" ry="35.8" fill="none" stroke="url(#rim)" stroke-width="2.4"/>
    <path d="M13 32C16 16 29 9 42 9s26 7 29 23c-9 7-49 7-58 0z" fill="url(#gloss)"/>`);
}

const barBorder = [20, 17, 20, 17];

/** Inset by the track's rim, so that fill and track share one rectangle. */
function barFill(name) {
  const { light, main } = tones[name];
  return sprite(`ui/bar_fill_${name}`, 72, 36, `
    ${gradient('face', light, main)}
    ${box(4, 4, 64, 28, 14, 'url(#face)')}
    ${box(12, 7.5, 48, 8, 4, '#fff', 'opacity=".45"')}`, barBorder);
}

function switchTrack(name, floor, wall) {
  return sprite(`ui/switch_${name}`, 120, 64, box(0, 2, 120, 60, 30, wall) + well(3, 5, 114, 54, 27, floor, wall));
}

function tab(name, height, body) {
  return sprite(`ui/tab_${name}`, 160, height, body, [34, 34, 34, 38]);
}

export default function controls() {
  return [
    ...Object.entries(tones).flatMap(([name, tone]) => [button(name, tone), roundButton(name, tone)]),
    ...['go', 'reward', 'neutral'].map(barFill),
    sprite('ui/bar_track', 72, 36, box(0, 0, 72, 36, 18, '#4A2B12') + well(2.5, 2.5, 67, 31, 15.5, ink, '#4A2B12'), barBorder),
    switchTrack('on', '#62C936', tones.go.dark),
    switchTrack('off', '#C9B799', '#94805F'),
    sprite('ui/switch_knob', 64, 64, `
      ${gradient('face', '#fff', paper)}
      <g opacity=".35">${blurred(1.4, '<circle cx="32" cy="34.5" r="26.5"/>')}</g>
      ${box(5, 4, 54, 56, 27, edge)}
      <circle cx="32" cy="30.5" r="25.5" fill="url(#face)"/>
      <path d="M27 23v15M37 23v15" stroke="#EBD3A5" stroke-width="4" stroke-linecap="round"/>`),
    tab('on', 80, slab(160, 80, tones.reward, { radius: 22, lip: 5, gloss: 22 })),
    tab('off', 80, slab(160, 80, { light: '#4A94E0', main: '#2C6CC0', dark: '#1A4A8C' }, { radius: 22, lip: 5, gloss: 0 })),
    sprite('ui/input', 160, 80, box(0, 0, 160, 80, 24, edge) + well(3, 3, 154, 74, 21, '#fff', '#EADBBE'), [30, 32, 30, 28]),
    sprite('ui/nav_bar', 64, 128, `
      ${gradient('face', '#2F6FCB', '#1F4B9E')}
      ${box(0, 0, 64, 128, 0, 'url(#face)')}
      ${box(0, 0, 64, 13, 0, '#1A4A94')}
      ${box(0, 0, 64, 10, 0, tones.neutral.dark)}
      ${box(0, 2, 64, 7, 0, tones.neutral.light)}
      ${box(0, 2, 64, 2.5, 0, '#B5E8FF')}`, [8, 16, 8, 8]),
    sprite('ui/nav_tab', 160, 148, `
      ${gradient('face', tones.neutral.light, tones.neutral.main, tones.neutral.main)}
      ${gradient('gloss', ['#fff', 0.4], ['#fff', 0])}
      ${box(0, 0, 160, 220, 32, tones.neutral.dark)}
      ${box(2.5, 2.5, 155, 220, 29.5, 'url(#face)')}
      ${box(4, 4, 152, 220, 28, 'none', 'stroke="#fff" stroke-opacity=".4" stroke-width="3"')}
      ${box(12, 10, 136, 40, 20, 'url(#gloss)')}`, [38, 52, 38, 8]),
  ];
}
