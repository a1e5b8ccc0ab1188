// Where the game draws a layout's tiles, in canvas units with y down.
import { boundsOf } from './shapes.mjs';

export const GRID = { x: 45.5, y: 47 };
const PILE_STEP = 10;
const PILE_DIRECTIONS = { '#': [0, 0], '^': [0, -1], v: [0, 1], '>': [-1, 0], '<': [1, 0] };

/** What the level screen has room for at a scale of 1. */
const ROOM = { width: 680, height: 746 };

/** The centre of a tile that has `depth` tiles of its pile beneath it. */
export function centreOf({ x, y, mark = '#' }, depth = 0) {
  const [dx, dy] = PILE_DIRECTIONS[mark];
  return { x: x * GRID.x + dx * depth * PILE_STEP, y: y * GRID.y + dy * depth * PILE_STEP };
}

export function overlap(a, b, margin = 0) {
  return Math.abs(a.x - b.x) < 2 * GRID.x + margin && Math.abs(a.y - b.y) < 2 * GRID.y + margin;
}

export function sizeOf(layers) {
  const { left, right, top, bottom } = boundsOf(layers.flat());
  const hanging = layers.filter((layer) => layer.some((tile) => tile.mark === 'v')).length;
  return {
    width: (right - left + 2) * GRID.x,
    height: (bottom - top + 2) * GRID.y + Math.max(hanging - 1, 0) * PILE_STEP,
  };
}

export function scaleOf(layers) {
  const { width, height } = sizeOf(layers);
  return Math.min(1, ROOM.width / width, ROOM.height / height);
}
