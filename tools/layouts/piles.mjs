// Face-down piles, set in mirrored pairs around a shape and clear of everything else.
import { centreOf, overlap, scaleOf } from './geometry.mjs';
import { boundsOf } from './shapes.mjs';

const MIRRORED = { '<': '>', '>': '<', '^': '^', v: 'v' };
const CLEARANCE = 8;
const LEAST_SCALE = 0.92;

/** The left-hand piles of each arrangement. Piles grow inward, so the board's size holds them. */
function arrangements({ left, top, bottom }) {
  return [
    [{ x: left, y: bottom, mark: '<' }, { x: left, y: top, mark: '<' }],
    [{ x: left - 3, y: bottom, mark: '^' }],
    [{ x: left, y: bottom + 3, mark: '<' }],
    [{ x: left, y: top, mark: 'v' }],
    [{ x: left, y: bottom, mark: '^' }],
    [{ x: left - 3, y: top, mark: 'v' }],
    [{ x: left, y: top - 3, mark: '<' }],
    [{ x: left, y: top, mark: '<' }],
    [{ x: left - 1, y: bottom, mark: '^' }],
    [{ x: left - 1, y: top - 1, mark: '<' }],
    [{ x: left - 1, y: bottom + 1, mark: '<' }],
  ];
}

function isClear(piles, depth, tiles) {
  const spread = (pile) => Array.from({ length: depth }, (_, step) => centreOf(pile, step));
  const taken = tiles.map((tile) => centreOf(tile));
  for (const pile of piles) {
    if (spread(pile).some((a) => taken.some((b) => overlap(a, b, CLEARANCE)))) return false;
    taken.push(...spread(pile));
  }
  return true;
}

/** Every way to add piles of `depth` tiles to `layers`. */
export function withPiles(layers, depth) {
  const bounds = boundsOf(layers.flat());
  const mirror = ({ x, y, mark }) => ({ x: 2 * bounds.middleX - x, y, mark: MIRRORED[mark] });
  const stack = (piles) => Array.from({ length: Math.max(layers.length, depth) }, (_, index) =>
    [...(layers[index] ?? []), ...(index < depth ? piles : [])]);
  return arrangements(bounds)
    .map((leftHand) => [...leftHand, ...leftHand.map(mirror)])
    .filter((piles) => isClear(piles, depth, layers.flat()))
    .map(stack)
    .filter((piled) => scaleOf(piled) >= LEAST_SCALE);
}
