// Silhouettes, and the layers that can be laid on them. Positions are in half tiles.
import { readFileSync } from 'node:fs';

/**
 * Reads shapes/<name>.txt: shapes set apart by blank lines, each a name and then its rows.
 * `[]` is a tile and a blank is half a tile; a row of just `.` is empty.
 */
export function readShapes(name) {
  const text = readFileSync(new URL(`shapes/${name}.txt`, import.meta.url), 'utf8');
  return text.trim().split('\n\n').map((block) => {
    const [title, ...rows] = block.split('\n');
    const tiles = rows.flatMap((row, y) =>
      [...row.matchAll(/\[]/g)].map((match) => ({ x: match.index, y: 2 * y })));
    return { name: title, tiles };
  });
}

export function boundsOf(tiles) {
  const xs = tiles.map((tile) => tile.x);
  const ys = tiles.map((tile) => tile.y);
  const [left, right] = [Math.min(...xs), Math.max(...xs)];
  const [top, bottom] = [Math.min(...ys), Math.max(...ys)];
  return { left, right, top, bottom, middleX: (left + right) / 2, middleY: (top + bottom) / 2 };
}

/** Whether the quarter tile at (x, y) lies on one of `tiles`. */
function isFilled(tiles, x, y) {
  return tiles.some((tile) => [0, 1].includes(x - tile.x) && [0, 1].includes(y - tile.y));
}

/** The stretches [from, to) of row `y` along which a tile would rest wholly on `tiles`. */
function ledges(tiles, y) {
  const { left, right } = boundsOf(tiles);
  const found = [];
  for (let x = left; x <= right + 1; x++) {
    if (!isFilled(tiles, x, y) || !isFilled(tiles, x, y + 1)) continue;
    if (found.at(-1)?.to === x) found.at(-1).to++;
    else found.push({ from: x, to: x + 1 });
  }
  return found;
}

/** A layer resting on `tiles`, half a tile further in at the sides, at top and bottom, or both. */
export function inset(tiles, { sides = false, ends = false }) {
  if (tiles.length === 0) return [];
  const { top, bottom, middleX } = boundsOf(tiles);
  const layer = [];
  for (let y = top + Number(ends); y <= bottom; y += 2) {
    for (const ledge of ledges(tiles, y)) {
      let from = ledge.from + Number(sides);
      const to = ledge.to - Number(sides);
      // Spare room goes to the outside, which keeps mirrored shapes mirrored.
      if ((to - from) % 2 !== 0 && (from + to) / 2 - 1 < middleX) from++;
      for (let x = from; x + 2 <= to; x += 2) layer.push({ x, y });
    }
  }
  return layer;
}

/** One tile, or two side by side, resting on `tiles` as near to their middle as can be. */
export function capstone(tiles, count) {
  const { top, bottom, middleX, middleY } = boundsOf(tiles);
  const rests = ({ x, y }) => ledges(tiles, y).some(({ from, to }) => from <= x && x + 2 <= to);
  const x = Math.floor(middleX);
  const choices = [];
  for (let y = top; y <= bottom; y++) {
    if (count === 1) choices.push([{ x, y }]);
    else for (let apart = 1; apart <= x; apart++) choices.push([{ x: x - apart, y }, { x: x + apart, y }]);
  }
  const distance = ([tile]) => Math.hypot(tile.x - x, tile.y - middleY);
  return choices.filter((cap) => cap.every(rests)).sort((a, b) => distance(a) - distance(b))[0];
}
