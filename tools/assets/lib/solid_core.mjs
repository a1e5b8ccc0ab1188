// Finds the part of a sprite that hides whatever is drawn before it.

/** Filtering mixes in neighbours, so the core keeps this far from see-through pixels. */
const inset = 2;

/** The largest rectangle `[left, top, right, bottom]` of opaque pixels within `rect` of a page. */
function largestOpaque({ width: pageWidth, data }, [x, y, width, height]) {
  const heights = new Int32Array(width + 1);
  const rising = new Int32Array(width + 1);
  let [best, bestArea] = [[0, 0, 0, 0], 0];
  for (let row = 0; row < height; row++) {
    const alphas = ((y + row) * pageWidth + x) * 4 + 3;
    for (let i = 0; i < width; i++) heights[i] = data[alphas + i * 4] === 255 ? heights[i] + 1 : 0;
    for (let right = 0, count = 0; right <= width; rising[count++] = right++) {
      while (count > 0 && heights[rising[count - 1]] >= heights[right]) {
        const tall = heights[rising[--count]];
        const left = count > 0 ? rising[count - 1] + 1 : 0;
        if (tall * (right - left) <= bestArea) continue;
        bestArea = tall * (right - left);
        best = [left, row + 1 - tall, right, row + 1];
      }
    }
  }
  return best;
}

/** The core as `[left, top, right, bottom]` in the sprite's pixels, or null. */
export function solidCore(page, rect) {
  const [, , width, height] = rect;
  // A sprite's own edges are extruded, and need no inset.
  const [edges, inwards] = [[0, 0, width, height], [inset, inset, -inset, -inset]];
  const core = largestOpaque(page, rect).map((at, i) => (at === edges[i] ? at : at + inwards[i]));
  return core[0] < core[2] && core[1] < core[3] ? core : null;
}
