// Paints one atlas page on a thread of its own.
import fs from 'node:fs';
import { workerData } from 'node:worker_threads';
import { PNG } from 'pngjs';
import { encodePage } from './page_file.mjs';

const bleedReach = 3;

/** Gives clear pixels the colour of their neighbours, or filtering would draw a dark fringe. */
function bleed({ width, height, data }) {
  let coloured = Uint8Array.from({ length: width * height }, (_, i) => data[i * 4 + 3] > 0);
  for (let pass = 0; pass < bleedReach && coloured.includes(0); pass++) {
    const next = coloured.slice();
    for (let i = 0; i < coloured.length; i++) {
      if (coloured[i]) continue;
      const x = i % width;
      let from = -1;
      if (x > 0 && coloured[i - 1]) from = i - 1;
      else if (x + 1 < width && coloured[i + 1]) from = i + 1;
      else if (i >= width && coloured[i - width]) from = i - width;
      else if (i + width < coloured.length && coloured[i + width]) from = i + width;
      if (from < 0) continue;
      data.copyWithin(i * 4, from * 4, from * 4 + 3);
      next[i] = 1;
    }
    coloured = next;
  }
}

/** Copies a picture with its outermost pixels repeated `margin` times on every side. */
function paste(page, picture, left, top, margin) {
  const rowBytes = picture.width * 4;
  for (let y = -margin; y < picture.height + margin; y++) {
    const from = Math.min(Math.max(y, 0), picture.height - 1) * rowBytes;
    const to = ((top + y) * page.width + left) * 4;
    picture.data.copy(page.data, to, from, from + rowBytes);
    for (let x = 0; x < margin; x++) {
      picture.data.copy(page.data, to - (x + 1) * 4, from, from + 4);
      picture.data.copy(page.data, to + rowBytes + x * 4, from + rowBytes - 4, from + rowBytes);
    }
  }
}

const { width, height, margin, pictures, file } = workerData;
const page = { width, height, data: Buffer.alloc(width * height * 4) };
for (const { source, x, y } of pictures) {
  const picture = PNG.sync.read(fs.readFileSync(source));
  bleed(picture);
  paste(page, picture, x, y, margin);
}
fs.writeFileSync(file, encodePage(page));
